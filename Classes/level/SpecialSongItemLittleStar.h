// The themed cell of song 2 in the song list: a starry sky with twinkling stars and meteor showers that
// cross the cell from its upper right, the song's title, best score with stars and crowns, the like heart,
// a listen button and a play button. Every tap goes to the owner (the song plays in its own scene).
#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "level/BaseSongSelectItem.h"

namespace tf {
class ClippingNode;
}
class LikeButton;
class MultiLangLabelTTF;
class MySprite;
class StarCrownView;

class SpecialSongItemLittleStar : public BaseSongSelectItem {
  public:
    // Null when init fails; without a record nothing is built.
    static SpecialSongItemLittleStar* create(SongRecordModel* record, const tf::Size& size);
    ~SpecialSongItemLittleStar() override;
    // Stores both, then the best score, index and stars and crowns of the record.
    void updateRecord(SongRecordModel* record, int itemType) override;
    // Starts the meteor countdown (3 to 5 s) and its per-frame timer; onExit stops it.
    void onEnter() override;
    void onExit() override;
    // Every frame: counts the countdown down by dt; once it has run out, sends one shower and draws the
    // next countdown (4 to 8 s).
    void createSomeRandomMeteors(float dt);

    // The countdowns and the shower, each from one random integer in 0..2^31-1.
    static float firstMeteorDelay(int random) { return static_cast<float>(3 + random % 3); }
    static float nextMeteorDelay(int random) { return static_cast<float>(4 + random % 5); }
    static const std::vector<tf::Vec2>& meteorShower(int random);
    // Where a shower starts: just beyond the upper right corner of a cell of that size.
    static tf::Vec2 meteorStart(const tf::Size& cell, int randomX, int randomY) {
        return tf::Vec2(cell.width + static_cast<float>(randomX % 50),
                        cell.height + static_cast<float>(randomY % 50));
    }
    static constexpr float kMeteorSeconds = 3.0f;

    float getMeteorCountdown() const { return m_meteorCountdown; }
    // The clipped layer of the twinkles and meteors (the cell's rectangle).
    tf::ClippingNode* getSkyLayer() const { return m_sky; }
    MySprite* getPlayButton() const { return m_playBtn; }
    MySprite* getListenButton() const { return m_listenBtn; }
    LikeButton* getLikeButton() const { return m_likeBtn; }
    StarCrownView* getStarView() const { return m_starView; }
    tf::Label* getTitleLabel() const { return m_title; }
    tf::Label* getBestScoreLabel() const { return m_bestScore; }

  protected:
    SpecialSongItemLittleStar() = default;
    bool initView();
    void refreshView();

    float m_meteorCountdown = 0.0f;
    tf::ClippingNode* m_sky = nullptr;
    tf::LabelAtlas* m_index = nullptr;
    tf::Label* m_title = nullptr;
    tf::Label* m_bestScore = nullptr;
    LikeButton* m_likeBtn = nullptr;
    MySprite* m_playBtn = nullptr;
    MultiLangLabelTTF* m_playText = nullptr;
    MySprite* m_listenBtn = nullptr;
    StarCrownView* m_starView = nullptr;
};
