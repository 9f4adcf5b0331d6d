// A desktop Java side for the bridge tests: every toolkit method of the bridge table registered, each call
// recorded with its arguments, answers chosen per method, and behaviours (reports) attachable per method.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"
#include "engine/jni/JniRegistry.h"
#include "support/BridgeTable.h"

namespace tftest {

struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::string args;  // the arguments joined by ","

    // "ShortClass.method(args)"
    std::string record() const {
        return classPath.substr(classPath.rfind('/') + 1) + "." + method + "(" + args + ")";
    }
};

inline std::string joinArgs(const std::vector<tf::JniArg>& args) {
    std::ostringstream out;
    for (size_t k = 0; k < args.size(); ++k) {
        if (k) out << ",";
        switch (args[k].type) {
            case tf::JniType::String:
                out << args[k].s;
                break;
            case tf::JniType::Int:
                out << args[k].i;
                break;
            case tf::JniType::Boolean:
                out << (args[k].z ? "true" : "false");
                break;
            default:
                out << args[k].d;
                break;
        }
    }
    return out.str();
}

class RecordingHost {
  public:
    using Behaviour = std::function<void(const std::vector<tf::JniArg>&)>;

    // Registers every toolkit method of the table and installs the registry as the JNI backend.
    RecordingHost() : m_registry(std::make_shared<tf::JniRegistry>()) {
        for (const BridgeRow& row : bridgeCalls()) {
            tf::JniSignature sig;
            if (!tf::JniSignature::parse(row.signature, sig)) continue;
            std::string key = row.classPath + " " + row.method;
            m_registry->add(
                row.classPath, row.method, row.signature,
                [this, row, key, sig](const std::vector<tf::JniArg>& args) {
                    calls.push_back(HostCall{row.classPath, row.method, row.signature, joinArgs(args)});
                    auto b = m_behaviours.find(key);
                    if (b != m_behaviours.end()) {
                        Behaviour copy = b->second;
                        copy(args);
                    }
                    auto a = m_answers.find(key);
                    if (a != m_answers.end()) return a->second;
                    return neutral(sig.result);
                });
        }
        tf::JniHelper::setBackend(m_registry);
        tf::JniHelper::resetMissingLog();
    }
    ~RecordingHost() { tf::JniHelper::setBackend(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // What a method answers from now on (class path and method name).
    void answer(const std::string& classPath, const std::string& method, tf::JniValue value) {
        m_answers[classPath + " " + method] = std::move(value);
    }
    // Something the method does when called, before it answers.
    void onCall(const std::string& classPath, const std::string& method, Behaviour behaviour) {
        m_behaviours[classPath + " " + method] = std::move(behaviour);
    }
    // Makes a method missing, as on a Java side that lacks it.
    void removeMethod(const std::string& classPath, const std::string& method) {
        for (const BridgeRow& row : bridgeCalls())
            if (row.classPath == classPath && row.method == method)
                m_registry->remove(row.classPath, row.method, row.signature);
    }
    void removeAll() { m_registry->clear(); }

    std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (const HostCall& c : calls) out.push_back(c.record());
        return out;
    }
    // Records of the calls to one method.
    std::vector<std::string> recordsOf(const std::string& method) const {
        std::vector<std::string> out;
        for (const HostCall& c : calls)
            if (c.method == method) out.push_back(c.record());
        return out;
    }

    std::vector<HostCall> calls;

  private:
    static tf::JniValue neutral(tf::JniType type) {
        switch (type) {
            case tf::JniType::Boolean:
                return tf::JniValue::ofBool(false);
            case tf::JniType::Int:
                return tf::JniValue::ofInt(0);
            case tf::JniType::Long:
                return tf::JniValue::ofLong(0);
            case tf::JniType::Float:
                return tf::JniValue::ofFloat(0.0f);
            case tf::JniType::Double:
                return tf::JniValue::ofDouble(0.0);
            case tf::JniType::String:
                return tf::JniValue::ofString("");
            case tf::JniType::Void:
                break;
        }
        return tf::JniValue::none();
    }

    std::shared_ptr<tf::JniRegistry> m_registry;
    std::map<std::string, tf::JniValue> m_answers;
    std::map<std::string, Behaviour> m_behaviours;
};

}  // namespace tftest
