// Daily sign-in and the activity window of the first 30 days, on the local calendar.
#include "data/SignInManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "engine/base/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Clock.h"
#include "frame/StringSplit.h"

namespace {
SignInManager* s_signIn = nullptr;
const int kRewardType[7] = {0, 2, 0, 1, 2, 0, 2};
const int kRewardVal[7] = {50, 5, 100, 3, 8, 100, 10};

// Days since 1970-01-01 of a proleptic Gregorian date; worked in 64 bits, as a stored date may hold any
// int (a damaged store) and must not overflow.
long long civilDay(long long year, long long month, long long day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yoe = year - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The civil day of a year and a 0-based day of that year.
long long civilDayOfYear(long long year, long long dayOfYear) { return civilDay(year, 1, 1) + dayOfYear; }

int readInt(const std::vector<std::string>& parts, size_t i) {
    return i < parts.size() ? tf::leadingInt(parts[i]) : 0;
}
}  // namespace

SignInManager* SignInManager::getInstance() {
    if (!s_signIn) {
        s_signIn = new SignInManager();
        s_signIn->load();
    }
    return s_signIn;
}

void SignInManager::destroyInstance() { tf::safeRelease(s_signIn); }

void SignInManager::load() {
    tf::UserDefault* store = tf::UserDefault::getInstance();
    m_signInDays = store->getIntegerForKey("login_days", 0);
    const std::string latest = store->getStringForKey("latest_login", "");
    if (!latest.empty()) {
        const std::vector<std::string> parts = split(latest, ",");
        m_lastYear = readInt(parts, 0);
        m_lastMonth = readInt(parts, 1);
        m_lastDay = readInt(parts, 2);
        m_lastDayOfYear = readInt(parts, 3);
    }
    const std::string active = store->getStringForKey("active_days", "");
    const std::vector<std::string> all = split(active, ",");
    if (!active.empty() && all.size() >= 3) {
        m_hasFirstActivity = true;
        m_firstYear = readInt(all, 0);
        m_firstDayOfYear = readInt(all, 1);
        for (size_t k = 0; k < kActivityDays && k + 2 < all.size(); ++k) m_activeDays[k] = all[k + 2] == "1";
    }
}

// A sign-in dated today or later counts as taken. Year and day of the year are compared as one date: a
// clock set back from January to the December before must neither offer the card again nor move the
// stored date back (which would let the same days be signed in twice).
bool SignInManager::signedInOnOrAfter(const tf::LocalDate& today) const {
    if (m_lastYear != today.year) return m_lastYear > today.year;
    return m_lastDayOfYear >= today.dayOfYear;
}

bool SignInManager::hasSignInToday() const {
    return signedInOnOrAfter(tf::Clock::getInstance()->localDate());
}

void SignInManager::signIn() {
    const tf::LocalDate today = tf::Clock::getInstance()->localDate();
    if (signedInOnOrAfter(today)) return;
    ++m_signInDays;
    m_lastYear = today.year;
    m_lastMonth = today.month;
    m_lastDay = today.day;
    m_lastDayOfYear = today.dayOfYear;
    GameData::getInstance()->setIntegerForKey("login_days", m_signInDays);
    GameData::getInstance()->setStringForKey(
        "latest_login", tf::formatString("%d,%d,%d,%d", today.year, today.month, today.day, today.dayOfYear));
}

int SignInManager::getSignInRewardType(int day) const { return kRewardType[std::max(day, 0) % 7]; }

int SignInManager::getSignInRewardVal(int day) const { return kRewardVal[std::max(day, 0) % 7]; }

bool SignInManager::streakContinues() const {
    if (m_lastYear <= 0) return false;
    const tf::LocalDate today = tf::Clock::getInstance()->localDate();
    return civilDay(today.year, today.month, today.day) - civilDayOfYear(m_lastYear, m_lastDayOfYear) == 1;
}

int SignInManager::getGoldRewardForSignIn() const {
    GameInitManager* economy = GameInitManager::getInstance();
    if (!streakContinues()) return economy->getGoldForSignInInit();
    return std::min(economy->getGoldForSignInInit() + (m_signInDays % 7) * economy->getGoldForSignInACC(),
                    economy->getGoldForSignInMAX());
}

int SignInManager::getDiamondRewardForSignIn() const {
    GameInitManager* economy = GameInitManager::getInstance();
    if (!streakContinues()) return economy->getDiamondForSignInInit();
    return std::min(
        economy->getDiamondForSignInInit() + (m_signInDays % 7) * economy->getDiamondForSignInACC(),
        economy->getDiamondForSignInMAX());
}

int SignInManager::getDaysLaterAfterFirstActivity() const {
    if (!m_hasFirstActivity) return 0;
    const tf::LocalDate today = tf::Clock::getInstance()->localDate();
    const long long days =
        civilDay(today.year, today.month, today.day) - civilDayOfYear(m_firstYear, m_firstDayOfYear);
    return static_cast<int>(std::clamp<long long>(days, INT_MIN, INT_MAX));
}

void SignInManager::activeToday() {
    if (!m_hasFirstActivity) {
        const tf::LocalDate today = tf::Clock::getInstance()->localDate();
        m_hasFirstActivity = true;
        m_firstYear = today.year;
        m_firstDayOfYear = today.dayOfYear;
        m_activeDays[0] = true;
    } else {
        const int count = getDaysLaterAfterFirstActivity();
        if (count < 0 || count >= kActivityDays || m_activeDays[count]) return;
        m_activeDays[count] = true;
    }
    std::string text = tf::formatString("%d,%d", m_firstYear, m_firstDayOfYear);
    for (bool day : m_activeDays) text += day ? ",1" : ",0";
    tf::UserDefault::getInstance()->setStringForKey("active_days", text);
}

bool SignInManager::isActiveFirstDay() const {
    return !m_hasFirstActivity || getDaysLaterAfterFirstActivity() == 0;
}

bool SignInManager::isActiveSecondDay() const {
    return m_hasFirstActivity && getDaysLaterAfterFirstActivity() == 1;
}

bool SignInManager::isActive7Days() const {
    if (!m_hasFirstActivity) return false;
    const int count = getDaysLaterAfterFirstActivity();
    return count >= 2 && count <= 7;
}
