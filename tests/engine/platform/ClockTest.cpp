// Clock tests: calendar arithmetic of the manual clock, its round trips, and installing a clock.
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

using tf::Clock;
using tf::LocalDate;
using tf::ManualClock;

namespace {

struct DateCase {
    const char* what;
    std::int64_t epoch;
    int utcOffset;
    LocalDate expected;  // year, month, day, dayOfYear, weekday, hour, minute, second
};

const DateCase kDateCases[] = {
    {"the epoch is a Thursday", 0, 0, {1970, 1, 1, 0, 4, 0, 0, 0}},
    {"last second before the epoch", -1, 0, {1969, 12, 31, 364, 3, 23, 59, 59}},
    {"leap day", 1709208000, 0, {2024, 2, 29, 59, 4, 12, 0, 0}},
    {"last day of a leap year", 1735689599, 0, {2024, 12, 31, 365, 2, 23, 59, 59}},
    {"2000 is a leap year", 951782400, 0, {2000, 2, 29, 59, 2, 0, 0, 0}},
    {"an offset east moves into the next day", 1735686000, 8 * 3600, {2025, 1, 1, 0, 3, 7, 0, 0}},
    {"an offset west stays on the day before", 1735693200, -5 * 3600, {2024, 12, 31, 365, 2, 20, 0, 0}},
};

class ManualClockDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ManualClockDateTest, LocalDateAndItsInverse) {
    const DateCase& c = GetParam();
    ManualClock clock(c.epoch);
    clock.setUtcOffsetSeconds(c.utcOffset);
    LocalDate d = clock.localDate();
    EXPECT_EQ(d.year, c.expected.year) << c.what;
    EXPECT_EQ(d.month, c.expected.month) << c.what;
    EXPECT_EQ(d.day, c.expected.day) << c.what;
    EXPECT_EQ(d.dayOfYear, c.expected.dayOfYear) << c.what;
    EXPECT_EQ(d.weekday, c.expected.weekday) << c.what;
    EXPECT_EQ(d.hour, c.expected.hour) << c.what;
    EXPECT_EQ(d.minute, c.expected.minute) << c.what;
    EXPECT_EQ(d.second, c.expected.second) << c.what;
    EXPECT_EQ(clock.epochOfLocal(d.year, d.month, d.day, d.hour, d.minute, d.second), c.epoch) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Calendar, ManualClockDateTest, ::testing::ValuesIn(kDateCases));

TEST(ManualClockTest, OutOfRangeFieldsRollOverAndBothClocksAdvanceTogether) {
    ManualClock clock;
    // Day 32 of January is 1 February; month 13 is January of the next year; month 0 is December before.
    EXPECT_EQ(clock.epochOfLocal(2024, 1, 32, 0, 0, 0), clock.epochOfLocal(2024, 2, 1, 0, 0, 0));
    EXPECT_EQ(clock.epochOfLocal(2024, 13, 1, 0, 0, 0), clock.epochOfLocal(2025, 1, 1, 0, 0, 0));
    EXPECT_EQ(clock.epochOfLocal(2024, 0, 1, 0, 0, 0), clock.epochOfLocal(2023, 12, 1, 0, 0, 0));
    EXPECT_EQ(clock.epochOfLocal(2024, 3, 1, 0, 0, 0) - clock.epochOfLocal(2024, 2, 28, 0, 0, 0), 2 * 86400);

    ManualClock moving(1000, 50);
    moving.advanceMillis(1500);
    EXPECT_EQ(moving.epochSeconds(), 1001);  // 1001.5 s counts as 1001 whole seconds
    EXPECT_EQ(moving.monotonicMillis(), 1550);
    // Setting the wall clock back (the player changed the date) leaves the monotonic clock alone.
    moving.setEpochSeconds(10);
    EXPECT_EQ(moving.epochSeconds(), 10);
    EXPECT_EQ(moving.monotonicMillis(), 1550);
}

TEST(ClockTest, InstalledClockServesEveryoneUntilRemoved) {
    Clock* system = Clock::getInstance();
    ManualClock manual(12345, 77);
    EXPECT_EQ(Clock::setInstance(&manual), system);
    EXPECT_EQ(Clock::getInstance()->epochSeconds(), 12345);
    EXPECT_EQ(Clock::getInstance()->monotonicMillis(), 77);
    EXPECT_EQ(Clock::setInstance(nullptr), &manual);
    EXPECT_EQ(Clock::getInstance(), system);

    // The system clock's calendar and its inverse agree in the machine's own zone.
    std::int64_t now = system->epochSeconds();
    LocalDate d = system->localDateAt(now);
    EXPECT_EQ(system->epochOfLocal(d.year, d.month, d.day, d.hour, d.minute, d.second), now);
    std::int64_t a = system->monotonicMillis();
    EXPECT_GE(system->monotonicMillis(), a);
}

}  // namespace
