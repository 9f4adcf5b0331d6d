// The reward cells' look and tap rules.
#include "level/RewardCellRules.h"

RewardCellStage rewardCellStage(int playerLevel, int songLevel, int levelStars, bool unlocked) {
    if (playerLevel < songLevel) return RewardCellStage::BelowLevel;
    if (levelStars <= 6) return RewardCellStage::Collecting;
    return unlocked ? RewardCellStage::Unlocked : RewardCellStage::VideoUnlock;
}

bool rewardCellRunsItsVideo(int playerLevel, int songLevel, int levelStars, int starsNeeded, bool unlocked) {
    return playerLevel > songLevel && levelStars >= starsNeeded && !unlocked;
}

RewardCellTap rewardCellTap(int playerLevel, int songLevel, int levelStars, int starsNeeded, bool unlocked,
                            bool networkConnected, bool videoLoaded) {
    if (!rewardCellRunsItsVideo(playerLevel, songLevel, levelStars, starsNeeded, unlocked))
        return RewardCellTap::Owner;
    if (!networkConnected) return RewardCellTap::NoNetwork;
    return videoLoaded ? RewardCellTap::Video : RewardCellTap::AlertThenVideo;
}
