// The home scenery page's decisions as tables: the countdown text and bar, box rewards by level, the song
// the start button plays, when the upgrade button shows, the climbing arrows and the scenery table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "home/HomePageRules.h"

namespace {

TEST(HomePageRulesTest, CountdownTextAndBar) {
    struct Case {
        long long seconds;
        const char* text;
        float percent;
    };
    const Case cases[] = {
        {0, "00:00:00", 0.0f},       {59, "00:00:59", 0.2049f},   {299, "00:04:59", 1.0382f},
        {300, "00:05:00", 1.0417f},  {3600, "01:00:00", 12.5f},   {3661, "01:01:01", 12.7118f},
        {28800, "08:00:00", 100.0f}, {86399, "23:59:59", 100.0f}, {360000, "100:00:00", 100.0f},
        {-5, "00:00:00", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(homeCountdownText(c.seconds), c.text);
        EXPECT_NEAR(homeCountdownPercent(c.seconds), c.percent, 0.001f);
    }
}

TEST(HomePageRulesTest, SecondsLeftNeverGoNegative) {
    EXPECT_EQ(homeSecondsLeft(1000, 701), 299);
    EXPECT_EQ(homeSecondsLeft(1000, 1000), 0);
    EXPECT_EQ(homeSecondsLeft(1000, 5000), 0);
}

TEST(HomePageRulesTest, BoxRewardsAndBadgeByLevel) {
    struct Case {
        int level, diamonds, gold, nextDiamonds, nextGold, badge;
    };
    const Case cases[] = {
        {0, 1, 30, 2, 60, 1},       {2, 3, 90, 4, 120, 2}, {12, 13, 390, 14, 420, 7},
        {24, 25, 750, 26, 780, 13}, {-4, 1, 30, 1, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const HomeBoxReward now = homeBoxReward(c.level);
        const HomeBoxReward next = homeBoxReward(c.level + 1);
        EXPECT_EQ(now.diamonds, c.diamonds);
        EXPECT_EQ(now.gold, c.gold);
        EXPECT_EQ(next.diamonds, c.nextDiamonds);
        EXPECT_EQ(next.gold, c.nextGold);
        EXPECT_EQ(homeBoxBadgeNumber(c.level), c.badge);
    }
    // A stored level far out of range stays within the int range.
    EXPECT_GT(homeBoxReward(0x7fffffff).gold, 0);
}

TEST(HomePageRulesTest, StartSongAlongThePath) {
    const std::vector<int> path = {13, 14, 0, 16, 17, 14, 18};
    struct Case {
        const char* what;
        bool unlockWaiting;
        int firstOfUnlockLevel, current, crowns;
        int expected;
    };
    const Case cases[] = {
        {"unlock level's first song", true, 21, 14, 6, 21},
        {"unlock level without songs", true, 0, 14, 6, 2},
        {"no crowns: again", false, 0, 13, 0, 13},
        {"two crowns: again", false, 0, 13, 2, 13},
        {"three crowns: the next one", false, 0, 13, 3, 14},
        {"six crowns: the next one", false, 0, 16, 6, 17},
        {"next entry 0: a later place of the song", false, 0, 14, 3, 18},
        {"last on the path", false, 0, 18, 3, 2},
        {"not on the path", false, 0, 99, 3, 2},
        {"no record: again", false, 0, 13, -1, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeStartState state;
        state.unlockSongWaiting = c.unlockWaiting;
        state.firstSongOfUnlockLevel = c.firstOfUnlockLevel;
        state.currentSong = c.current;
        state.currentSongCrowns = c.crowns;
        state.path = &path;
        EXPECT_EQ(homeStartSong(state), c.expected);
    }
    HomeStartState noPath;
    noPath.currentSong = 5;
    noPath.currentSongCrowns = 3;
    EXPECT_EQ(homeStartSong(noPath), 2);
}

TEST(HomePageRulesTest, UpgradeShowsBelowTheTopStageOnly) {
    struct Case {
        int scenery, player;
        bool shown;
    };
    const Case cases[] = {{0, 1, false},  {0, 2, true},    {10, 11, false}, {10, 12, true},
                          {22, 24, true}, {22, 23, false}, {24, 26, false}, {24, 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scenery) + " at level " + std::to_string(c.player));
        EXPECT_EQ(homeUpgradeShown(c.scenery, c.player), c.shown);
        EXPECT_EQ(homeCanUpgrade(c.scenery, c.player), c.shown);
    }
}

TEST(HomePageRulesTest, ArrowsClimbAndComeBackEveryThirdStep) {
    for (int arrow = 0; arrow < 3; ++arrow) {
        EXPECT_EQ(homeArrowSlot(0, arrow), arrow);
        EXPECT_EQ(homeArrowSlot(3, arrow), arrow);
        EXPECT_EQ(homeArrowSlot(6, arrow), arrow);
    }
    // The bright bottom arrow climbs one place a step.
    EXPECT_EQ(homeArrowSlot(1, 0), 1);
    EXPECT_EQ(homeArrowSlot(2, 0), 2);
    EXPECT_EQ(homeArrowSlot(1, 2), 0);
    EXPECT_EQ(homeArrowOpacity(0), 255);
    EXPECT_EQ(homeArrowOpacity(1), 165);
    EXPECT_EQ(homeArrowOpacity(2), 76);
}

TEST(HomePageRulesTest, SceneryStagesAndEntrances) {
    std::set<std::string> names;
    std::set<int> stages;
    for (const SceneryItem& item : sceneryItems()) {
        names.insert(item.name);
        stages.insert(item.stage);
        EXPECT_EQ(item.stage % 2, 0) << item.name;
        // Every item but the first stage's and the ship's waves comes in with an entrance.
        const bool still = item.stage == 0 || std::string(item.name) == "water2";
        EXPECT_EQ(sceneryEntrance(item.name) == SceneryEntrance::NONE, still) << item.name;
    }
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(stages.size(), 13u);
    EXPECT_EQ(*stages.rbegin(), kHomePageTopStage);
    EXPECT_EQ(sceneryItemsOfStage(8).size(), 3u);
    EXPECT_TRUE(sceneryItemsOfStage(3).empty());
    EXPECT_TRUE(sceneryItemsOfStage(26).empty());
    EXPECT_EQ(sceneryEntrance("tree1"), SceneryEntrance::GROW_LATE);
    EXPECT_EQ(sceneryEntrance("aquaticPlants"), SceneryEntrance::FADE_IN_LATE);
    EXPECT_EQ(sceneryEntrance("car"), SceneryEntrance::SLIDE_IN);
}

}  // namespace
