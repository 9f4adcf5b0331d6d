// One level gift: the level whose row shows it, the stars it needs and whether it was opened.
#pragma once

#include "data/BaseDataModel.h"

enum LEVEL_REWARD_NEED_TYPE : int { LEVEL_REWARD_NEED_STARS = 0 };

class LevelRewardModel : public BaseDataModel {
  public:
    LevelRewardModel() { m_ModelType = DATA_MODEL_LEVEL_REWARD; }
    ~LevelRewardModel() override = default;

    TF_PROPERTY(int, ID, 0)
    TF_PROPERTY(int, Level, 0)
    TF_FLAG(Opened, false)
    TF_PROPERTY(int, NeedStarNum, 0)
    TF_PROPERTY(LEVEL_REWARD_NEED_TYPE, NeedType, LEVEL_REWARD_NEED_STARS)
};
