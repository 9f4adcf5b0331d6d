// What the cells of the level reward songs (the reward song cell and the fading song's cell) show and what
// a tap on their button does, as plain functions of the player's state.
#pragma once

// The stars a reward song needs among its level's songs before its video unlock is offered.
constexpr int kRewardSongStars = 7;

// What a reward cell shows.
enum class RewardCellStage {
    // The player has not reached the song's level: the progress reads 0 of the stars needed.
    BelowLevel,
    // The level is reached but the stars are short: the progress reads the stars against 7.
    Collecting,
    // Stars enough, still locked: the video unlock button.
    VideoUnlock,
    // Unlocked: the play button.
    Unlocked,
};

// More than 6 stars in the level opens the song for its video, whatever the unlock star number.
RewardCellStage rewardCellStage(int playerLevel, int songLevel, int levelStars, bool unlocked);

// Whether a tap on the reward cell runs the cell's own video unlock: the player is past the song's level,
// has the stars needed in that level and the song is still locked. Otherwise the owner's select callback
// takes the tap.
bool rewardCellRunsItsVideo(int playerLevel, int songLevel, int levelStars, int starsNeeded, bool unlocked);

// What a tap on a reward cell's button leads to.
enum class RewardCellTap {
    // The owner's select callback (it starts the song or refuses it).
    Owner,
    // The cell's video flow stops at the "network_error" alert.
    NoNetwork,
    // "video_not_available" is alerted, then the video handler still runs (it waits for a video).
    AlertThenVideo,
    // The loaded video is shown.
    Video,
};

RewardCellTap rewardCellTap(int playerLevel, int songLevel, int levelStars, int starsNeeded, bool unlocked,
                            bool networkConnected, bool videoLoaded);
