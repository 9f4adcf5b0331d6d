// One-shot retention milestones of the player's first days, stored under "aha_events"; marking one sends
// no analytics event.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"

// Milestone number 0..24.
typedef int AHA_EVENT_TYPE;

// The two sign-in questions a milestone depends on; the daily sign-in keeper answers them.
class ActiveDaySource {
  public:
    virtual ~ActiveDaySource() = default;
    virtual bool isActiveFirstDay() = 0;
    virtual bool isActiveSecondDay() = 0;
};

class AHAEventsManager : public tf::Ref {
  public:
    static constexpr int kEventCount = 25;
    static constexpr const char* kStoreKey = "aha_events";

    static AHAEventsManager* getInstance();
    // Drops the instance, so the next getInstance() reads the store again (tests).
    static void destroyInstance();

    // Who answers the sign-in questions (not owned); with none, the daily sign-in keeper does.
    static void setActiveDaySource(ActiveDaySource* source);

    // Reads the flags from the store.
    void init();
    // Marks a milestone once, on a qualifying day: the second active day for 0, the first for the others.
    // Types outside 0..24 are ignored.
    void track(AHA_EVENT_TYPE type);
    bool isTracked(AHA_EVENT_TYPE type) const;

  private:
    AHAEventsManager();
    static AHAEventsManager* _instance;
    static ActiveDaySource* s_activeDays;
    std::array<bool, kEventCount> m_flags{};
};
