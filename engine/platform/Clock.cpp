// Clock: the system clocks and the manual clock that tests drive.
#include "engine/platform/Clock.h"

#include <time.h>

namespace tf {

namespace {

std::atomic<Clock*> s_installed{nullptr};

Clock* systemClock() {
    static SystemClock s_system;
    return &s_system;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalDate dateFromSeconds(std::int64_t t) {
    LocalDate out;
    std::int64_t days = floorDiv(t, 86400);
    std::int64_t secs = t - days * 86400;
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    // 1970-01-01 was a Thursday.
    out.weekday = static_cast<int>(((days % 7) + 11) % 7);
    std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    if (out.month <= 2) ++y;
    out.year = static_cast<int>(y);
    out.dayOfYear = static_cast<int>(days - daysFromCivil(y, 1, 1));
    return out;
}

}  // namespace

Clock::~Clock() = default;

Clock* Clock::getInstance() {
    Clock* c = s_installed.load();
    return c ? c : systemClock();
}

Clock* Clock::setInstance(Clock* clock) {
    Clock* previous = s_installed.exchange(clock);
    return previous ? previous : systemClock();
}

std::int64_t SystemClock::epochSeconds() const { return static_cast<std::int64_t>(::time(nullptr)); }

LocalDate SystemClock::localDateAt(std::int64_t epochSeconds) const {
    time_t t = static_cast<time_t>(epochSeconds);
    struct tm tmv {};
    localtime_r(&t, &tmv);
    LocalDate out;
    out.year = tmv.tm_year + 1900;
    out.month = tmv.tm_mon + 1;
    out.day = tmv.tm_mday;
    out.dayOfYear = tmv.tm_yday;
    out.weekday = tmv.tm_wday;
    out.hour = tmv.tm_hour;
    out.minute = tmv.tm_min;
    out.second = tmv.tm_sec;
    return out;
}

std::int64_t SystemClock::epochOfLocal(int year, int month, int day, int hour, int minute, int second) const {
    struct tm tmv {};
    tmv.tm_year = year - 1900;
    tmv.tm_mon = month - 1;
    tmv.tm_mday = day;
    tmv.tm_hour = hour;
    tmv.tm_min = minute;
    tmv.tm_sec = second;
    tmv.tm_isdst = -1;  // let the zone rules say whether daylight saving applies
    return static_cast<std::int64_t>(::mktime(&tmv));
}

std::int64_t SystemClock::monotonicMillis() const {
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t ManualClock::epochSeconds() const { return floorDiv(m_epochMillis.load(), 1000); }

LocalDate ManualClock::localDateAt(std::int64_t epochSeconds) const {
    return dateFromSeconds(epochSeconds + m_utcOffset.load());
}

std::int64_t ManualClock::epochOfLocal(int year, int month, int day, int hour, int minute, int second) const {
    std::int64_t y = year + floorDiv(month - 1, 12);
    int m = static_cast<int>(month - 1 - floorDiv(month - 1, 12) * 12) + 1;
    std::int64_t days = daysFromCivil(y, m, 1) + (day - 1);
    return days * 86400 + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 +
           second - m_utcOffset.load();
}

void ManualClock::advanceMillis(std::int64_t ms) {
    m_epochMillis.fetch_add(ms);
    m_monotonicMillis.fetch_add(ms);
}

}  // namespace tf
