// The JNI facility's backend on a real Java VM (the phone, or a JVM the tests start).
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/jni/JniHelper.h"

namespace tf {

class RealJniBackend : public JniBackend {
  public:
    explicit RealJniBackend(JavaVM* vm);
    ~RealJniBackend() override;
    const char* getName() const override { return "JNI"; }
    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const JniSignature& parsed, const std::vector<JniArg>& args, JniValue& result) override;
    std::string readString(void* env, void* str) override;

    // The calling thread's environment, attaching the thread when it is not yet known to the VM.
    JNIEnv* getEnv();

  private:
    struct Method {
        jclass cls = nullptr;  // a global reference, kept as long as the id
        jmethodID id = nullptr;
    };
    bool findMethod(JNIEnv* env, const std::string& classPath, const std::string& method,
                    const std::string& signature, Method& out);
    bool clearException(JNIEnv* env, const std::string& what);

    JavaVM* m_vm;
    std::mutex m_mutex;
    std::map<std::string, Method> m_methods;  // by "class.method signature"
};

}  // namespace tf
