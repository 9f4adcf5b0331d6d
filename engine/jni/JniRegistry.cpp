// Host-method registry backend.
#include "engine/jni/JniRegistry.h"

#include "engine/base/Log.h"

namespace tf {

bool JniRegistry::callStatic(const std::string& classPath, const std::string& method,
                             const std::string& signature, const JniSignature& parsed,
                             const std::vector<JniArg>& args, JniValue& result) {
    JniHostMethod fn;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_methods.find(Key{classPath, method, signature});
        if (it == m_methods.end()) return false;
        fn = it->second;  // a copy: the method may register or remove others while it runs
    }
    result = fn ? fn(args) : JniValue();
    return true;
}

std::string JniRegistry::readString(void* env, void* str) {
    if (!str) return std::string();
    return static_cast<HostJString*>(static_cast<_jstring*>(str))->utf8;
}

bool JniRegistry::add(const std::string& classPath, const std::string& method, const std::string& signature,
                      JniHostMethod fn) {
    JniSignature parsed;
    if (!JniSignature::parse(signature, parsed)) {
        TF_LOGW("jni: cannot register %s.%s: signature \"%s\" is not callable", classPath.c_str(),
                method.c_str(), signature.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_methods[Key{classPath, method, signature}] = std::move(fn);
    return true;
}

void JniRegistry::remove(const std::string& classPath, const std::string& method,
                         const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_methods.erase(Key{classPath, method, signature});
}

bool JniRegistry::has(const std::string& classPath, const std::string& method,
                      const std::string& signature) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_methods.count(Key{classPath, method, signature}) > 0;
}

std::vector<JniRegistry::Key> JniRegistry::list() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Key> out;
    for (const auto& entry : m_methods) out.push_back(entry.first);
    return out;
}

void JniRegistry::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_methods.clear();
}

}  // namespace tf
