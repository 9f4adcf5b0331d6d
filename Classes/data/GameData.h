// The player's stored state, the run's board values and the pacing of interstitial ads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "frame/Property.h"

namespace tf {
class SpriteFrame;
}

class GameData : public tf::Ref {
  public:
    static constexpr float kNoScrollOffset = 99999.0f;

    static GameData* getInstance();
    // Drops the singleton so the next getInstance loads from the store again (tests, restart checks).
    static void destroyInstance();
    ~GameData() override;

    // Clears the board speed, the commit flag and a pending interstitial callback, then loads again.
    void initData();

    // Run values and stored values with plain accessors (stored setters write through at once).
    TF_PROPERTY(tf::SpriteFrame*, ParticleTilePressFrame, nullptr)
    TF_FLAG(MainSceneLoaded, false)
    TF_PROPERTY(float, BlockMoveSpeed, 0.0f)
    TF_PROPERTY(float, ArcadeTilesSpeed, 0.0f)

  public:
    virtual std::string getPlaySongIndex() const { return m_playSongIndex; }
    virtual void setPlaySongIndex(const std::string& value) { m_playSongIndex = value; }
    virtual bool getIsLevelUp() const { return m_isLevelUp; }
    virtual void setIsLevelUp(bool value) { m_isLevelUp = value; }
    virtual int getRecommendTimes() const { return m_recommendTimes; }
    virtual void setRecommendTimes(int value);
    virtual int getTotalTimesSongPlayed() const { return m_totalTimesSongPlayed; }
    virtual void setTotalTimesSongPlayed(int value) { m_totalTimesSongPlayed = value < 0 ? 0 : value; }
    virtual float getBestRate() const { return m_bestRate; }
    virtual void setBestRate(float value);
    virtual int getBestTiles() const { return m_bestTiles; }
    virtual void setBestTiles(int value);
    virtual int getTotalTiles() const { return m_totalTiles; }
    virtual void setTotalTiles(int value);
    virtual bool getIsVoiceEnable() const { return m_isVoiceEnable; }
    virtual void setIsVoiceEnable(bool value);
    virtual int getLevelRankType() const { return m_levelRankType; }
    virtual void setLevelRankType(int value);
    virtual int getChallengeRankType() const { return m_challengeRankType; }
    virtual void setChallengeRankType(int value);
    TF_PROPERTY(int, GameFailTimes, 1)
    TF_PROPERTY(long long, LastAdsShowTime, 0)

  public:
    virtual int getBattlePoints() const { return m_battlePoints; }
    virtual void setBattlePoints(int value);
    virtual int getBattlePointsSec() const { return m_battlePointsSec; }
    virtual void setBattlePointsSec(int value);
    virtual int getBattleWinTimes() const { return m_battleWinTimes; }
    virtual void setBattleWinTimes(int value);
    virtual int getBattleTotalTimes() const { return m_battleTotalTimes; }
    virtual void setBattleTotalTimes(int value);
    virtual bool getIsBattleWinRewarded() const { return m_isBattleWinRewarded; }
    virtual void setIsBattleWinRewarded(bool value);
    virtual bool getIsFBInvited() const { return m_isFBInvited; }
    virtual void setIsFBInvited(bool value);
    virtual bool getIsFirstSongGuided() const { return m_isFirstSongGuided; }
    virtual void setIsFirstSongGuided(bool value);
    virtual bool getConsentDialogAccepted() const { return m_consentDialogAccepted; }
    virtual void setConsentDialogAccepted(bool value);
    virtual bool getIsBGMBackgroundEnable() const { return m_isBGMBackgroundEnable; }
    virtual void setIsBGMBackgroundEnable(bool value);
    TF_PROPERTY(float, BlockUnitWidth, 0.0f)
    TF_PROPERTY(float, BlockUnitHeight, 0.0f)
    TF_FLAG(WorldBestRecordSynced, false)
    TF_PROPERTY(int, GameOverTimes, 0)
    TF_FLAG(AdsStarted, false)
    TF_FLAG(VideoAdsStarted, false)
    TF_PROPERTY(float, IsOpenAppFirstTime, 1.0f)
    TF_PROPERTY(int, HomeTabIndex, 0)
    TF_PROPERTY(bool, AutoGame, false)

  public:
    virtual bool getIsFirstGame() const { return m_isFirstGame; }
    virtual void setIsFirstGame(bool value);
    virtual bool getIsBuyMerryChrismas() const { return m_isBuyMerryChrismas; }
    virtual void setIsBuyMerryChrismas(bool value);
    TF_PROPERTY(bool, mIsShowMerryChrismas, false)
    TF_PROPERTY(int, AbTest, -1)

  public:
    virtual bool getIsPlayLevelGame() const { return m_isPlayLevelGame; }
    virtual void setIsPlayLevelGame(bool value);

    // Stored values without virtual accessors.
    int getGoldNum() const { return m_goldNum; }
    int getDiamondNum() const { return m_diamondNum; }
    // A negative count becomes 0; with a scene and a reason the change goes to analytics.
    void setGoldNum(int count, const std::string& scene, const std::string& reason);
    void setDiamondNum(int count, const std::string& scene, const std::string& reason);
    int getBattleRank() const { return m_battleRank; }
    // Always stores the rank; the held value changes only when keep is true.
    void setBattleRank(int rank, bool keep);
    int getHomePageLv() const { return m_homePageLv; }
    void setHomePageLv(int level);
    bool getAvatar() const { return m_avatar; }
    void setAvatar(bool value);
    bool getSkinTheme() const { return m_skinTheme; }
    void setSkinTheme(bool value);
    std::string getSkinTypeId() const { return m_skinTypeId; }
    void setSkinTypeId(const std::string& value);
    std::string getDailyReward() const { return m_dailyReward; }
    void setDailyReward(const std::string& value);
    std::string getDailyPreferentialTypeId() const { return m_dailyPreferentialTypeId; }
    void setDailyPreferentialTypeId(const std::string& value);
    std::string getRefrenchRewardTime() const { return m_refrenchRewardTime; }
    void setRefrenchRewardTime(const std::string& value);
    void SyncIsLevelUp(bool value);
    void SyncPlayIndexCount(int songId);
    int GetPlayIndexCount() const;

    // Run-only values.
    int getCurLanguageType() const { return m_curLanguageType; }
    void setCurLanguageType(int value) { m_curLanguageType = value; }
    bool getFreeGoods() const { return m_freeGoods; }
    void setFreeGoods(bool value) { m_freeGoods = value; }
    int getDiscountSongId() const { return m_discountSongId; }
    void setDiscountSongId(int value) { m_discountSongId = value; }
    int getDiscountSongValue() const { return m_discountSongValue; }
    void setDiscountSongValue(int value) { m_discountSongValue = value; }
    tf::ValueMap& getParticleTilePressVM() { return m_particleTilePressVM; }
    // Reads the tile-press particle and its picture; needs the renderer's texture cache.
    void loadTilePressParticle();

    // Song-list scroll offsets by tab; kNoScrollOffset when none is remembered.
    float m_songListOffsets[4] = {kNoScrollOffset, kNoScrollOffset, kNoScrollOffset, kNoScrollOffset};

    // Key-value setters the other managers store through.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Numbers stored as Base64 of their decimal text.
    int loadIntDataByKey(const std::string& key, int defaultValue) const;
    void saveDataByKeyValue(const std::string& key, int value);
    float loadFloatDataByKey(const std::string& key, float defaultValue) const;
    void saveFloatDataByKeyValue(const std::string& key, float value);
    std::string loadStringDataByKey(const std::string& key, const std::string& defaultValue) const;

    // Pieces between delimiters, the empty one after a final delimiter included.
    std::vector<std::string> split(const std::string& text, const std::string& delimiter) const;

    // Interstitial pacing after a game.
    void showInterstitialAd(const std::function<void()>& callback);
    void showInterstitialAdForcly(const std::function<void()>& callback);
    void requestInterstitialAd();
    bool isShowInterstitialAdNow() const { return m_GameFailTimes == 0; }
    void setBannterAdsVisible(bool visible);
    void onFullAdsCloseCallback();
    void onDelayFullAdsColsed(float dt);
    void showLeaderBoard(const std::string& name) {}
    void beginCommit() { m_isCommitting = true; }
    void endCommit() { m_isCommitting = false; }
    bool isCommitting() const { return m_isCommitting; }

  private:
    GameData();
    void load();
    void setCurrency(int& held, int count, const std::string& scene, const std::string& reason,
                     const char* key, const char* getEvent, const char* spendEvent);
    void showLoadedInterstitial(const std::function<void()>& callback);

    int m_goldNum = 0;
    int m_diamondNum = 0;
    int m_battlePointsSec = 0;
    int m_battlePoints = 0;
    int m_battleWinTimes = 0;
    int m_battleTotalTimes = 0;
    bool m_isBattleWinRewarded = false;
    int m_battleRank = 0;
    int m_homePageLv = 0;
    float m_bestRate = 0.0f;
    int m_bestTiles = 0;
    int m_totalTiles = 0;
    bool m_isVoiceEnable = true;
    bool m_isBGMBackgroundEnable = false;
    int m_levelRankType = 0;
    int m_challengeRankType = 0;
    int m_recommendTimes = 0;
    bool m_isLevelUp = false;
    std::string m_playSongIndex;
    bool m_isFirstSongGuided = false;
    bool m_isFirstGame = true;
    bool m_isFBInvited = false;
    bool m_isPlayLevelGame = false;
    bool m_isBuyMerryChrismas = false;
    bool m_avatar = false;
    bool m_skinTheme = false;
    std::string m_skinTypeId;
    std::string m_dailyReward;
    std::string m_dailyPreferentialTypeId;
    std::string m_refrenchRewardTime;
    bool m_consentDialogAccepted = false;
    int m_totalTimesSongPlayed = 0;

    int m_curLanguageType = 0;
    bool m_freeGoods = true;
    int m_discountSongId = -1;
    int m_discountSongValue = 0;
    tf::ValueMap m_particleTilePressVM;
    bool m_isCommitting = false;
    std::function<void()> m_pendingInterstitialCallback;
};
