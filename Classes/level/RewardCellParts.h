// What the level reward song cells share: the stars-collected progress group, the level a reward song
// belongs to, and the rewarded-video unlock their button runs once the song can be had.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "level/BaseSongSelectItem.h"

class qorUIProgressBar;

// The stars collected against the stars needed, at the cell's lower right: a frame, a bar, the count
// "n/m" and a star picture left of the count.
class RewardStarProgress : public tf::Node {
  public:
    // For a cell of that width; null only when out of memory.
    static RewardStarProgress* create(float cellWidth);
    // Shows the group with the bar at 0 % and the count "stars/needed"; the star picture only when asked.
    void show(int stars, int needed, bool withStar);

    tf::Label* getCountLabel() const { return m_count; }
    tf::Sprite* getStar() const { return m_star; }
    qorUIProgressBar* getBar() const { return m_bar; }

  protected:
    RewardStarProgress() = default;
    void build(float cellWidth);
    void placeStar();

    tf::Sprite* m_frame = nullptr;
    qorUIProgressBar* m_bar = nullptr;
    tf::Label* m_count = nullptr;
    tf::Sprite* m_star = nullptr;
};

// The level the reward song belongs to: its unlock value, or, where the catalogue leaves that 0, the level
// of the group that carries it as its reward song (0 when none does).
int rewardSongLevel(const SongRecordModel* record);

// The stars collected among the songs of the reward song's level.
int rewardSongLevelStars(const SongRecordModel* record);

// The button of a reward cell: the owner's select callback while the song cannot be had yet or is already
// unlocked; otherwise the cell's own rewarded video (analytics "ad_reward_click" / "ad_reward_show" /
// "ad_reward_given", the "network_error" and "video_not_available" alerts, placement as given). When the
// video is watched the song is stored unlocked and the owner's select callback starts it. The outcome holds
// the cell; the cell drops it in its onExit (VideoAdsHandler::cleanVideoCallbacks).
void tapRewardCell(BaseSongSelectItem* cell, int starsNeeded, const std::string& placement);
