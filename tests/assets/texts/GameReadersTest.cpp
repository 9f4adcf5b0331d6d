// The shipped tables read through the game's own readers give the values the files hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "assets/texts/TableChecks.h"
#include "data/GCCsvHelper.h"
#include "data/GameInitManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/TextureCache.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"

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

// A gift on a level without level songs could never be opened and would keep the song tab's dot lit; a
// gift needing more stars than the level's songs can give (three each) could never be earned.
TEST(GameReaders, LevelGiftsSitOnLevelsTheirStarsCanBeEarnedIn) {
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(kAssets);
    GCCsvHelper catalogue;
    ASSERT_TRUE(catalogue.openAndResolveFile("data/song_list.csv"));
    std::map<int, int> levelSongs;  // level -> songs of unlock type 4 opened by it
    for (unsigned row = 1; row < catalogue.getRowCount(); ++row) {
        if (catalogue.getData(row, 3) == "4") ++levelSongs[std::atoi(catalogue.getData(row, 4).c_str())];
    }
    rapidjson::Document gifts;
    tables::Problems problems;
    ASSERT_TRUE(
        tables::parseJson(tables::readText(kAssets + "/data/level_reward_list.json"), gifts, problems));
    for (const auto& gift : gifts.GetArray()) {
        const int level = gift["lv"].GetInt();
        EXPECT_GT(levelSongs[level], 0) << "a gift on level " << level << ", which has no level songs";
        EXPECT_LE(gift["need_val"].GetInt(), 3 * levelSongs[level]) << "the gift of level " << level;
    }
    tf::FileUtils::destroyInstance();
}

// The language list through the language manager, then each offered language's table through the string
// table the screens read: every key gives its own text, none falls back to the key or to another language.
TEST(GameReaders, EveryOfferedLanguageLoadsItsWholeTable) {
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(kAssets);
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::UserDefault::destroyInstance();
    tf::DeviceLanguage::setOverride("en_US");
    CSingleton<CStrinCfg>::destroyInstance();
    CStrinCfg::setStringFile("language/chinese/strMap.xml");
    MultiLanguageManager* manager = MultiLanguageManager::getInstance();
    manager->reset();
    manager->init("data/language_support.json");

    rapidjson::Document list;
    tables::Problems problems;
    ASSERT_TRUE(tables::parseJson(tables::readText(kAssets + "/data/language_support.json"), list, problems));
    const auto folders = tables::typeNames(list);
    ASSERT_EQ(manager->getSupportLanguageCount(), static_cast<int>(folders.size()));
    const auto english = tables::readStringTable(tables::readText(kAssets + "/language/english/strMap.xml"));

    for (size_t i = 0; i < folders.size(); ++i) {
        const auto& entry = manager->getDisplayNameList()[i];
        ASSERT_TRUE(entry.enabled) << folders[i];
        ASSERT_EQ(MultiLanguageManager::toString(entry.value), folders[i])
            << "the list entry reads as another language";
        // A fresh table starts from the Chinese file, as at start-up, so a key missing from this language
        // would show through as Chinese text.
        CSingleton<CStrinCfg>::destroyInstance();
        CStrinCfg::setStringFile("language/chinese/strMap.xml");
        manager->loadLanguage(entry.value, false);
        EXPECT_EQ(manager->getCurLanguageString(), folders[i]);
        const auto own =
            tables::readStringTable(tables::readText(kAssets + "/language/" + folders[i] + "/strMap.xml"));
        for (const auto& [key, text] : english.items) {
            auto it = own.items.find(key);
            ASSERT_NE(it, own.items.end()) << folders[i] << " lacks " << key;
            EXPECT_EQ(getLocalString(key), it->second) << folders[i] << ": " << key;
        }
    }
    CSingleton<CStrinCfg>::destroyInstance();
    CStrinCfg::setStringFile("language/chinese/strMap.xml");
    manager->reset();
    tf::DeviceLanguage::setOverride("");
    tf::UserDefault::destroyInstance();
    // The atlases of the languages decode in the background through the file access: the loader's thread
    // is stopped before the file access goes.
    tf::TextureCache::destroyInstance();
    tf::FileUtils::destroyInstance();
}

}  // namespace
