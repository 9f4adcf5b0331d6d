// Firebase Analytics through the toolkit's Java class: events with one named parameter or with parallel
// ";" lists of parameter names and values.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class FirebaseAnalyticsService : public tf::Ref {
  public:
    static FirebaseAnalyticsService* getInstance();

    void trackEvent(const std::string& name);
    void trackEvent2(const std::string& name, const std::string& parameterName, const std::string& value);
    // parameterNames and values are ";"-separated lists in the same order; the Java side splits them.
    void trackEvent3(const std::string& name, const std::string& parameterNames, const std::string& values);
    void trackLevelUp(int level);

    const std::string& getJavaClassName() const { return m_javaClassName; }
    void setJavaClassName(const std::string& path) { m_javaClassName = path; }

  private:
    FirebaseAnalyticsService() = default;
    static FirebaseAnalyticsService* _instance;
    std::string m_javaClassName = "cn/quillbay/toolkit/FirebaseAnalyticsLibrary";
};
