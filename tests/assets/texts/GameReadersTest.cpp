// The shipped tables read through the game's own readers give the values the files hold.
#include <gtest/gtest.h>

#include <functional>

#include "assets/texts/TableChecks.h"
#include "data/GameInitManager.h"
#include "engine/io/FileUtils.h"

namespace {

const std::string kAssets = TF_ASSETS_DIR;

TEST(GameReaders, InitTableReadsAsWritten) {
    rapidjson::Document doc;
    tables::Problems problems;
    ASSERT_TRUE(tables::parseJson(tables::readText(kAssets + "/data/init.json"), doc, problems));
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(kAssets);
    GameInitManager* g = GameInitManager::getInstance();
    g->reload();

    const std::pair<const char*, std::function<int()>> ints[] = {
        {"gold_for_first_play", [g] { return g->getGoldForFirstPlay(); }},
        {"diamond_for_first_play", [g] { return g->getDiamondForFirstPlay(); }},
        {"diamond_for_ads", [g] { return g->getDiamondForAds(); }},
        {"gold_for_ads", [g] { return g->getGoldForAds(); }},
        {"gold_for_signin_init", [g] { return g->getGoldForSignInInit(); }},
        {"gold_for_signin_acc", [g] { return g->getGoldForSignInACC(); }},
        {"gold_for_signin_max", [g] { return g->getGoldForSignInMAX(); }},
        {"diamond_for_signin_init", [g] { return g->getDiamondForSignInInit(); }},
        {"diamond_for_signin_acc", [g] { return g->getDiamondForSignInACC(); }},
        {"diamond_for_signin_max", [g] { return g->getDiamondForSignInMAX(); }},
        {"revive_downtime_sec", [g] { return g->getReviveDownTimeSec(); }},
        {"revive_max_times", [g] { return g->getReviveMAXTimes(); }},
        {"revive_score_least", [g] { return g->getRevivieScoreLeast(); }},
        {"revive_twice_score_least", [g] { return g->getRevivieTwiceScoreLeast(); }},
        {"lottery_reward_count", [g] { return g->getLotteryRewardCount(); }},
        {"gold_for_win_battle", [g] { return g->getGoldForWinBattle(); }},
        {"gold_for_lose_battle", [g] { return g->getGoldForLoseBattle(); }},
        {"diamond_for_win_battle", [g] { return g->getDiamondForWinBattle(); }},
        {"score_for_win_battle", [g] { return g->getScoreForWinBattle(); }},
    };
    for (const auto& [key, get] : ints) {
        ASSERT_TRUE(doc.HasMember(key)) << key;
        EXPECT_EQ(get(), doc[key].GetInt()) << key;
    }
    EXPECT_EQ(g->getIsSongDataEncrypted(), doc["song_data_encrypt"].GetBool());

    const std::pair<const char*, const std::vector<int>*> lists[] = {
        {"revive_diamond_cost", &g->m_reviveDiamondCost},
        {"lottery_reward_type", &g->m_lotteryRewardType},
        {"lottery_reward_val", &g->m_lotteryRewardVal},
    };
    for (const auto& [key, read] : lists) {
        std::vector<int> written;
        for (const auto& v : doc[key].GetArray()) written.push_back(v.GetInt());
        written.resize(read->size());
        EXPECT_EQ(*read, written) << key;
        EXPECT_FALSE(read->empty()) << key;
    }
    tf::FileUtils::destroyInstance();
}

}  // namespace
