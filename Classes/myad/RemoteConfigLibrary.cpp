// Remote-configuration bridge: one static Java call per lookup; the Java answer is used unchanged.
#include "myad/RemoteConfigLibrary.h"

#include "engine/jni/JniHelper.h"

using tf::JniHelper;
using tf::JniType;
using tf::JniValue;

// Looks up remote values by key, with one static Java call for each type. Each getter passes the
// key, lets callStatic fill a JniValue and reads the member that fits the requested type. The
// caller's default is returned only when that call fails.
RemoteConfigLibrary::RemoteConfigLibrary() : m_javaClassName("cn/quillbay/toolkit/RemoteConfigLibrary") {}

std::string RemoteConfigLibrary::getString(const std::string& key, const std::string& defaultValue) {
    JniValue answer;
    if (!JniHelper::callStatic(m_javaClassName, "getString", "(Ljava/lang/String;)Ljava/lang/String;",
                               JniType::String, {key}, answer))
        return defaultValue;
    // A successful call wins even with an empty text; the default does not replace it.
    return answer.s;
}

bool RemoteConfigLibrary::getBoolean(const std::string& key, bool defaultValue) {
    JniValue answer;
    if (!JniHelper::callStatic(m_javaClassName, "getBoolean", "(Ljava/lang/String;)Z", JniType::Boolean,
                               {key}, answer))
        return defaultValue;
    // With a default of true, a Java answer of false still gives false.
    return answer.z;
}

int64_t RemoteConfigLibrary::getLong(const std::string& key, int64_t defaultValue) {
    JniValue answer;
    // J is JNI's 64-bit long, so the value fits int64_t without narrowing; descriptor, JniType and
    // the member read must agree.
    if (!JniHelper::callStatic(m_javaClassName, "getLong", "(Ljava/lang/String;)J", JniType::Long, {key},
                               answer))
        return defaultValue;
    return answer.j;
}

double RemoteConfigLibrary::getDouble(const std::string& key, double defaultValue) {
    JniValue answer;
    if (!JniHelper::callStatic(m_javaClassName, "getDouble", "(Ljava/lang/String;)D", JniType::Double, {key},
                               answer))
        return defaultValue;
    return answer.d;
}
