// The level-up bonus: every level the player's experience reaches is paid its gold and diamonds exactly
// once, at the moment it is reached. Every screen that adds experience goes through here, so no path can
// announce a bonus it does not pay, or pay one twice.
#pragma once

struct LevelUpCredit {
    // Levels gained, and the gold and diamonds credited for them together.
    int levels = 0;
    int gold = 0;
    int diamonds = 0;
    bool rose() const { return levels > 0; }
};

// One check: adds the experience (LevelInfoManager::addLevelXPValue, which gains at most one level); when
// the level rose, credits that level's getLevelUpRewardGold / getLevelUpRewardDiamond through GameData
// (scene "GET_SCENE", reason "LEVEL_UP") and adds them to sum. True when the level rose.
bool creditLevelUpStep(int experience, LevelUpCredit& sum);

// Adds the experience, then keeps checking with no further experience while the level still rises, so a
// gain that crosses several levels credits each of them. Posts nothing: the caller announces the sums
// where its screen stays (the top bar rewrites its totals from GameData on any change notice).
LevelUpCredit creditExperience(int experience);
