// The player's stored state: every stored setter writes through to the key-value store at once.
#include "data/GameData.h"

#include <cstdlib>

#include "engine/base/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Clock.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "frame/MultiLanguageManager.h"
#include "frame/StringSplit.h"
#include "frame/ZarnCodec.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {
GameData* s_gameData = nullptr;
constexpr long long kInterstitialGapSeconds = 45;
const char* const kTilePressPlist = "particle/tiles_press.plist";
const char* const kTilePressPicture = "particle/tiles_press.png";

tf::UserDefault* store() { return tf::UserDefault::getInstance(); }

std::string encodeNumberText(const std::string& text) {
    return zarnSaveData(reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<uint32_t>(text.size()));
}
}  // namespace

GameData* GameData::getInstance() {
    if (!s_gameData) {
        s_gameData = new GameData();
        s_gameData->load();
    }
    return s_gameData;
}

void GameData::destroyInstance() { tf::safeRelease(s_gameData); }

GameData::GameData() = default;

GameData::~GameData() {
    tf::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    tf::safeRelease(m_ParticleTilePressFrame);
}

void GameData::initData() {
    m_BlockMoveSpeed = 0.0f;
    m_isCommitting = false;
    m_pendingInterstitialCallback = nullptr;
    load();
}

void GameData::load() {
    tf::UserDefault* s = store();
    m_curLanguageType = MultiLanguageManager::getInstance()->getCurLanguageType();

    m_skinTheme = s->getBoolForKey("noSkinTheme", false);
    m_skinTypeId = s->getStringForKey("skinTypeId", "");
    m_dailyReward = s->getStringForKey("mDailyReward", "");
    m_dailyPreferentialTypeId = s->getStringForKey("dailyPreferentialTypeId", "");
    m_refrenchRewardTime = s->getStringForKey("refrenchRewardTime", "");
    m_avatar = s->getBoolForKey("mAvatar", false);
    m_freeGoods = m_dailyReward.empty() || m_dailyReward[0] == '0';
    m_discountSongId = -1;
    m_discountSongValue = 0;
    m_isWorldBestRecordSynced = false;
    m_battleRank = 0;
    m_GameFailTimes = 1;
    m_LastAdsShowTime = 0;

    m_homePageLv = s->getIntegerForKey("homePageLv", 0);
    m_goldNum = loadIntDataByKey("golds_sec", 0);
    m_diamondNum = loadIntDataByKey("diamonds_sec", 0);
    m_bestRate = s->getFloatForKey("best_rate", 0.0f);
    m_bestTiles = s->getIntegerForKey("best_tiles", 0);
    m_totalTimesSongPlayed = 0;
    m_totalTiles = s->getIntegerForKey("total_tiles", 0);
    m_challengeRankType = s->getIntegerForKey("rank_challenge", 0);
    m_levelRankType = s->getIntegerForKey("rank_level", 0);
    m_isVoiceEnable = s->getBoolForKey("voice_enable", true);
    m_battleTotalTimes = s->getIntegerForKey("battle_itmes", 0);
    m_battleWinTimes = s->getIntegerForKey("battle_win", 0);
    m_battlePoints = s->getIntegerForKey("battle_points", 0);
    m_battlePointsSec = loadIntDataByKey("battle_points_sec", 0);
    m_battleRank = s->getIntegerForKey("battle_rank", 0);
    m_isBattleWinRewarded = s->getBoolForKey("battle_rewarded", false);
    m_isFBInvited = s->getBoolForKey("fb_invited", false);
    m_isFirstSongGuided = s->getBoolForKey("first_song", false);
    m_playSongIndex = s->getStringForKey("play_song_index", "");
    m_isLevelUp = s->getBoolForKey("level_up", false);
    // A consent once given is remembered across starts.
    m_consentDialogAccepted = s->getBoolForKey("consent_dialog", false);
    m_recommendTimes = s->getIntegerForKey("recommend_times", 0);
    m_isBGMBackgroundEnable = s->getBoolForKey("bgm_mp3_enable", false);
    m_isMainSceneLoaded = false;

    const bool firstGameStored = s->getBoolForKey("first_game", true);
    m_isFirstGame = firstGameStored;
    if (!m_isFirstSongGuided &&
        (m_goldNum >= 1 || m_diamondNum >= 1 || m_bestTiles >= 1 || m_totalTimesSongPlayed >= 1 ||
         m_totalTiles >= 1 || m_levelRankType >= 1 || m_challengeRankType >= 1 || m_battleTotalTimes >= 1)) {
        // Progress from before the guided first song existed: the guide counts as done.
        m_isFirstSongGuided = true;
    }
    if (m_isFirstSongGuided && firstGameStored) setIsFirstGame(false);
    m_IsOpenAppFirstTime = m_isFirstSongGuided ? 0.0f : 1.0f;

    m_HomeTabIndex = 0;
    m_GameOverTimes = 0;
    m_isAdsStarted = false;
    m_isVideoAdsStarted = false;
    for (float& offset : m_songListOffsets) offset = kNoScrollOffset;

    m_AutoGame = false;
    m_mIsShowMerryChrismas = false;
    m_isBuyMerryChrismas = s->getBoolForKey("buy_merrychrismas", false);
    m_AbTest = -1;
    m_isPlayLevelGame = s->getBoolForKey("play_level_game", false);
}

void GameData::loadTilePressParticle() {
    auto* files = tf::FileUtils::getInstance();
    m_particleTilePressVM = files->getValueMapFromFile(files->fullPathForFilename(kTilePressPlist));
    tf::Texture2D* texture = tf::TextureCache::getInstance()->addImage(kTilePressPicture);
    if (!texture) {
        TF_LOGW("%s cannot be loaded; tile presses show no particles", kTilePressPicture);
        return;
    }
    tf::SpriteFrame* frame =
        tf::SpriteFrame::createWithTexture(texture, tf::Rect(tf::Vec2(0, 0), texture->getContentSize()));
    tf::safeAssign(m_ParticleTilePressFrame, frame);
}

// Stored values.
void GameData::setRecommendTimes(int value) {
    m_recommendTimes = value;
    setIntegerForKey("recommend_times", value);
}

void GameData::setBestRate(float value) {
    if (value <= m_bestRate) return;
    m_bestRate = value;
    setFloatForKey("best_rate", value);
}

void GameData::setBestTiles(int value) {
    if (value <= m_bestTiles) return;
    m_bestTiles = value;
    setIntegerForKey("best_tiles", value);
}

void GameData::setTotalTiles(int value) {
    if (value <= m_totalTiles) return;
    m_totalTiles = value;
    setIntegerForKey("total_tiles", value);
}

void GameData::setIsVoiceEnable(bool value) {
    m_isVoiceEnable = value;
    setBoolForKey("voice_enable", value);
}

void GameData::setLevelRankType(int value) {
    m_levelRankType = value;
    setIntegerForKey("rank_level", value);
}

void GameData::setChallengeRankType(int value) {
    m_challengeRankType = value;
    setIntegerForKey("rank_challenge", value);
}

void GameData::setBattlePoints(int value) {
    m_battlePoints = value;
    setIntegerForKey("battle_points", value);
}

void GameData::setBattlePointsSec(int value) {
    m_battlePointsSec = value;
    saveDataByKeyValue("battle_points_sec", value);
}

void GameData::setBattleWinTimes(int value) {
    if (value <= m_battleWinTimes) return;
    m_battleWinTimes = value;
    setIntegerForKey("battle_win", value);
}

void GameData::setBattleTotalTimes(int value) {
    if (value <= m_battleTotalTimes) return;
    m_battleTotalTimes = value;
    setIntegerForKey("battle_itmes", value);
}

void GameData::setIsBattleWinRewarded(bool value) {
    m_isBattleWinRewarded = value;
    setBoolForKey("battle_rewarded", value);
}

void GameData::setIsFBInvited(bool value) {
    m_isFBInvited = value;
    setBoolForKey("fb_invited", value);
}

void GameData::setIsFirstSongGuided(bool value) {
    m_isFirstSongGuided = value;
    setBoolForKey("first_song", value);
}

void GameData::setConsentDialogAccepted(bool value) {
    m_consentDialogAccepted = value;
    setBoolForKey("consent_dialog", value);
}

void GameData::setIsBGMBackgroundEnable(bool value) {
    m_isBGMBackgroundEnable = value;
    setBoolForKey("bgm_mp3_enable", value);
}

void GameData::setIsFirstGame(bool value) {
    m_isFirstGame = value;
    setBoolForKey("first_game", value);
    MobileAdsLibrary::getInstance()->setIsFirstOpenGame(value);
}

void GameData::setIsBuyMerryChrismas(bool value) {
    m_isBuyMerryChrismas = value;
    setBoolForKey("buy_merrychrismas", value);
}

void GameData::setIsPlayLevelGame(bool value) {
    m_isPlayLevelGame = value;
    setBoolForKey("play_level_game", value);
}

void GameData::setGoldNum(int count, const std::string& scene, const std::string& reason) {
    setCurrency(m_goldNum, count, scene, reason, "golds_sec", "COIN_GET", "COIN_SPEND");
}

void GameData::setDiamondNum(int count, const std::string& scene, const std::string& reason) {
    setCurrency(m_diamondNum, count, scene, reason, "diamonds_sec", "DIAMOND_GET", "DIAMOND_SPEND");
}

void GameData::setCurrency(int& held, int count, const std::string& scene, const std::string& reason,
                           const char* key, const char* getEvent, const char* spendEvent) {
    if (count < 0) count = 0;
    const long long change = static_cast<long long>(count) - held;
    if (!scene.empty() && !reason.empty()) {
        const bool got = change >= 0;
        FirebaseAnalyticsService::getInstance()->trackEvent3(
            got ? getEvent : spendEvent,
            tf::formatString(got ? "%s;GET_VALUE" : "%s;SPEND_VALUE", scene.c_str()),
            tf::formatString("%s;%lld", reason.c_str(), change));
    }
    held = count;
    saveDataByKeyValue(key, count);
}

void GameData::setBattleRank(int rank, bool keep) {
    setIntegerForKey("battle_rank", rank);
    if (keep) m_battleRank = rank;
}

void GameData::setHomePageLv(int level) {
    m_homePageLv = level < 0 ? 0 : level;
    setIntegerForKey("homePageLv", m_homePageLv);
}

void GameData::setAvatar(bool value) {
    m_avatar = value;
    setBoolForKey("mAvatar", value);
}

void GameData::setSkinTheme(bool value) {
    m_skinTheme = value;
    setBoolForKey("noSkinTheme", value);
}

void GameData::setSkinTypeId(const std::string& value) {
    m_skinTypeId = value;
    setStringForKey("skinTypeId", value);
}

void GameData::setDailyReward(const std::string& value) {
    m_dailyReward = value;
    setStringForKey("mDailyReward", value);
}

void GameData::setDailyPreferentialTypeId(const std::string& value) {
    m_dailyPreferentialTypeId = value;
    setStringForKey("dailyPreferentialTypeId", value);
}

void GameData::setRefrenchRewardTime(const std::string& value) {
    m_refrenchRewardTime = value;
    setStringForKey("refrenchRewardTime", value);
}

void GameData::SyncIsLevelUp(bool value) {
    m_isLevelUp = value;
    setBoolForKey("level_up", value);
}

void GameData::SyncPlayIndexCount(int songId) {
    m_playSongIndex += std::to_string(songId) + ";";
    setStringForKey("play_song_index", m_playSongIndex);
}

int GameData::GetPlayIndexCount() const {
    int count = 0;
    for (const std::string& piece : split(m_playSongIndex, ";")) {
        if (!piece.empty()) ++count;
    }
    return count;
}

// Key-value setters.
void GameData::setBoolForKey(const std::string& key, bool value) { store()->setBoolForKey(key, value); }
void GameData::setIntegerForKey(const std::string& key, int value) { store()->setIntegerForKey(key, value); }
void GameData::setFloatForKey(const std::string& key, float value) { store()->setFloatForKey(key, value); }
void GameData::setDoubleForKey(const std::string& key, double value) { store()->setDoubleForKey(key, value); }
void GameData::setStringForKey(const std::string& key, const std::string& value) {
    store()->setStringForKey(key, value);
}

int GameData::loadIntDataByKey(const std::string& key, int defaultValue) const {
    const std::string stored = store()->getStringForKey(key, encodeNumberText(std::to_string(defaultValue)));
    return tf::leadingInt(zarnParseData(stored));
}

void GameData::saveDataByKeyValue(const std::string& key, int value) {
    setStringForKey(key, encodeNumberText(std::to_string(value)));
}

float GameData::loadFloatDataByKey(const std::string& key, float defaultValue) const {
    const std::string stored =
        store()->getStringForKey(key, encodeNumberText(tf::formatString("%.2f", defaultValue)));
    return static_cast<float>(std::atof(zarnParseData(stored).c_str()));
}

void GameData::saveFloatDataByKeyValue(const std::string& key, float value) {
    setStringForKey(key, encodeNumberText(tf::formatString("%.2f", value)));
}

std::string GameData::loadStringDataByKey(const std::string& key, const std::string& defaultValue) const {
    return zarnParseData(store()->getStringForKey(key, defaultValue));
}

std::vector<std::string> GameData::split(const std::string& text, const std::string& delimiter) const {
    return ::split(text, delimiter);
}

// Interstitial pacing.
void GameData::showInterstitialAd(const std::function<void()>& callback) {
    m_GameFailTimes = tf::saturatingAdd(m_GameFailTimes, 1);
    if (m_isFirstGame) {
        if (callback) callback();
        return;
    }
    const long long now = tf::Clock::getInstance()->epochSeconds();
    const long long since = now - m_LastAdsShowTime;
    if (since >= 0 && since <= kInterstitialGapSeconds) {
        if (callback) callback();
        requestInterstitialAd();
        return;
    }
    if (MobileAdsLibrary::getInstance()->isFullAdLoaded()) {
        m_LastAdsShowTime = now;
        showLoadedInterstitial(callback);
        return;
    }
    if (callback) callback();
    requestInterstitialAd();
}

void GameData::showInterstitialAdForcly(const std::function<void()>& callback) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("ad_inter_shouldshow");
    if (MobileAdsLibrary::getInstance()->isFullAdLoaded()) {
        showLoadedInterstitial(callback);
        return;
    }
    if (callback) callback();
}

void GameData::showLoadedInterstitial(const std::function<void()>& callback) {
    m_GameFailTimes = 0;
    m_pendingInterstitialCallback = callback;
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("ad_inter_shouldshow");
    FullAdsHandler::getInstance()->showFull([this] { onFullAdsCloseCallback(); }, false);
}

void GameData::requestInterstitialAd() { MobileAdsLibrary::getInstance()->requestFullAds(); }

void GameData::setBannterAdsVisible(bool visible) {
    MobileAdsLibrary::getInstance()->setBannerVisible(visible);
}

void GameData::onFullAdsCloseCallback() {
    tf::Director::getInstance()->getScheduler()->schedule(&GameData::onDelayFullAdsColsed, this, 0.1f, false);
    MobileAdsLibrary::getInstance()->fullAdsCallback = nullptr;
}

void GameData::onDelayFullAdsColsed(float /*dt*/) {
    tf::Director::getInstance()->getScheduler()->unschedule(&GameData::onDelayFullAdsColsed, this);
    std::function<void()> callback = std::move(m_pendingInterstitialCallback);
    m_pendingInterstitialCallback = nullptr;
    if (callback) callback();
}
