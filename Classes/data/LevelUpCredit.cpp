// The level-up bonus, paid once per level reached.
#include "data/LevelUpCredit.h"

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "engine/base/SaturatingInt.h"
#include "engine/base/Log.h"

bool creditLevelUpStep(int experience, LevelUpCredit& sum) {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    if (!levels->addLevelXPValue(experience)) return false;
    const int level = levels->getLevelNum();
    const int gold = levels->getLevelUpRewardGold(level);
    const int diamonds = levels->getLevelUpRewardDiamond(level);
    GameData* data = GameData::getInstance();
    data->setGoldNum(tf::saturatingAdd(data->getGoldNum(), gold), "GET_SCENE", "LEVEL_UP");
    data->setDiamondNum(tf::saturatingAdd(data->getDiamondNum(), diamonds), "GET_SCENE", "LEVEL_UP");
    ++sum.levels;
    sum.gold += gold;
    sum.diamonds += diamonds;
    return true;
}

LevelUpCredit creditExperience(int experience) {
    LevelUpCredit sum;
    if (!creditLevelUpStep(experience, sum)) return sum;
    // Each further check gains at most one level, and there are only so many levels.
    for (int i = 0; i < LevelInfoManager::kLevelCount; ++i) {
        if (!creditLevelUpStep(0, sum)) return sum;
    }
    TF_LOGW("creditExperience: the level kept rising past the level count");
    return sum;
}
