// Real-JNI backend: exact-signature method ids, strings copied in and out and released at once, no local
// reference left behind.
#include "engine/jni/real/RealJniBackend.h"

#include <vector>

#include "engine/base/Log.h"

namespace tf {

RealJniBackend::RealJniBackend(JavaVM* vm) : m_vm(vm) {}

RealJniBackend::~RealJniBackend() {
    JNIEnv* env = getEnv();
    if (!env) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_methods) env->DeleteGlobalRef(entry.second.cls);
    m_methods.clear();
}

namespace {

// Detaches a thread this backend attached when the thread ends: a thread that exits attached keeps the VM
// from shutting down.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

}  // namespace

JNIEnv* RealJniBackend::getEnv() {
    if (!m_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint got = m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got == JNI_EDETACHED &&
        m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        t_attached.vm = m_vm;
        return env;
    }
    TF_LOGE("jni: no JNI environment for this thread");
    return nullptr;
}

bool RealJniBackend::clearException(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    TF_LOGD("jni: %s threw", what.c_str());
    return true;
}

bool RealJniBackend::findMethod(JNIEnv* env, const std::string& classPath, const std::string& method,
                                const std::string& signature, Method& out) {
    const std::string key = classPath + "." + method + " " + signature;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_methods.find(key);
        if (it != m_methods.end()) {
            out = it->second;
            return true;
        }
    }
    jclass local = env->FindClass(classPath.c_str());
    if (clearException(env, key) || !local) return false;
    jmethodID id = env->GetStaticMethodID(local, method.c_str(), signature.c_str());
    if (clearException(env, key) || !id) {
        env->DeleteLocalRef(local);
        return false;
    }
    Method found;
    found.cls = static_cast<jclass>(env->NewGlobalRef(local));
    found.id = id;
    env->DeleteLocalRef(local);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto inserted = m_methods.emplace(key, found);
    if (!inserted.second) env->DeleteGlobalRef(found.cls);  // another thread cached it first
    out = inserted.first->second;
    return true;
}

namespace {

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string wide = utf8ToUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

std::string copyJavaString(JNIEnv* env, jstring str) {
    if (!str) return std::string();
    jsize length = env->GetStringLength(str);
    std::u16string wide(static_cast<size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(str, 0, length, reinterpret_cast<jchar*>(&wide[0]));
    return utf16ToUtf8(wide);
}

}  // namespace

bool RealJniBackend::callStatic(const std::string& classPath, const std::string& method,
                                const std::string& signature, const JniSignature& parsed,
                                const std::vector<JniArg>& args, JniValue& result) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    Method target;
    if (!findMethod(env, classPath, method, signature, target)) return false;

    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    for (size_t k = 0; k < args.size(); ++k) {
        const JniArg& arg = args[k];
        switch (arg.type) {
            case JniType::String: {
                jstring s = newJavaString(env, arg.s);
                locals.push_back(s);
                values[k].l = s;
                break;
            }
            case JniType::Int:
                values[k].i = arg.i;
                break;
            case JniType::Boolean:
                values[k].z = arg.z ? JNI_TRUE : JNI_FALSE;
                break;
            case JniType::Double:
                values[k].d = arg.d;
                break;
            default:
                values[k].j = 0;
                break;
        }
    }
    const jvalue* argv = values.empty() ? nullptr : values.data();
    switch (parsed.result) {
        case JniType::Void:
            env->CallStaticVoidMethodA(target.cls, target.id, argv);
            break;
        case JniType::Boolean:
            result.z = env->CallStaticBooleanMethodA(target.cls, target.id, argv) != JNI_FALSE;
            break;
        case JniType::Int:
            result.i = env->CallStaticIntMethodA(target.cls, target.id, argv);
            break;
        case JniType::Long:
            result.j = env->CallStaticLongMethodA(target.cls, target.id, argv);
            break;
        case JniType::Float:
            result.f = env->CallStaticFloatMethodA(target.cls, target.id, argv);
            break;
        case JniType::Double:
            result.d = env->CallStaticDoubleMethodA(target.cls, target.id, argv);
            break;
        case JniType::String: {
            auto str = static_cast<jstring>(env->CallStaticObjectMethodA(target.cls, target.id, argv));
            if (!env->ExceptionCheck()) result.s = copyJavaString(env, str);
            if (str) env->DeleteLocalRef(str);
            break;
        }
    }
    bool threw = clearException(env, classPath + "." + method + " " + signature);
    for (jobject local : locals) env->DeleteLocalRef(local);
    if (threw) {
        // A Java exception is a failed call: the caller gets the neutral value, as for a missing method.
        TF_LOGW("jni: %s.%s %s threw an exception", classPath.c_str(), method.c_str(), signature.c_str());
        result = JniValue();
        return false;
    }
    result.type = parsed.result;
    return true;
}

std::string RealJniBackend::readString(void* env, void* str) {
    auto* jenv = static_cast<JNIEnv*>(env);
    if (!jenv) jenv = getEnv();
    if (!jenv || !str) return std::string();
    return copyJavaString(jenv, static_cast<jstring>(static_cast<jobject>(str)));
}

}  // namespace tf
