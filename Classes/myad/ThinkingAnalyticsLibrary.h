// ThinkingData analytics through the toolkit's Java class: named events with ";" property lists,
// first-time-only events, the user's level and an A/B-test group.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class ThinkingAnalyticsLibrary : public tf::Ref {
  public:
    // Null only when the instance could not be allocated (logged).
    static ThinkingAnalyticsLibrary* getInstance();
    bool init();

    void trackEventByName(const std::string& name);
    // propertyNames and values are ";"-separated lists in the same order.
    void trackEventByNameAndList(const std::string& name, const std::string& propertyNames,
                                 const std::string& values);
    void trackFirstEventByNameAndList(const std::string& name, const std::string& propertyNames,
                                      const std::string& values);
    void updateLevel(int level);
    void updateAbTest(const std::string& group);

    virtual const std::string& getJavaClassName() const { return m_javaClassName; }
    virtual void setJavaClassName(const std::string& path) { m_javaClassName = path; }

  private:
    ThinkingAnalyticsLibrary() = default;
    static ThinkingAnalyticsLibrary* _instance;
    std::string m_javaClassName;
};
