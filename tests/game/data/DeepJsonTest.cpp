// Every reader of the game's JSON files refuses a file nested past the bound, with a log line, and carries
// on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SongFixture.h"
#include "data/CMSongConverter.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SongModel.h"
#include "data/ThemeManager.h"
#include "engine/base/JsonText.h"
#include "frame/AdsViewManager.h"
#include "frame/MultiLanguageManager.h"
#include "support/LogCapture.h"

namespace {

// Two million open brackets overflowed the stack of the recursive parser.
std::string bracketFlood() { return std::string(2000000, '['); }
// A well-formed document one level deeper than the bound, inside an object as the readers expect.
std::string oneTooDeep() {
    return "{\"a\":" + std::string(tf::kMaxJsonDepth, '[') + std::string(tf::kMaxJsonDepth, ']') + "}";
}

TEST(DeepJson, EveryReaderRefusesTheFile) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(tftest::SongAssets&)> read;
    };
    const Case cases[] = {
        {"economy constants", "data/init.json",
         [](tftest::SongAssets&) { GameInitManager::getInstance()->reload(); }},
        {"song file", "song/five.json",
         [](tftest::SongAssets& assets) {
             assets.write("data/song_list.csv", std::string(tftest::kCatalogueHeader) +
                                                    tftest::catalogueRow(1, 5, "five.json", "120"));
             SongManager* songs = assets.manager();
             songs->loadSong(5);
             SongModel* song = songs->getSong();
             EXPECT_TRUE(!song || !song->getIsSongLoaded());
         }},
        {"song list data", "data/song_list.data",
         [](tftest::SongAssets& assets) { assets.manager()->sortByTilesSpeed(0); }},
        {"levels", "data/level_list.json",
         [](tftest::SongAssets&) {
             LevelInfoManager::destroyInstance();
             LevelInfoManager::getInstance();
             LevelInfoManager::destroyInstance();
         }},
        {"level gifts", "data/level_reward_list.json",
         [](tftest::SongAssets&) {
             LevelRewardManager::destroyInstance();
             LevelRewardManager::getInstance();
             LevelRewardManager::destroyInstance();
         }},
        {"medals", "data/medal_list.json",
         [](tftest::SongAssets&) {
             MedalsManager::destroyInstance();
             MedalsManager::getInstance();
             MedalsManager::destroyInstance();
         }},
        {"themes", "data/theme_list.json",
         [](tftest::SongAssets&) {
             ThemeManager::destroyInstance();
             ThemeManager::getInstance();
             ThemeManager::destroyInstance();
         }},
        {"house ads", "data/ads_list.json",
         [](tftest::SongAssets&) {
             AdsViewManager::destroyInstance();
             AdsViewManager::getInstance();
             AdsViewManager::destroyInstance();
         }},
        {"converter input", "legacy.json",
         [](tftest::SongAssets& assets) {
             CMSongConverter::getInstance()->convert("legacy.json", assets.writable() + "converted.json");
         }},
    };
    for (const std::string& text : {bracketFlood(), oneTooDeep()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (text.size() > 1000 ? ", bracket flood" : ", one too deep"));
            tftest::SongAssets assets;
            assets.write(c.file, text);
            tf::testing_support::LogCapture log;
            c.read(assets);
            EXPECT_TRUE(log.contains("nested deeper than 64 levels")) << c.file;
        }
    }
    GameInitManager::getInstance()->reload();
}

TEST(DeepJson, LanguageListRefused) {
    tf::testing_support::LogCapture log;
    const std::string deep = "[" + std::string(100, '{') + std::string(100, '}') + "]";
    EXPECT_EQ(MultiLanguageManager::getInstance()->parseLanguageList(deep), 0);
    EXPECT_TRUE(log.contains("nested deeper"));
}

}  // namespace
