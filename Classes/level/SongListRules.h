// The song list's decisions as plain functions of what the page knows: what a play or unlock request on a
// song does, and where a rebuilt list scrolls to.
#pragma once

#include <string>
#include <vector>

#include "data/SongModel.h"

// What a play or unlock request leads to.
enum class SongUnlockAction {
    Nothing,
    // Start it as it is ("normal").
    Play,
    // Run the rewarded video that unlocks and starts it (scene text in videoScene).
    Video,
    // Take the price and start it.
    PayGold,
    PayDiamonds,
    // Too little: open the purchase dialog of that currency and alert (alertKey); nothing is spent.
    ShortOfGold,
    ShortOfDiamonds,
};

struct SongUnlockRequest {
    int songId = 0;
    SONG_UNLOCK_TYPE unlockType = SONG_UNLOCK_FREE;
    int unlockVal = 0;
    // SongRecordModel::isAvailableForPlay and the unlocked flag.
    bool playable = false;
    bool unlocked = false;
    // 1 from a video button or a plain select, 0 from a gold or diamond button.
    int payMode = 0;
    int gold = 0;
    int diamonds = 0;
    // The shop's discounted song of the day (-1 none) and its price.
    int discountSongId = -1;
    int discountSongValue = 0;
};

struct SongUnlockDecision {
    SongUnlockAction action = SongUnlockAction::Nothing;
    // What is charged when paying (the unlock value or the day's discount price).
    int price = 0;
    // The video flow's scene text ("LEVEL_VIDEO_SONG" / "LEVEL_REWARD_SONG").
    std::string videoScene;
    // The start's from type for Play, PayGold and PayDiamonds ("normal", "coin", "diamond").
    std::string fromType;
    // "no_enough_gold" / "no_enough_diamond" for the short outcomes.
    std::string alertKey;
};

SongUnlockDecision decideSongUnlock(const SongUnlockRequest& request);

// "level" for a song whose catalogue unlock type is a level song, else "song".
std::string songStartScene(SONG_UNLOCK_TYPE catalogueType);

// One level group of the list as the scroll rule needs it.
struct SongListGroupSpan {
    int level = 0;
    float height = 0.0f;
};

// Where the list of a tab scrolls after it is rebuilt (a vertical content offset of the table).
// remembered: the tab's remembered vertical offset (at or above 99999 when none); viewHeight, contentHeight:
// the table's view and content heights after the reload; groups: the level groups shown on tab 0, in
// level order, empty levels left out. The level tab with nothing remembered brings the first group at or
// above the player's level to the top (the last group when the player is past them all).
float songListScrollOffset(float remembered, float viewHeight, float contentHeight, int tab, int playerLevel,
                           const std::vector<SongListGroupSpan>& groups);
