// The cell of a level reward song: it belongs to a player level and becomes unlockable once the player has
// passed that level and collected seven stars among the level's songs; then a rewarded video unlocks it.
// Until then it shows the stars collected against the seven needed.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "level/BaseSongSelectItem.h"
#include "level/RewardCellParts.h"
#include "level/RewardCellRules.h"

class LikeButton;
class MultiLangLabelTTF;
class MySprite;
class StarCrownView;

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
    tf::Label* getCountLabel() const { return m_progress ? m_progress->getCountLabel() : nullptr; }
    RewardStarProgress* getProgressGroup() const { return m_progress; }
    tf::Sprite* getNoticeDot() const { return m_noticeDot; }
    tf::Label* getUnlockText() const;
    tf::Label* getPlayText() const;
    tf::Sprite* getVideoIcon() const { return m_videoIcon; }
    tf::Sprite* getHardPicture() const { return m_hardPicture; }
    tf::Sprite* getCover() const { return m_cover; }

  protected:
    RewardSongSelectItem() = default;
    bool initView();
    void refreshView();

    int m_unlockStarNum = kRewardSongStars;
    tf::Sprite* m_cover = nullptr;
    tf::Sprite* m_hardPicture = nullptr;
    tf::Label* m_hardText = nullptr;
    tf::Label* m_title = nullptr;
    tf::LabelAtlas* m_index = nullptr;
    LikeButton* m_likeBtn = nullptr;
    tf::Label* m_bestScore = nullptr;
    StarCrownView* m_starView = nullptr;
    MySprite* m_listenBtn = nullptr;
    MySprite* m_button = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    MultiLangLabelTTF* m_unlockText = nullptr;
    MultiLangLabelTTF* m_playText = nullptr;
    tf::Sprite* m_noticeDot = nullptr;
    RewardStarProgress* m_progress = nullptr;
};
