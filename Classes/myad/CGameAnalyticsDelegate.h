// GameAnalytics through the toolkit's Java class: design and progression events and resource flows. Nothing
// in the game creates one; it is here for callers that want GameAnalytics.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class CGameAnalyticsDelegate : public tf::Ref {
  public:
    CGameAnalyticsDelegate();

    void doEventByName(const std::string& name);
    void doEventVaule(const std::string& name, int value);
    void setPlayerLevel(int level);
    void startLevel(const std::string& name);
    void finishLevel(const std::string& name);
    void failLevel(const std::string& name);
    void buy(const std::string& item, int count, double price);
    void use(const std::string& item, int count, double price);

    const std::string& getJavaClassName() const { return m_javaClassName; }

  private:
    std::string m_javaClassName;
};
