// The pieces the home page's task and box dialogs share: the reward box of diamonds or gold, the countdown
// bar with its clock and time, and starting a home-page song in the playing scene.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frame/qorUIProgressBar.h"

// "+N".
std::string homePlusText(int amount);

// A reward box ("homepage/rw_bg_2.png", anchor (0.5, 1)) at position in parent: its glow and icon, the
// amount "+N" and the caption. Gives the amount label.
tf::Label* addHomeRewardBox(tf::Node* parent, const tf::Vec2& position, bool diamonds, int amount);

// The countdown to the next task or free box: a bar at barPosition, the clock left of it and the time
// above its right end, first showing zero time.
struct HomeCountdownNodes {
    qorUIProgressBar* bar = nullptr;
    tf::Sprite* clock = nullptr;
    tf::Label* label = nullptr;
    bool built() const { return bar || clock || label; }
    void setVisible(bool visible) const;
    // The bar at seconds / 28800 and the label "%02d:%02d:%02d" of seconds.
    void show(long long seconds) const;
};
HomeCountdownNodes addHomeCountdown(tf::Node* parent, const tf::Vec2& barPosition);

// The seconds until `due` by the game's clock (0 once it has passed).
long long homeSecondsUntil(long long due);

// Makes songId the home path's current song, loads it and replaces the running scene with a new playing
// scene, marked as the task song when asked. A song that does not load is not started (log line; the
// screen stays): false.
bool startHomePageSong(int songId, bool taskSong);
