// Daily sign-in: days signed in, the last sign-in date, the 7-day reward cycle and the first 30 days of play.
#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/Clock.h"
#include "frame/Property.h"

class SignInManager : public tf::Ref {
  public:
    static constexpr int kActivityDays = 30;

    static SignInManager* getInstance();
    static void destroyInstance();
    ~SignInManager() override = default;

    TF_FLAG(SignInIgnore, false)

  public:
    bool hasSignInToday() const;
    void signIn();
    int getContinuousSignInDays() const { return m_signInDays % 7; }
    int getSignInDays() const { return m_signInDays; }
    int getTodaySignInRewardType() const { return getSignInRewardType(m_signInDays); }
    int getTodaySignInRewardVal() const { return getSignInRewardVal(m_signInDays); }
    int getSignInRewardType(int day) const;
    int getSignInRewardVal(int day) const;
    int getGoldRewardForSignIn() const;
    int getDiamondRewardForSignIn() const;
    void activeToday();
    int getDaysLaterAfterFirstActivity() const;
    bool isActiveFirstDay() const;
    bool isActiveSecondDay() const;
    bool isActive7Days() const;
    bool isActiveOnDay(int day) const { return day >= 0 && day < kActivityDays && m_activeDays[day]; }

  private:
    SignInManager() = default;
    void load();
    bool streakContinues() const;
    bool signedInOnOrAfter(const tf::LocalDate& today) const;

    int m_signInDays = 0;
    int m_lastYear = 0;
    int m_lastMonth = 0;
    int m_lastDay = 0;
    int m_lastDayOfYear = 0;
    bool m_hasFirstActivity = false;
    int m_firstYear = 0;
    int m_firstDayOfYear = 0;
    bool m_activeDays[kActivityDays] = {};
};
