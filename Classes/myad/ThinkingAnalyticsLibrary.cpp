// ThinkingData analytics bridge: each operation is one static Java call.
#include "myad/ThinkingAnalyticsLibrary.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

using tf::JniHelper;

namespace {
// Hands analytics events and user properties to static Java methods, without keeping or checking
// them. getInstance creates the shared object and runs init, which supplies the Java class name
// that every tracking call needs. Nothing is returned to the caller, so a tracking call gives no
// sign of whether it arrived.
const char* const kThreeStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
}

ThinkingAnalyticsLibrary* ThinkingAnalyticsLibrary::_instance = nullptr;

ThinkingAnalyticsLibrary* ThinkingAnalyticsLibrary::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) ThinkingAnalyticsLibrary();
        if (!_instance) {
            TF_LOGE("FATAL: Not enough memory");
            // Callers can get null here, and the next call tries the allocation again.
            return nullptr;
        }
        _instance->init();
    }
    return _instance;
}

bool ThinkingAnalyticsLibrary::init() {
    // init sets the class name, so it must run before the first event.
    m_javaClassName = "cn/quillbay/toolkit/ThinkingAnalyticsLibrary";
    return true;
}

void ThinkingAnalyticsLibrary::trackEventByName(const std::string& name) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackEventByName", "(Ljava/lang/String;)V", {name});
}

void ThinkingAnalyticsLibrary::trackEventByNameAndList(const std::string& name,
                                                       const std::string& propertyNames,
                                                       const std::string& values) {
    // Names and values travel as two plain strings; their entries are neither split nor matched up
    // here.
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackEventByNameAndList", kThreeStrings,
                                    {name, propertyNames, values});
}

void ThinkingAnalyticsLibrary::trackFirstEventByNameAndList(const std::string& name,
                                                            const std::string& propertyNames,
                                                            const std::string& values) {
    // Takes the same three strings as trackEventByNameAndList; only the Java method differs.
    JniHelper::callStaticVoidMethod(m_javaClassName, "trackFirstEventByNameAndList", kThreeStrings,
                                    {name, propertyNames, values});
}

void ThinkingAnalyticsLibrary::updateLevel(int level) {
    // The Java method is named updateUserLevel.
    JniHelper::callStaticVoidMethod(m_javaClassName, "updateUserLevel", "(I)V", {level});
}

void ThinkingAnalyticsLibrary::updateAbTest(const std::string& group) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "updateAbTest", "(Ljava/lang/String;)V", {group});
}
