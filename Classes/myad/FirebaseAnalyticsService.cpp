// Firebase Analytics bridge: each operation is one static Java call.
#include "myad/FirebaseAnalyticsService.h"

#include <new>

#include "engine/jni/JniHelper.h"

using tf::JniHelper;

FirebaseAnalyticsService* FirebaseAnalyticsService::_instance = nullptr;

FirebaseAnalyticsService* FirebaseAnalyticsService::getInstance() {
    if (!_instance) _instance = new (std::nothrow) FirebaseAnalyticsService();
    return _instance;
}

void FirebaseAnalyticsService::trackEvent(const std::string& name) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackEvent", "(Ljava/lang/String;)V", {name});
}

void FirebaseAnalyticsService::trackEvent2(const std::string& name, const std::string& parameterName,
                                           const std::string& value) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackEvent2",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    {name, parameterName, value});
}

void FirebaseAnalyticsService::trackEvent3(const std::string& name, const std::string& parameterNames,
                                           const std::string& values) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackEvent3",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    {name, parameterNames, values});
}

void FirebaseAnalyticsService::trackLevelUp(int level) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackLevelUp", "(I)V", {level});
}
