// The next level at a glance: the experience collected towards it, the gold and diamonds it will give and
// the songs it will open. The top bar's level badge opens it.
#pragma once

#include <vector>

#include "frame/BaseDialog.h"

class SongRecordModel;

class LevelInfoDialog : public NinePNGBaseDialog {
  public:
    // The songs and rewards of the level after the player's.
    LevelInfoDialog();
    ~LevelInfoDialog() override;

    bool init() override;
    void initView() override;

    // The experience bar's fill: 100 x current / total in whole per cent, 0 when the total is below 1.
    static int experiencePercent(int current, int total);

    const std::vector<SongRecordModel*>& getSongs() const { return m_songs; }
    int getRewardGold() const { return m_rewardGold; }
    int getRewardDiamond() const { return m_rewardDiamond; }

  protected:
    std::vector<SongRecordModel*> m_songs;
    int m_rewardGold = 0;
    int m_rewardDiamond = 0;
};
