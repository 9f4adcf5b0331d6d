// GameAnalytics bridge: each operation is one static Java call.
#include "myad/CGameAnalyticsDelegate.h"

#include "engine/jni/JniHelper.h"

using tf::JniHelper;

CGameAnalyticsDelegate::CGameAnalyticsDelegate()
    : m_javaClassName("cn/quillbay/toolkit/GameAnalyticsLibrary") {}

void CGameAnalyticsDelegate::doEventByName(const std::string& name) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "doEventByName", "(Ljava/lang/String;)V", {name});
}

void CGameAnalyticsDelegate::doEventVaule(const std::string& name, int value) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "doEventVaule", "(Ljava/lang/String;I)V", {name, value});
}

void CGameAnalyticsDelegate::setPlayerLevel(int level) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "setPlayerLevel", "(I)V", {level});
}

void CGameAnalyticsDelegate::startLevel(const std::string& name) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "startLevel", "(Ljava/lang/String;)V", {name});
}

void CGameAnalyticsDelegate::finishLevel(const std::string& name) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "finishLevel", "(Ljava/lang/String;)V", {name});
}

void CGameAnalyticsDelegate::failLevel(const std::string& name) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "failLevel", "(Ljava/lang/String;)V", {name});
}

void CGameAnalyticsDelegate::buy(const std::string& item, int count, double price) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "buy", "(Ljava/lang/String;ID)V", {item, count, price});
}

void CGameAnalyticsDelegate::use(const std::string& item, int count, double price) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "use", "(Ljava/lang/String;ID)V", {item, count, price});
}
