// The player's level (1-99) from the total experience stored under "xp_sec".
#pragma once

#include "data/LevelInfoModel.h"

class LevelInfoManager : public tf::Ref {
  public:
    static constexpr int kLevelCount = 99;

    static LevelInfoManager* getInstance();
    static void destroyInstance();
    ~LevelInfoManager() override;

    TF_PROPERTY(int, LevelXP, 0)
    TF_PROPERTY(int, LevelNum, 1)

  public:
    // Adds experience and stores the total; at most one level is gained per call. True when it rose.
    bool addLevelXPValue(int experience);
    // Works the level and the experience within it out again from the total.
    void updateLevelByXP();
    int getNextLevelTotalXP() const;
    int getNextLevelCurrentXP() const;
    int getXPRewardByScore(int level, int score, int starsNow, int starsBefore) const;
    int getLevelUpRewardDiamond(int level) const { return 3; }
    int getLevelUpRewardGold(int level) const;
    int getCollectedStarsNum(int level) const;
    int getCollectedCrownsNum(int level) const;
    int getTotalXP() const { return m_totalXP; }
    LevelInfoModel* getLevelInfo(int level) const;

  private:
    LevelInfoManager() = default;
    void load();
    void reportLevel() const;
    int upgradeXPAt(int level) const;

    LevelInfoModel* m_levels[kLevelCount] = {};
    int m_totalXP = 0;
    int m_levelCurrentXP = 0;
};
