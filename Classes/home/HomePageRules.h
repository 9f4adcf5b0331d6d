// The decisions of the home scenery page and its task, box and upgrade dialogs, kept apart from their views
// so they can be checked as tables: the scenery stages, the countdown text and bar, the box rewards by
// level, the song the start button plays, whether the upgrade button shows, the climbing upgrade arrows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The scenery grows two stages at a time, from 0 to this.
constexpr int kHomePageTopStage = 24;
// A countdown bar shows this many seconds when full.
constexpr long long kHomeCountdownFullSeconds = 28800;
// The song the page falls back on.
constexpr int kHomeFallbackSong = 2;

// One picture of the scenery: the stage that adds it, its picture and node name, its offset from the middle
// of the background, its z-order and its anchor.
struct SceneryItem {
    int stage;
    const char* picture;
    const char* name;
    tf::Vec2 offset;
    int zOrder;
    tf::Vec2 anchor;
};

// How an item comes in when its stage is added with animation.
enum class SceneryEntrance {
    NONE,
    FADE_IN,       // opacity 0, fade in over 0.6 s
    FADE_IN_LATE,  // opacity 0, 0.3 s delay, fade in over 0.6 s
    GROW,          // y scale 0, grow to (1, 1.2) in 0.2 s, settle to (1, 1) in 0.05 s
    GROW_LATE,     // the same growth after a 0.3 s delay
    SLIDE_IN,      // opacity 0, 50 to the left, fades in while moving back in 0.2 s
};

// The 24 items in table order.
const std::vector<SceneryItem>& sceneryItems();
// The items a stage adds (none for an odd or unknown stage).
std::vector<SceneryItem> sceneryItemsOfStage(int stage);
// Stage 0 and any unknown name have no entrance.
SceneryEntrance sceneryEntrance(const std::string& name);

// "%02d:%02d:%02d" (hours, minutes, seconds) of a remaining time; a negative time reads as zero.
std::string homeCountdownText(long long seconds);
// The seconds left until `due` (0 once it has passed).
long long homeSecondsLeft(long long due, long long now);
// The countdown bar for a remaining time: seconds / 28800 x 100, kept within 0-100.
float homeCountdownPercent(long long seconds);

// The box's reward at a home-page level: level + 1 diamonds and 30 x level + 30 gold. The next level's
// reward is the reward of level + 1.
struct HomeBoxReward {
    int diamonds;
    int gold;
};
HomeBoxReward homeBoxReward(int level);
// The number on the box badge: level / 2 + 1.
int homeBoxBadgeNumber(int level);

// What the start button knows when it is pressed.
struct HomeStartState {
    bool unlockSongWaiting = false;
    // The first song of the unlock level's records, 0 when that level has none.
    int firstSongOfUnlockLevel = 0;
    int currentSong = kHomeFallbackSong;
    // The current song's crowns, or -1 when it has no record.
    int currentSongCrowns = -1;
    const std::vector<int>* path = nullptr;
};
// The song the start button plays: the waiting unlock level's first song; else the current song, or, once
// it has 3 crowns, the song after it on the path; song 2 where the path has no next entry.
int homeStartSong(const HomeStartState& state);
// The entry after the first position holding `song` whose next entry is not 0; song 2 when there is none.
int homeNextPathSong(const std::vector<int>& path, int song);

// Whether the upgrade button shows: below the top stage and the player at least two levels past it.
bool homeUpgradeShown(int sceneryLevel, int playerLevel);
// Whether an upgrade press adds a stage (the same rule: the scenery never grows past the top stage).
bool homeCanUpgrade(int sceneryLevel, int playerLevel);

// The upgrade dialog's three arrows: arrow k sits on start position (step + k) mod 3 after `step` moves.
int homeArrowSlot(int step, int arrow);
// The arrows' opacities from the bottom one up: 255 - 89.25 k, cut to a whole number.
int homeArrowOpacity(int arrow);
