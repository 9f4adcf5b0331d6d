// One medal: its table entry and whether it is earned and collected.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "frame/Property.h"

enum MEDAL_REWARD_TYPE : int32_t {};

class MedalModel : public tf::Ref {
  public:
    MedalModel() = default;
    ~MedalModel() override = default;

    TF_PROPERTY(int, ID, 0)
    TF_PROPERTY(MEDAL_REWARD_TYPE, RewardType, MEDAL_REWARD_TYPE(0))
    TF_PROPERTY(int, RewardVal, 0)
    TF_STRING_PROPERTY(Icon)
    TF_STRING_PROPERTY(mIconDisabled)
    TF_STRING_PROPERTY(Background)
    TF_STRING_PROPERTY(NameCN)
    TF_STRING_PROPERTY(NameEN)
    TF_STRING_PROPERTY(NameTW)
    TF_STRING_PROPERTY(NamePT)
    TF_STRING_PROPERTY(NameAR)
    TF_STRING_PROPERTY(NameES)
    TF_FLAG(Enable, false)
    TF_FLAG(Recieved, false)
    TF_PROPERTY(int, RewardedDiamond, 0)
    TF_PROPERTY(int, RewardedGold, 0)

  public:
    // The name in that language: Chinese (1), Spanish (5), Portuguese (11), Arabic (12) and traditional
    // Chinese (21) have their own; every other language shows the English name.
    std::string getNameFor(int languageType) const;
    // The name in the current language.
    std::string getName() const;
};
