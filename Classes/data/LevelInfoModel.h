// One player level: the experience it needs and the experience rewards at that level.
#pragma once

#include "engine/base/Ref.h"
#include "frame/Property.h"

class LevelInfoModel : public tf::Ref {
  public:
    LevelInfoModel() = default;
    ~LevelInfoModel() override = default;

    TF_PROPERTY(int, LevelIndex, 1)
    TF_PROPERTY(int, UpgradeXP, 0)
    TF_PROPERTY(int, MaxRewardedXP, 0)
    TF_PROPERTY(int, Star1RewardXP, 0)
    TF_PROPERTY(int, Star2RewardXP, 0)
    TF_PROPERTY(int, Star3RewardXP, 0)
    TF_PROPERTY(float, XPRewardPerScore, 0.0f)
};
