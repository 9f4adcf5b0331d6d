// The shop's decisions as tables: the day and its next midnight, the countdown, the stored draws and prices.
#include "shop/ShopRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace {

struct DayCase {
    const char* name;
    int offsetSeconds;  // the manual clock's zone
    int y, mo, d, h, mi, s;
    const char* stored;
    bool newDay;
    const char* today;
    std::int64_t secondsToMidnight;
};

TEST(ShopRules, DayCheckFollowsTheLocalCalendar) {
    const DayCase cases[] = {
        {"nothing stored", 0, 2026, 6, 15, 12, 0, 0, "", true, "2026_6_15", 12 * 3600},
        {"same day", 0, 2026, 6, 15, 12, 0, 0, "2026_6_15", false, "2026_6_15", 12 * 3600},
        {"next day", 0, 2026, 6, 16, 0, 0, 1, "2026_6_15", true, "2026_6_16", 86399},
        {"next month", 0, 2026, 7, 1, 8, 0, 0, "2026_6_30", true, "2026_7_1", 16 * 3600},
        {"new year", 0, 2027, 1, 1, 0, 30, 0, "2026_12_31", true, "2027_1_1", 86400 - 1800},
        {"new year eve, last second", 0, 2026, 12, 31, 23, 59, 59, "2026_12_31", false, "2026_12_31", 1},
        {"clock set back a day", 0, 2026, 6, 15, 12, 0, 0, "2026_6_16", false, "2026_6_15", 12 * 3600},
        {"clock set back a year", 0, 2025, 6, 15, 12, 0, 0, "2026_1_1", false, "2025_6_15", 12 * 3600},
        {"half-written date", 0, 2026, 6, 15, 12, 0, 0, "2026", true, "2026_6_15", 12 * 3600},
        {"east of UTC", 9 * 3600, 2026, 6, 16, 1, 0, 0, "2026_6_15", true, "2026_6_16", 23 * 3600},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        tf::ManualClock clock;
        clock.setUtcOffsetSeconds(c.offsetSeconds);
        const std::int64_t now = clock.epochOfLocal(c.y, c.mo, c.d, c.h, c.mi, c.s);
        const shop::DayCheck check = shop::checkDay(clock, now, c.stored);
        EXPECT_EQ(check.newDay, c.newDay);
        EXPECT_EQ(check.today, c.today);
        EXPECT_EQ(check.nextRefresh - now, c.secondsToMidnight);
    }
}

// The machine's zone rules: a spring day of 23 hours and an autumn day of 25 ends at the next midnight.
TEST(ShopRules, NextMidnightOnDaylightSavingDays) {
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
    struct Case {
        int mo, d, h;
        std::int64_t secondsToMidnight;
    };
    const Case cases[] = {
        {3, 8, 0, 23 * 3600},   // clocks go forward at 02:00: the day has 23 hours
        {3, 8, 10, 14 * 3600},  // after the change, 14 wall hours are 14 hours
        {11, 1, 0, 25 * 3600},  // clocks go back at 02:00: the day has 25 hours
        {11, 1, 3, 21 * 3600},  // after the change
        {6, 15, 12, 12 * 3600},
    };
    tf::SystemClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mo) + "/" + std::to_string(c.d) + " " + std::to_string(c.h) + "h");
        const std::int64_t now = clock.epochOfLocal(2026, c.mo, c.d, c.h, 0, 0);
        const shop::DayCheck check = shop::checkDay(clock, now, "");
        EXPECT_EQ(check.nextRefresh - now, c.secondsToMidnight);
        const tf::LocalDate at = clock.localDateAt(check.nextRefresh);
        EXPECT_EQ(at.day, c.d + 1);
        EXPECT_EQ(at.hour, 0);
        EXPECT_EQ(at.minute, 0);
    }
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(ShopRules, CountdownTexts) {
    struct Case {
        std::int64_t left;
        const char* text;
        const char* arabic;
    };
    const Case cases[] = {
        {1, " 0h 00m 01s", "s01 m00 h00 "},      {3 * 3600 + 4 * 60 + 5, " 3h 04m 05s", "s05 m04 h03 "},
        {86399, " 23h 59m 59s", "s59 m59 h23 "}, {86400, " 0h 00m 00s", "s00 m00 h00 "},  // hours wrap at 24
        {90000, " 1h 00m 00s", "s00 m00 h01 "},  // a 25-hour day's first hour
        {0, " 0h 00m 00s", "s00 m00 h00 "},      {-5, " 0h 00m 00s", "s00 m00 h00 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(shop::countdownText(c.left, false), c.text);
        EXPECT_EQ(shop::countdownText(c.left, true), c.arabic);
    }
}

TEST(ShopRules, DailyGoodsAreStoredAndReadBack) {
    tf::ScriptedRandom random;
    random.queueInts({2, 1, 0});
    const shop::DailyGoods drawn = shop::drawDailyGoods(random, 7);
    EXPECT_EQ(shop::formatDailyGoods(drawn), "2_1_0_0_7");
    shop::DailyGoods read;
    ASSERT_TRUE(shop::parseDailyGoods(shop::formatDailyGoods(drawn), read));
    EXPECT_EQ(shop::formatDailyGoods(read), "2_1_0_0_7");

    struct Case {
        const char* text;
        bool ok;
        const char* read;
    };
    const Case cases[] = {
        {"", true, "0_0_0_0_0"},     // nothing stored: every part 0
        {"1_1", true, "1_1_0_0_0"},  // missing parts read 0
        {"0_0_2_0_-1", true, "0_0_2_0_-1"},
        {"3_0_0_0_1", false, nullptr},   // free kind out of range
        {"0_2_0_0_1", false, nullptr},   // amount choice out of range
        {"0_0_-1_0_1", false, nullptr},  // video kind out of range
        {"a_0_0_0_1", false, nullptr},
        {"0_0_0_0_1_9", false, nullptr},  // not this format
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        shop::DailyGoods goods;
        EXPECT_EQ(shop::parseDailyGoods(c.text, goods), c.ok);
        if (c.ok) {
            EXPECT_EQ(shop::formatDailyGoods(goods), c.read);
        }
    }
}

TEST(ShopRules, GoodAmountsAndNames) {
    EXPECT_EQ(shop::freeGoodAmount(shop::GOOD_GOLD, 0), 30);
    EXPECT_EQ(shop::freeGoodAmount(shop::GOOD_GOLD, 1), 50);
    EXPECT_EQ(shop::freeGoodAmount(shop::GOOD_DIAMOND, 1), 3);
    EXPECT_EQ(shop::freeGoodAmount(shop::GOOD_EXP, 0), 20);
    EXPECT_EQ(shop::freeGoodAmount(3, 0), 0);
    EXPECT_EQ(shop::videoGoodAmount(shop::GOOD_GOLD), 220);
    EXPECT_EQ(shop::videoGoodAmount(shop::GOOD_DIAMOND), 10);
    EXPECT_EQ(shop::videoGoodAmount(shop::GOOD_EXP), 200);
    EXPECT_STREQ(shop::goodKindName(shop::GOOD_EXP), "exp");
    EXPECT_STREQ(shop::goodKindName(5), "");
}

TEST(ShopRules, TakenFlags) {
    shop::TakenFlags flags;
    flags.taken = {{1, 1, 1}};
    shop::parseTakenFlags("0_1", flags);  // a missing part leaves its flag
    EXPECT_EQ(shop::formatTakenFlags(flags), "0_1_1");
    shop::parseTakenFlags("7_x_0", flags);  // any other number is taken; unreadable parts stay
    EXPECT_EQ(shop::formatTakenFlags(flags), "1_1_0");
}

TEST(ShopRules, SongDrawTakesLockedPricedSongsOnly) {
    std::vector<shop::SongCandidate> records = {
        {0, false, 0, 0},   // free
        {1, true, 50, 0},   // unlocked
        {2, false, 0, 0},   // no price
        {1, false, 40, 1},  // mall song
        {1, false, 40, 0},  // position 4
        {2, false, 20, 0},  // position 5
        {3, false, 40, 0},  // video
    };
    std::set<int> seen;
    tf::Random random;
    random.seed(3);
    for (int i = 0; i < 200; ++i) seen.insert(shop::drawSongPosition(records, random));
    EXPECT_EQ(seen, (std::set<int>{4, 5}));
    records.resize(4);
    EXPECT_EQ(shop::drawSongPosition(records, random), -1);

    // Only the first 299 candidates in catalogue order can be drawn.
    std::vector<shop::SongCandidate> many(400, shop::SongCandidate{1, false, 10, 0});
    tf::ScriptedRandom last;
    last.queueInts({100000});  // clamped to the last candidate
    EXPECT_EQ(shop::drawSongPosition(many, last), 298);
    EXPECT_EQ(shop::discountPrice(150), 75);
    EXPECT_EQ(shop::discountPrice(75), 37);
    EXPECT_EQ(shop::discountPrice(-10), 0);
}

TEST(ShopRules, SkinDrawNeverRepeats) {
    struct Case {
        const char* name;
        std::vector<int> locked, owned;
        int filled;  // slots with a skin
        bool touchesFlag, noSkin;
    };
    const Case cases[] = {
        {"many locked", {0, 2, 3, 5, 8, 9}, {1}, 3, false, false},
        {"four locked", {1, 2, 3, 4}, {}, 3, false, false},
        {"three locked", {4, 6, 7}, {0, 1}, 3, true, false},
        {"two locked, owned to spare", {3, 4}, {0, 1, 2}, 3, true, false},
        {"one locked, one owned", {5}, {0}, 2, true, false},
        {"one locked, the owned one repeated", {5}, {0, 0}, 2, true, false},
        {"none locked, two owned", {}, {0, 1}, 2, true, true},
        {"nothing at all", {}, {}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            tf::Random random;
            random.seed(seed);
            const shop::SkinDraw draw = shop::drawSkinSlots(c.locked, c.owned, random);
            std::set<int> distinct;
            int filled = 0;
            for (int slot : draw.slots) {
                if (slot < 0) continue;
                ++filled;
                distinct.insert(slot);
            }
            EXPECT_EQ(filled, c.filled);
            EXPECT_EQ(static_cast<int>(distinct.size()), filled);
            EXPECT_EQ(draw.touchesFlag, c.touchesFlag);
            if (c.touchesFlag) {
                EXPECT_EQ(draw.noSkin, c.noSkin);
            }
            // The locked skins come first; with at most three they are all offered.
            if (c.locked.size() <= 3) {
                for (std::size_t i = 0; i < c.locked.size(); ++i) {
                    EXPECT_EQ(draw.slots[i], c.locked[i]);
                }
            }
        }
    }
    EXPECT_EQ(shop::formatSkinSlots({{4, -1, 0}}), "4_-1_0");
    EXPECT_EQ(shop::parseSkinSlots("4_-1_0"), (std::array<int, 3>{{4, -1, 0}}));
    EXPECT_EQ(shop::parseSkinSlots("2"), (std::array<int, 3>{{2, -1, -1}}));
    EXPECT_EQ(shop::parseSkinSlots(""), (std::array<int, 3>{{-1, -1, -1}}));
}

TEST(ShopRules, PricesAndTheNegativePriceRefusal) {
    struct Case {
        int balance, price;
        bool paid;
        int after;
    };
    const Case cases[] = {
        {100, 25, true, 75}, {25, 25, true, 0},   {24, 25, false, 24}, {0, 0, true, 0},
        {10, 0, true, 10},   {10, -5, false, 10}, {0, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " pays " + std::to_string(c.price));
        int balance = c.balance;
        EXPECT_EQ(shop::payPrice(c.balance, c.price, balance), c.paid);
        EXPECT_EQ(balance, c.after);
    }
}

TEST(ShopRules, HexColours) {
    struct Case {
        const char* text;
        int r, g, b;
    };
    const Case cases[] = {
        {"FF8000", 255, 128, 0}, {"ef7d2a", 239, 125, 42}, {"zz8000", 0, 128, 0}, {"ff800", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const shop::Rgb rgb = shop::colourFromHex(c.text);
        EXPECT_EQ(rgb.r, c.r);
        EXPECT_EQ(rgb.g, c.g);
        EXPECT_EQ(rgb.b, c.b);
    }
}

}  // namespace
