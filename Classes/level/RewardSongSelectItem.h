// The cell of a level reward song: it belongs to a player level and becomes unlockable once the player has
// passed that level and collected seven stars among the level's songs; then a rewarded video unlocks it.
// Until then it shows the stars collected against the seven needed.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "level/BaseSongSelectItem.h"

class LikeButton;
class MySprite;
class StarCrownView;
class qorUIProgressBar;

// Whether a tap on the reward cell runs the cell's own video unlock: the player is past the song's level,
// has the stars needed in that level and the song is still locked. Otherwise the owner's select callback
// takes the tap.
bool rewardCellRunsItsVideo(int playerLevel, int songLevel, int levelStars, int starsNeeded, bool unlocked);

class RewardSongSelectItem : public BaseSongSelectItem {
  public:
    // Null when init fails; without a record nothing is built.
    static RewardSongSelectItem* create(SongRecordModel* record, const tf::Size& size);
    ~RewardSongSelectItem() override;
    void updateRecord(SongRecordModel* record, int itemType) override;
    // The button: the owner's select callback, or the cell's own video unlock once the song can be had.
    void onStartClick(tf::Ref* sender) override;
    void onExit() override;

    int getUnlockStarNum() const { return m_unlockStarNum; }
    void setUnlockStarNum(int stars) { m_unlockStarNum = stars; }
    MySprite* getButton() const { return m_button; }
    tf::Label* getCountLabel() const { return m_count; }
    tf::Node* getProgressGroup() const { return m_progress; }
    tf::Sprite* getNoticeDot() const { return m_noticeDot; }
    tf::Label* getUnlockText() const { return m_unlockText; }

  protected:
    RewardSongSelectItem() = default;
    bool initView();
    void refreshView();
    void onVideoViewed();

    int m_unlockStarNum = 7;
    tf::Sprite* m_cover = nullptr;
    tf::Label* m_title = nullptr;
    tf::LabelAtlas* m_index = nullptr;
    LikeButton* m_likeBtn = nullptr;
    tf::Label* m_bestScore = nullptr;
    StarCrownView* m_starView = nullptr;
    MySprite* m_listenBtn = nullptr;
    MySprite* m_button = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    tf::Label* m_unlockText = nullptr;
    tf::Label* m_playText = nullptr;
    tf::Sprite* m_noticeDot = nullptr;
    tf::Node* m_progress = nullptr;
    qorUIProgressBar* m_bar = nullptr;
    tf::Label* m_count = nullptr;
};
