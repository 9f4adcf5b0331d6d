// Clock: the one source of wall-clock, local-calendar and monotonic time; tests install a ManualClock.
#pragma once

#include <atomic>
#include <cstdint>

namespace tf {

// A broken-down local time.
struct LocalDate {
    int year = 1970;
    int month = 1;      // 1-12
    int day = 1;        // 1-31
    int dayOfYear = 0;  // 0-365
    int weekday = 4;    // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock();
    // Wall-clock seconds since the epoch (cool-downs, ad pacing).
    virtual std::int64_t epochSeconds() const = 0;
    // The local calendar date and time of an epoch second.
    virtual LocalDate localDateAt(std::int64_t epochSeconds) const = 0;
    // The epoch second of a local date and time (month 1-12; out-of-range fields roll over, so day + 1
    // past the month's end is the next month). Daylight-saving changes are taken into account.
    virtual std::int64_t epochOfLocal(int year, int month, int day, int hour, int minute,
                                      int second) const = 0;
    // Milliseconds of a clock that never jumps (note timing); its zero point is arbitrary.
    virtual std::int64_t monotonicMillis() const = 0;

    LocalDate localDate() const { return localDateAt(epochSeconds()); }

    // The clock in use: the system clock unless a test installed another. setInstance(nullptr) restores
    // the system clock; the caller keeps ownership of what it installs. Gives the previous clock.
    static Clock* getInstance();
    static Clock* setInstance(Clock* clock);
};

// The real clocks: time(), localtime_r / mktime (the TZ rules of the machine) and CLOCK_MONOTONIC.
class SystemClock : public Clock {
  public:
    std::int64_t epochSeconds() const override;
    LocalDate localDateAt(std::int64_t epochSeconds) const override;
    std::int64_t epochOfLocal(int year, int month, int day, int hour, int minute, int second) const override;
    std::int64_t monotonicMillis() const override;
};

// A clock that moves only when told; local time is UTC plus a fixed offset, so tests do not depend on the
// machine's time zone.
class ManualClock : public Clock {
  public:
    explicit ManualClock(std::int64_t epochSeconds = 0, std::int64_t monotonicMillis = 0)
        : m_epochMillis(epochSeconds * 1000), m_monotonicMillis(monotonicMillis) {}

    std::int64_t epochSeconds() const override;
    LocalDate localDateAt(std::int64_t epochSeconds) const override;
    std::int64_t epochOfLocal(int year, int month, int day, int hour, int minute, int second) const override;
    std::int64_t monotonicMillis() const override { return m_monotonicMillis.load(); }

    void setEpochSeconds(std::int64_t seconds) { m_epochMillis.store(seconds * 1000); }
    void setMonotonicMillis(std::int64_t ms) { m_monotonicMillis.store(ms); }
    // Moves both clocks forward together.
    void advanceMillis(std::int64_t ms);
    void setUtcOffsetSeconds(int offset) { m_utcOffset.store(offset); }

  private:
    std::atomic<std::int64_t> m_epochMillis;
    std::atomic<std::int64_t> m_monotonicMillis;
    std::atomic<int> m_utcOffset{0};
};

}  // namespace tf
