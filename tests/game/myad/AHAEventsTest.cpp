// Retention milestones: the stored "aha_events" text, the qualifying days and the bounds of the type.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/UserDefault.h"
#include "myad/AHAEventsManager.h"
#include "data/SignInManager.h"

namespace {

class FakeDays : public ActiveDaySource {
  public:
    bool isActiveFirstDay() override { return firstDay; }
    bool isActiveSecondDay() override { return secondDay; }
    bool firstDay = false;
    bool secondDay = false;
};

std::string flagsWith(int set) {
    std::string out;
    for (int i = 0; i < 25; ++i) {
        if (i) out += ",";
        out += i == set ? "1" : "0";
    }
    return out;
}

class AHAEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::destroyInstance();
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        AHAEventsManager::destroyInstance();
        AHAEventsManager::setActiveDaySource(&days);
    }
    void TearDown() override {
        AHAEventsManager::setActiveDaySource(nullptr);
        AHAEventsManager::destroyInstance();
        tf::UserDefault::destroyInstance();
    }
    static std::string stored() {
        return tf::UserDefault::getInstance()->getStringForKey(AHAEventsManager::kStoreKey, "<none>");
    }
    FakeDays days;
};

TEST_F(AHAEventsTest, AMilestoneIsMarkedOnlyOnItsQualifyingDayAndOnlyOnce) {
    AHAEventsManager* aha = AHAEventsManager::getInstance();
    aha->track(5);
    EXPECT_EQ(stored(), "<none>") << "not the first active day: nothing stored";
    EXPECT_FALSE(aha->isTracked(5));

    days.firstDay = true;
    aha->track(5);
    EXPECT_EQ(stored(), flagsWith(5));

    tf::UserDefault::getInstance()->setStringForKey(AHAEventsManager::kStoreKey, "sentinel");
    aha->track(5);
    EXPECT_EQ(stored(), "sentinel") << "a marked milestone is not stored again";
}

TEST_F(AHAEventsTest, MilestoneZeroWaitsForTheSecondActiveDay) {
    AHAEventsManager* aha = AHAEventsManager::getInstance();
    days.firstDay = true;
    aha->track(0);
    EXPECT_FALSE(aha->isTracked(0));
    days.firstDay = false;
    days.secondDay = true;
    aha->track(0);
    EXPECT_EQ(stored(), flagsWith(0));
    aha->track(1);
    EXPECT_FALSE(aha->isTracked(1)) << "the others still need the first day";
}

TEST_F(AHAEventsTest, TypesOutsideTheRangeChangeNothing) {
    days.firstDay = days.secondDay = true;
    for (int type : {-1, -100, 25, 1000}) {
        SCOPED_TRACE(type);
        AHAEventsManager::getInstance()->track(type);
        EXPECT_EQ(stored(), "<none>");
    }
    AHAEventsManager::getInstance()->track(24);
    EXPECT_EQ(stored(), flagsWith(24));
}

TEST_F(AHAEventsTest, WithoutASourceTheDailySignInAnswers) {
    // A fresh install has no first activity day yet: it counts as the first day, not the second.
    AHAEventsManager::setActiveDaySource(nullptr);
    SignInManager::destroyInstance();
    AHAEventsManager::getInstance()->track(0);
    EXPECT_EQ(stored(), "<none>");
    AHAEventsManager::getInstance()->track(3);
    EXPECT_EQ(stored(), flagsWith(3));
    SignInManager::destroyInstance();
}

TEST_F(AHAEventsTest, StoredFlagsAreReadBackLeniently) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // 25 characters, '1' for a set flag
    };
    const std::string none(25, '0');
    auto with = [&none](std::initializer_list<int> set) {
        std::string s = none;
        for (int i : set) s[i] = '1';
        return s;
    };
    const Case cases[] = {
        {"written form", "0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,1", with({1, 13, 24})},
        {"shorter list leaves the rest unset", "1,1", with({0, 1})},
        {"non-numeric and empty items read as unset", "x,,1,abc,1z,2,01", with({2, 4, 6})},
        {"leading digits count", "1abc,11", with({0})},
        {"items past the 25th are ignored", flagsWith(-1) + ",1,1", none},
        {"empty", "", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AHAEventsManager::destroyInstance();
        tf::UserDefault::getInstance()->setStringForKey(AHAEventsManager::kStoreKey, c.text);
        AHAEventsManager* aha = AHAEventsManager::getInstance();
        std::string got;
        for (int i = 0; i < 25; ++i) got += aha->isTracked(i) ? '1' : '0';
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(AHAEventsTest, MarkingKeepsTheFlagsReadFromTheStore) {
    tf::UserDefault::getInstance()->setStringForKey(AHAEventsManager::kStoreKey, "0,1");
    days.firstDay = true;
    AHAEventsManager::getInstance()->track(13);
    std::string expected = flagsWith(1);
    expected[26] = '1';  // flag 13 sits at character 2 * 13
    EXPECT_EQ(stored(), expected);
}

}  // namespace
