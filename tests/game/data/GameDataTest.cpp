// The player's stored state: currency events, defaults, the migration of old progress, encoded numbers
// and the setters that only ever raise.
#include "PlayerFixture.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "frame/ZarnCodec.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"

namespace {

using tftest::PlayerData;

std::string base64Of(const std::string& text) {
    return zarnSaveData(reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<uint32_t>(text.size()));
}

TEST_F(PlayerData, CurrencyChangesGoToAnalyticsOnlyWithSceneAndReason) {
    const struct {
        bool gold;
        int held;
        int count;
        const char* scene;
        const char* reason;
        int expected;
        const char* event;  // null: no event
    } cases[] = {
        {true, 20, -5, "shop", "buy", 0,
         "FirebaseAnalyticsLibrary.trackEvent3(COIN_SPEND,shop;SPEND_VALUE,buy;-20)"},
        {true, 100, 120, "", "win", 120, nullptr},
        {true, 100, 150, "game", "", 150, nullptr},
        {false, 7, 7, "home", "sign", 7,
         "FirebaseAnalyticsLibrary.trackEvent3(DIAMOND_GET,home;GET_VALUE,sign;0)"},
        {false, 10, 4, "shop", "skin", 4,
         "FirebaseAnalyticsLibrary.trackEvent3(DIAMOND_SPEND,shop;SPEND_VALUE,skin;-6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event ? c.event : c.scene);
        GameData* data = GameData::getInstance();
        if (c.gold) {
            data->setGoldNum(c.held, "", "");
        } else {
            data->setDiamondNum(c.held, "", "");
        }
        m_host.calls.clear();
        if (c.gold) {
            data->setGoldNum(c.count, c.scene, c.reason);
        } else {
            data->setDiamondNum(c.count, c.scene, c.reason);
        }
        EXPECT_EQ(c.gold ? data->getGoldNum() : data->getDiamondNum(), c.expected);
        EXPECT_EQ(store()->getStringForKey(c.gold ? "golds_sec" : "diamonds_sec"),
                  base64Of(std::to_string(c.expected)));
        const auto events = m_host.recordsOf("trackEvent3");
        if (c.event) {
            EXPECT_EQ(events, std::vector<std::string>{c.event});
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(PlayerData, AFreshInstallStartsAsTheGuideExpects) {
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getGoldNum(), 0);
    EXPECT_EQ(data->getDiamondNum(), 0);
    EXPECT_TRUE(data->getIsVoiceEnable());
    EXPECT_FALSE(data->getIsBGMBackgroundEnable());
    EXPECT_TRUE(data->getIsFirstGame());
    EXPECT_FALSE(data->getIsFirstSongGuided());
    EXPECT_FLOAT_EQ(data->getIsOpenAppFirstTime(), 1.0f);
    EXPECT_EQ(data->getGameFailTimes(), 1);
    EXPECT_EQ(data->getAbTest(), -1);
    EXPECT_TRUE(data->getFreeGoods());
    for (float offset : data->m_songListOffsets) EXPECT_FLOAT_EQ(offset, GameData::kNoScrollOffset);
}

TEST_F(PlayerData, ProgressFromBeforeTheGuideCountsTheGuideAsDone) {
    store()->setStringForKey("golds_sec", base64Of("250"));
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getGoldNum(), 250);
    EXPECT_TRUE(data->getIsFirstSongGuided());
    EXPECT_FALSE(store()->getBoolForKey("first_song", false)) << "the guide flag is set in memory only";
    EXPECT_FALSE(store()->getBoolForKey("first_game", true));
    EXPECT_FLOAT_EQ(data->getIsOpenAppFirstTime(), 0.0f);
    EXPECT_EQ(m_host.recordsOf("setIsFirstOpenGame"),
              std::vector<std::string>{"AdmobLibrary.setIsFirstOpenGame(false)"});
}

TEST_F(PlayerData, RaiseOnlySettersKeepTheBest) {
    GameData* data = GameData::getInstance();
    data->setBestTiles(50);
    data->setBestTiles(40);
    EXPECT_EQ(data->getBestTiles(), 50);
    EXPECT_EQ(store()->getIntegerForKey("best_tiles"), 50);
    data->setBattleRank(12, false);
    EXPECT_EQ(data->getBattleRank(), 0);
    EXPECT_EQ(store()->getIntegerForKey("battle_rank"), 12);
    data->setHomePageLv(-3);
    EXPECT_EQ(data->getHomePageLv(), 0);
    data->setTotalTimesSongPlayed(-1);
    EXPECT_EQ(data->getTotalTimesSongPlayed(), 0);
    for (int id : {5, 5, 9}) data->SyncPlayIndexCount(id);
    EXPECT_EQ(store()->getStringForKey("play_song_index"), "5;5;9;");
    EXPECT_EQ(data->GetPlayIndexCount(), 3);
    EXPECT_EQ(data->split("12;3;", ";"), (std::vector<std::string>{"12", "3", ""}));
}

TEST_F(PlayerData, EncodedNumbersAndTheConsentSurviveARestart) {
    GameData* data = GameData::getInstance();
    data->saveDataByKeyValue("xp_sec", 1234);
    data->saveFloatDataByKeyValue("ratio", 2.5f);
    data->setConsentDialogAccepted(true);
    data->setGoldNum(77, "", "");
    restart();
    data = GameData::getInstance();
    EXPECT_EQ(data->loadIntDataByKey("xp_sec", 0), 1234);
    EXPECT_FLOAT_EQ(data->loadFloatDataByKey("ratio", 0.0f), 2.5f);
    EXPECT_EQ(data->loadIntDataByKey("missing", 42), 42);
    EXPECT_EQ(data->getGoldNum(), 77);
    EXPECT_TRUE(data->getConsentDialogAccepted());
    store()->setStringForKey("golds_sec", "not base64 digits");
    restart();
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 0);
}

TEST_F(PlayerData, InterstitialsAfterAGameArePacedByTheClock) {
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    harness.step();
    GameData* data = GameData::getInstance();
    const long long start = m_clock.epochSeconds();
    int ran = 0;
    auto afterAd = [&ran] { ++ran; };

    data->showInterstitialAd(afterAd);
    EXPECT_EQ(ran, 1) << "no game has ended yet on this install";
    EXPECT_TRUE(m_host.recordsOf("requestFullAds").empty());

    data->setIsFirstGame(false);
    data->setLastAdsShowTime(start - 30);
    data->showInterstitialAd(afterAd);
    EXPECT_EQ(ran, 2) << "too soon after the last one";
    EXPECT_EQ(m_host.recordsOf("requestFullAds").size(), 1u);

    data->setLastAdsShowTime(start - 46);
    data->showInterstitialAd(afterAd);
    EXPECT_EQ(ran, 3) << "none loaded";

    m_host.answer("cn/quillbay/toolkit/AdmobLibrary", "isFullAdLoaded", tf::JniValue::ofBool(true));
    data->setLastAdsShowTime(start - 46);
    data->showInterstitialAd(afterAd);
    EXPECT_EQ(ran, 3) << "the ad is on screen";
    EXPECT_TRUE(data->isShowInterstitialAdNow());
    EXPECT_EQ(data->getLastAdsShowTime(), start);
    EXPECT_EQ(m_host.recordsOf("trackEventByName"),
              std::vector<std::string>{"ThinkingAnalyticsLibrary.trackEventByName(ad_inter_shouldshow)"});
    harness.step();
    MobileAdsLibrary::getInstance()->onFullAdClosed();
    harness.step(3);
    EXPECT_EQ(ran, 3) << "the caller's step waits a tenth of a second after the close";
    harness.stepSeconds(0.2f);
    EXPECT_EQ(ran, 4);
    harness.stepSeconds(6.0f);
    EXPECT_EQ(ran, 4) << "once only";
    FullAdsHandler::getInstance()->cleanFullCallbacks();
}

// Every stored setter writes the key that loading reads back, and the values of one run start over.
TEST_F(PlayerData, StoredValuesComeBackAfterARestartAndRunValuesStartOver) {
    GameData* data = GameData::getInstance();
    data->setRecommendTimes(4);
    data->setIsVoiceEnable(false);
    data->setIsBGMBackgroundEnable(true);
    data->setLevelRankType(2);
    data->setChallengeRankType(3);
    data->setBattlePoints(40);
    data->setBattlePointsSec(41);
    data->setBattleWinTimes(5);
    data->setBattleTotalTimes(9);
    data->setIsBattleWinRewarded(true);
    data->setIsFBInvited(true);
    data->setIsFirstSongGuided(true);
    data->setIsBuyMerryChrismas(true);
    data->setIsPlayLevelGame(true);
    data->setBestRate(1.5f);
    data->setBestTiles(70);
    data->setTotalTiles(300);
    data->setHomePageLv(6);
    data->setBattleRank(12, true);
    data->setAvatar(true);
    data->setSkinTheme(true);
    data->setSkinTypeId("1_2_3");
    data->setDailyReward("1_0_0");
    data->setDailyPreferentialTypeId("1_2_3_4_5");
    data->setRefrenchRewardTime("2026_6_15");
    data->SyncIsLevelUp(true);
    data->SyncPlayIndexCount(7);
    data->setIsLevelUp(false);  // memory only: the stored flag stays
    data->setBlockMoveSpeed(3.0f);
    data->setGameOverTimes(2);
    data->setHomeTabIndex(1);
    data->setAbTest(1);
    data->setTotalTimesSongPlayed(3);
    data->setDiscountSongId(8);
    restart();

    data = GameData::getInstance();
    EXPECT_EQ(data->getRecommendTimes(), 4);
    EXPECT_FALSE(data->getIsVoiceEnable());
    EXPECT_TRUE(data->getIsBGMBackgroundEnable());
    EXPECT_EQ(data->getLevelRankType(), 2);
    EXPECT_EQ(data->getChallengeRankType(), 3);
    EXPECT_EQ(data->getBattlePoints(), 40);
    EXPECT_EQ(data->getBattlePointsSec(), 41);
    EXPECT_EQ(store()->getStringForKey("battle_points_sec"), base64Of("41"));
    EXPECT_EQ(data->getBattleWinTimes(), 5);
    EXPECT_EQ(data->getBattleTotalTimes(), 9);
    EXPECT_TRUE(data->getIsBattleWinRewarded());
    EXPECT_TRUE(data->getIsFBInvited());
    EXPECT_TRUE(data->getIsFirstSongGuided());
    EXPECT_FALSE(data->getIsFirstGame()) << "the guide was played";
    EXPECT_TRUE(data->getIsBuyMerryChrismas());
    EXPECT_TRUE(data->getIsPlayLevelGame());
    EXPECT_FLOAT_EQ(data->getBestRate(), 1.5f);
    EXPECT_EQ(data->getBestTiles(), 70);
    EXPECT_EQ(data->getTotalTiles(), 300);
    EXPECT_EQ(data->getHomePageLv(), 6);
    EXPECT_EQ(data->getBattleRank(), 12);
    EXPECT_TRUE(data->getAvatar());
    EXPECT_TRUE(data->getSkinTheme());
    EXPECT_EQ(data->getSkinTypeId(), "1_2_3");
    EXPECT_EQ(data->getDailyReward(), "1_0_0");
    EXPECT_FALSE(data->getFreeGoods()) << "today's free good was taken";
    EXPECT_EQ(data->getDailyPreferentialTypeId(), "1_2_3_4_5");
    EXPECT_EQ(data->getRefrenchRewardTime(), "2026_6_15");
    EXPECT_TRUE(data->getIsLevelUp());
    EXPECT_EQ(data->getPlaySongIndex(), "7;");

    EXPECT_FLOAT_EQ(data->getBlockMoveSpeed(), 0.0f);
    EXPECT_EQ(data->getGameOverTimes(), 0);
    EXPECT_EQ(data->getHomeTabIndex(), 0);
    EXPECT_EQ(data->getAbTest(), -1);
    EXPECT_EQ(data->getTotalTimesSongPlayed(), 0);
    EXPECT_EQ(data->getDiscountSongId(), -1);
    EXPECT_FLOAT_EQ(data->getIsOpenAppFirstTime(), 0.0f);
}

// A forced interstitial does not move the pacing clock and runs the caller's step at once when none is
// loaded; reloading the data while one is on screen drops the caller's step without running it.
TEST_F(PlayerData, AForcedInterstitialAndAReloadWhileOneIsOnScreen) {
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    harness.step();
    GameData* data = GameData::getInstance();
    const long long start = m_clock.epochSeconds();
    int ran = 0;
    auto afterAd = [&ran] { ++ran; };

    data->showInterstitialAdForcly(afterAd);
    EXPECT_EQ(ran, 1) << "none loaded";
    EXPECT_TRUE(m_host.recordsOf("requestFullAds").empty());
    EXPECT_EQ(m_host.recordsOf("trackEventByName").size(), 1u);

    m_host.answer("cn/quillbay/toolkit/AdmobLibrary", "isFullAdLoaded", tf::JniValue::ofBool(true));
    data->setLastAdsShowTime(start - 10);
    data->showInterstitialAdForcly(afterAd);
    EXPECT_EQ(ran, 1) << "the ad is on screen";
    EXPECT_TRUE(data->isShowInterstitialAdNow());
    EXPECT_EQ(data->getLastAdsShowTime(), start - 10);

    data->setBlockMoveSpeed(4.0f);
    data->initData();
    EXPECT_FLOAT_EQ(data->getBlockMoveSpeed(), 0.0f);
    EXPECT_EQ(data->getGameFailTimes(), 1);
    harness.step();
    MobileAdsLibrary::getInstance()->onFullAdClosed();
    harness.stepSeconds(0.5f);
    EXPECT_EQ(ran, 1) << "the dropped step never runs";
    FullAdsHandler::getInstance()->cleanFullCallbacks();
}

}  // namespace
