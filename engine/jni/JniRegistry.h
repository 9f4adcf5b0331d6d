// The desktop's Java side: host methods registered under (class path, method, signature), called by the
// JNI facility as a phone's static Java methods would be.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/jni/JniHelper.h"

namespace tf {

// A string as the desktop hands it to an exported entry point in place of a Java string.
class HostJString : public _jstring {
  public:
    explicit HostJString(std::string text) : utf8(std::move(text)) {}
    jstring get() { return this; }
    std::string utf8;
};

using JniHostMethod = std::function<JniValue(const std::vector<JniArg>& args)>;

class JniRegistry : public JniBackend {
  public:
    struct Key {
        std::string classPath;
        std::string method;
        std::string signature;
        bool operator<(const Key& o) const {
            return std::tie(classPath, method, signature) < std::tie(o.classPath, o.method, o.signature);
        }
    };

    const char* getName() const override { return "desktop registry"; }
    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const JniSignature& parsed, const std::vector<JniArg>& args, JniValue& result) override;
    std::string readString(void* env, void* str) override;

    // Registers (or replaces) a host method; false with a log line when the signature cannot be called.
    // The method gets arguments that already match the signature.
    bool add(const std::string& classPath, const std::string& method, const std::string& signature,
             JniHostMethod fn);
    void remove(const std::string& classPath, const std::string& method, const std::string& signature);
    bool has(const std::string& classPath, const std::string& method, const std::string& signature) const;
    std::vector<Key> list() const;
    void clear();

  private:
    mutable std::mutex m_mutex;
    std::map<Key, JniHostMethod> m_methods;
};

}  // namespace tf
