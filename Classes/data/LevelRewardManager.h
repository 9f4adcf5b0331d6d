// The level gifts of "data/level_reward_list.json" and their opened state under "lv_red".
#pragma once

#include <vector>

#include "data/LevelRewardModel.h"

class LevelRewardManager : public tf::Ref {
  public:
    static LevelRewardManager* getInstance();
    static void destroyInstance();
    ~LevelRewardManager() override;

    LevelRewardModel* getLevelReword(int id) const;
    LevelRewardModel* getLevelRewordByLevel(int level) const;
    // Stores the whole list again when the gift's state changes.
    void saveRewardOpened(int id, bool opened);
    bool hasLevelRewardAndNotOpened(int level) const;
    // Reached its level and collected the stars it needs.
    bool isOpenable(const LevelRewardModel* reward) const;
    const std::vector<LevelRewardModel*>& getRewards() const { return m_rewards; }

    TF_PROPERTY(int, RewardCount, 0)

  private:
    LevelRewardManager() = default;
    void load();
    std::vector<LevelRewardModel*> m_rewards;
};
