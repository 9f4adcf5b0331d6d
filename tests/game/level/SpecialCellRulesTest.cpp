// The reward cells' look and tap rules over the player's level, the level's stars and the unlock state, and
// the night-sky cell's meteor timers and showers from scripted random integers.
#include <gtest/gtest.h>

#include <set>

#include "level/RewardCellRules.h"
#include "level/SpecialSongItemLittleStar.h"

namespace {

using S = RewardCellStage;
using T = RewardCellTap;

TEST(RewardCellStage, LevelStarsAndUnlockPickTheLook) {
    struct Case {
        int playerLevel, songLevel, stars;
        bool unlocked;
        S stage;
    } cases[] = {
        {0, 1, 9, false, S::BelowLevel},  // the stars do not count before the level
        {1, 2, 9, true, S::BelowLevel},   // nor does an unlock
        {1, 1, 0, false, S::Collecting},  {1, 1, 6, false, S::Collecting},   {1, 1, 6, true, S::Collecting},
        {1, 1, 7, false, S::VideoUnlock}, {3, 1, 12, false, S::VideoUnlock}, {1, 1, 7, true, S::Unlocked},
        {5, 2, 15, true, S::Unlocked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewardCellStage(c.playerLevel, c.songLevel, c.stars, c.unlocked), c.stage)
            << "level " << c.playerLevel << " of " << c.songLevel << ", stars " << c.stars << ", unlocked "
            << c.unlocked;
    }
}

TEST(RewardCellTap, OnlyASongThatCanBeHadRunsTheCellsVideoFlow) {
    struct Case {
        const char* what;
        int playerLevel, songLevel, stars;
        bool unlocked, network, loaded;
        T tap;
    } cases[] = {
        {"below the song's level", 0, 1, 9, false, true, true, T::Owner},
        {"at the song's level with every star", 1, 1, 9, false, true, true, T::Owner},
        {"past it, one star short", 2, 1, 6, false, true, true, T::Owner},
        {"past it, unlocked", 2, 1, 9, true, true, true, T::Owner},
        {"past it with the stars, a video loaded", 2, 1, 7, false, true, true, T::Video},
        {"no video loaded yet", 2, 1, 7, false, true, false, T::AlertThenVideo},
        {"no network", 2, 1, 7, false, false, true, T::NoNetwork},
        {"no network for a song that cannot be had", 1, 1, 7, false, false, false, T::Owner},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewardCellTap(c.playerLevel, c.songLevel, c.stars, kRewardSongStars, c.unlocked, c.network,
                                c.loaded),
                  c.tap)
            << c.what;
    }
}

TEST(LittleStarMeteors, CountdownsAndShowersFromTheirRandomIntegers) {
    using Cell = SpecialSongItemLittleStar;
    std::set<float> first, next;
    for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 2147483647}) {
        first.insert(Cell::firstMeteorDelay(r));
        next.insert(Cell::nextMeteorDelay(r));
    }
    EXPECT_EQ(first, (std::set<float>{3, 4, 5}));
    EXPECT_EQ(next, (std::set<float>{4, 5, 6, 7, 8}));

    const size_t sizes[] = {5, 2, 2, 1, 3};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Cell::meteorShower(r).size(), sizes[r % 5]) << r;
    EXPECT_EQ(Cell::meteorShower(3)[0], tf::Vec2(-20, 100));
    EXPECT_EQ(Cell::meteorShower(2)[1], tf::Vec2(86, 57));

    // Just beyond the upper right corner, by less than 50 on each axis.
    const tf::Size cell(666, 164);
    EXPECT_EQ(Cell::meteorStart(cell, 0, 0), tf::Vec2(666, 164));
    EXPECT_EQ(Cell::meteorStart(cell, 149, 51), tf::Vec2(715, 165));
}

}  // namespace
