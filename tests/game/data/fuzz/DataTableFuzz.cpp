// Any text as one of the game's data tables (TF_FUZZ_TABLE names which): written into the asset root, read
// by its manager as start-up reads it, then every query asked over and past its ranges. Whatever the file
// holds, the lists stay within their documented bounds and nothing crashes, hangs or allocates without end.
#include <cstdint>
#include <cstring>
#include <string>

#include "data/GameInitManager.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "frame/AdsViewManager.h"
#include "frame/MultiLanguageName.h"
#include "support/FuzzStage.h"

namespace {

void initTable() {
    GameInitManager* init = GameInitManager::getInstance();
    init->reload();
    const int relives = init->getReviveMAXTimes();
    const int cells = init->getLotteryRewardCount();
    if (relives < 0 || relives > GameInitManager::kMaxReviveTimes) __builtin_trap();
    if (cells < 0 || cells > GameInitManager::kMaxLotteryRewardCount) __builtin_trap();
    if (init->m_reviveDiamondCost.size() != static_cast<size_t>(relives)) __builtin_trap();
    if (init->m_lotteryRewardType.size() != static_cast<size_t>(cells)) __builtin_trap();
    if (init->m_lotteryRewardVal.size() != static_cast<size_t>(cells)) __builtin_trap();
}

void levelTable() {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    for (int level = -1; level <= LevelInfoManager::kLevelCount + 1; ++level) {
        levels->getLevelInfo(level);
        levels->getLevelUpRewardGold(level);
        levels->getXPRewardByScore(level, 1000, 3, 0);
        levels->getCollectedStarsNum(level);
        levels->getCollectedCrownsNum(level);
    }
    for (int i = 0; i < 4; ++i) levels->addLevelXPValue(1 << 20);
    levels->updateLevelByXP();
    levels->getNextLevelTotalXP();
    levels->getNextLevelCurrentXP();
    if (levels->getLevelNum() < 1 || levels->getLevelNum() > LevelInfoManager::kLevelCount) __builtin_trap();
}

void medalTable() {
    MedalsManager* medals = MedalsManager::getInstance();
    const int count = medals->getMedalsCount();
    if (count < 0 || count > MedalsManager::kMaxMedals) __builtin_trap();
    for (int id = -1; id <= MedalsManager::kMaxMedals + 1; ++id) {
        medals->getMedal(id);
        medals->setEnable(id, true);
        medals->setRecieved(id, id % 2 == 0);
    }
    medals->sortByEnable();
    if (count > 1) medals->moveAndSort(count - 1, 0);
    medals->hasMedalToRecieve();
}

void themeTable() {
    ThemeManager* themes = ThemeManager::getInstance();
    if (themes->getThemeVisibleCount() > themes->getThemeCount()) __builtin_trap();
    for (int i = 0; i < themes->getThemeCount(); ++i) {
        ThemeModel* theme = themes->getThemeList()[i];
        if (theme) themes->setCurrentThemeType(theme->getType(), true);
        for (int bg = -1; bg <= 10; ++bg) themes->getThemeBgIndex(bg);
        themes->getThemePressColor();
        themes->getThemeScoreColor();
        themes->getImageBlockBlack();
        themes->getImageBlockLongPressedTop3();
        themes->getImageBlockLongLightSpot2();
    }
}

void levelRewardTable() {
    LevelRewardManager* rewards = LevelRewardManager::getInstance();
    for (int level = -1; level <= LevelInfoManager::kLevelCount + 1; ++level) {
        rewards->getLevelRewordByLevel(level);
        rewards->hasLevelRewardAndNotOpened(level);
    }
    for (LevelRewardModel* reward : rewards->getRewards()) {
        rewards->isOpenable(reward);
        rewards->saveRewardOpened(reward->getID(), true);
        rewards->getLevelReword(reward->getID());
    }
}

void adsTable() {
    AdsViewManager::destroyInstance();
    AdsViewManager* ads = AdsViewManager::getInstance();
    if (ads->getAdsCount() < 0 || ads->getAdsCount() > 3) __builtin_trap();
    if (ads->getAdsCount() > 0 && (!ads->getNextBannerAds() || !ads->getNextFullAds())) __builtin_trap();
    ads->getAdsById("");
    ads->getAdsByName("");
    AdsViewManager::destroyInstance();
}

// The catalogue's rows and the song names: every song is looked up and its record read.
void catalogue() {
    SongManager* songs = SongManager::getInstance();
    const int count = songs->getSongCount();
    if (count < 0 || count > SongManager::kMaxSongs) __builtin_trap();
    for (int place = -1; place <= count; ++place) {
        SongModel* song = songs->getSongAt(place);
        if ((place >= 0 && place < count) != (song != nullptr)) __builtin_trap();
        if (!song) continue;
        if (songs->getSongByID(song->getID()) == nullptr) __builtin_trap();
        if (MultiLanguageName* name = song->getSongLanguage()) {
            for (int language = -1; language <= 23; ++language) name->getNameForLanguage(language);
        }
        song->getScoreNeedForStar(3);
    }
    SongRecordManager* records = SongRecordManager::getInstance();
    for (int place = 0; place < count; ++place) records->getRecord(songs->getSongAt(place)->getID());
    for (int level = 0; level <= 3; ++level) records->getRecordsByLevel(level);
    records->getNextRewardSongs(3);
}

struct Table {
    const char* name;
    const char* file;
    void (*exercise)();
};

const Table kTables[] = {
    {"init", "data/init.json", initTable},
    {"levels", "data/level_list.json", levelTable},
    {"medals", "data/medal_list.json", medalTable},
    {"themes", "data/theme_list.json", themeTable},
    {"level_rewards", "data/level_reward_list.json", levelRewardTable},
    {"ads", "data/ads_list.json", adsTable},
    {"catalogue", "data/song_list.csv", catalogue},
    {"song_names", "data/song_name.csv", catalogue},
};

const Table& table() {
    static const Table* chosen = [] {
        for (const Table& t : kTables)
            if (std::strcmp(t.name, TF_FUZZ_TABLE) == 0) return &t;
        __builtin_trap();
    }();
    return *chosen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tftest::FuzzStage& stage = tftest::FuzzStage::get();
    stage.write(table().file, data, size);
    stage.restart();
    table().exercise();
    stage.finish();
    return 0;
}
