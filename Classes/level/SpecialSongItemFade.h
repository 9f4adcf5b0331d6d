// The themed cell of the fading-tile song (song 91), a level reward song: a dark neon city with rising
// sparks, locked under a veil until the player has passed the song's level and collected seven stars among
// its songs; then its button runs a rewarded video that unlocks the song, and once unlocked it plays.
// Taps that cannot unlock anything go to the owner, as do the play and listen taps.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "level/BaseSongSelectItem.h"
#include "level/RewardCellParts.h"

namespace tf {
class ClippingNode;
}
class LikeButton;
class MultiLangLabelTTF;
class MySprite;
class StarCrownView;

class SpecialSongItemFade : public BaseSongSelectItem {
  public:
    // Null when init fails; without a record nothing is built.
    static SpecialSongItemFade* create(SongRecordModel* record, const tf::Size& size);
    ~SpecialSongItemFade() override;
    // Stores both, then the title and the look for the record's unlock state.
    void updateRecord(SongRecordModel* record, int itemType) override;
    // The owner's select callback, or the cell's own video unlock once the song can be had
    // (placement "SPECIAL_SONG_FADE").
    void onStartClick(tf::Ref* sender) override;
    void onEnter() override;
    // Drops every pending rewarded-video outcome: a video that ends after the list has gone grants
    // nothing through this cell.
    void onExit() override;

    MySprite* getButton() const { return m_button; }
    tf::Sprite* getLockOverlay() const { return m_lock; }
    tf::Label* getDescription() const { return m_description; }
    RewardStarProgress* getProgressGroup() const { return m_progress; }
    tf::Sprite* getNoticeDot() const { return m_noticeDot; }
    tf::Sprite* getVideoIcon() const { return m_videoIcon; }
    tf::Label* getUnlockText() const;
    tf::Label* getPlayText() const;
    LikeButton* getLikeButton() const { return m_likeBtn; }
    MySprite* getListenButton() const { return m_listenBtn; }
    StarCrownView* getStarView() const { return m_starView; }
    tf::Label* getBestScoreLabel() const { return m_bestScore; }
    tf::Label* getTitleLabel() const { return m_title; }
    tf::ClippingNode* getSparkLayer() const { return m_sparks; }

  protected:
    SpecialSongItemFade() = default;
    bool initView();
    void refreshView();
    void onLanguageChanged(tf::Ref*);

    tf::Sprite* m_lock = nullptr;
    tf::ClippingNode* m_sparks = nullptr;
    tf::LabelAtlas* m_index = nullptr;
    tf::Label* m_title = nullptr;
    tf::Label* m_bestScore = nullptr;
    tf::Label* m_description = nullptr;
    // Whether the description shows its text in the current look (it is left empty over the video button).
    bool m_descriptionShown = false;
    LikeButton* m_likeBtn = nullptr;
    MySprite* m_button = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    MultiLangLabelTTF* m_unlockText = nullptr;
    MultiLangLabelTTF* m_playText = nullptr;
    tf::Sprite* m_noticeDot = nullptr;
    MySprite* m_listenBtn = nullptr;
    StarCrownView* m_starView = nullptr;
    RewardStarProgress* m_progress = nullptr;
};
