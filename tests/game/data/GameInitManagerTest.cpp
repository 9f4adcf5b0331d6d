// Reading the economy constants.
#include <gtest/gtest.h>

#include "data/GameInitManager.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"

namespace {

TEST(GameInitManager, ReadsOnlyWhatTheFileHolds) {
    struct Case {
        const char* name;
        const char* json;  // null: no file
        bool songDataEncrypted;
        int goldForAds;
        std::vector<int> reviveCosts;
    };
    const Case cases[] = {
        {"no file", nullptr, false, 0, {}},
        {"only the literal true sets a flag", "{\"song_data_encrypt\":1}", false, 0, {}},
        {"one key", "{\"gold_for_ads\":30,\"song_data_encrypt\":true}", true, 30, {}},
        {"cost list cut to the relive count",
         "{\"revive_max_times\":2,\"revive_diamond_cost\":[5,10,20]}",
         false,
         0,
         {5, 10}},
        {"short cost list is zero-filled",
         "{\"revive_max_times\":3,\"revive_diamond_cost\":[5]}",
         false,
         0,
         {5, 0, 0}},
        {"negative count gives an empty list",
         "{\"revive_max_times\":-4,\"revive_diamond_cost\":[5]}",
         false,
         0,
         {}},
        {"wrong types read as 0",
         "{\"gold_for_ads\":\"30\",\"revive_max_times\":1,\"revive_diamond_cost\":[\"x\"]}",
         false,
         0,
         {0}},
        {"not an object", "[1]", false, 0, {}},
        {"relive count past its limit is cut to it", "{\"revive_max_times\":2147483647}", false, 0,
         std::vector<int>(GameInitManager::kMaxReviveTimes, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tftest::TempAssets assets;
        if (c.json) assets.write("data/init.json", c.json);
        GameInitManager* g = GameInitManager::getInstance();
        g->reload();
        EXPECT_EQ(g->getIsSongDataEncrypted(), c.songDataEncrypted);
        EXPECT_EQ(g->getGoldForAds(), c.goldForAds);
        EXPECT_EQ(g->m_reviveDiamondCost, c.reviveCosts);
        EXPECT_EQ(g->getDiamondForAds(), 0);
    }
}

TEST(GameInitManager, LotteryListsFollowTheirCount) {
    tftest::TempAssets assets;
    assets.write(
        "data/init.json",
        "{\"lottery_reward_count\":3,\"lottery_reward_type\":[1,2,3,4],\"lottery_reward_val\":[10,20]}");
    GameInitManager* g = GameInitManager::getInstance();
    g->reload();
    EXPECT_EQ(g->m_lotteryRewardType, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g->m_lotteryRewardVal, (std::vector<int>{10, 20, 0}));
}

TEST(GameInitManager, HugeCountsStopAtTheirLimitWithALogLine) {
    tftest::TempAssets assets;
    assets.write(
        "data/init.json",
        "{\"lottery_reward_count\":2147483647,\"lottery_reward_type\":[1,2],\"revive_max_times\":101}");
    tf::testing_support::LogCapture log;
    GameInitManager* g = GameInitManager::getInstance();
    g->reload();
    EXPECT_EQ(g->getLotteryRewardCount(), GameInitManager::kMaxLotteryRewardCount);
    ASSERT_EQ(g->m_lotteryRewardType.size(), static_cast<size_t>(GameInitManager::kMaxLotteryRewardCount));
    EXPECT_EQ(g->m_lotteryRewardType[1], 2);
    EXPECT_EQ(g->getReviveMAXTimes(), GameInitManager::kMaxReviveTimes);
    EXPECT_TRUE(log.contains("\"lottery_reward_count\" is 2147483647, more than the limit of 100"));
    EXPECT_TRUE(log.contains("\"revive_max_times\" is 101"));
    assets.write("data/init.json", "{}");
    g->reload();
}

}  // namespace
