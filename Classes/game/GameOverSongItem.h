// A card recommending one song: a preview button with a turning disc, its difficulty, and a button that
// plays it after paying its price in gold or diamonds (optionally discounted) or after a rewarded video.
#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/MySprite.h"
#include "frame/Property.h"

class SongRecordModel;

// The price of a discounted song: r (0-4) takes 10 x r percent off a half price, so the player pays 50 %
// to 90 % of the value; the badge shows the part taken off.
struct SongDiscount {
    int price = 0;
    int percentOff = 0;
};
SongDiscount songDiscount(int unlockValue, int draw);

class GameOverSongItem : public tf::Node {
  public:
    // Null on failure.
    static GameOverSongItem* create(SongRecordModel* record, bool discounted);
    ~GameOverSongItem() override;

    TF_PROPERTY(SongRecordModel*, SongRecord, nullptr)
    TF_FLAG(Discount, false)
    // The price to pay.
    TF_PROPERTY(int, DiscountVal, 0)

  public:
    // Stops a playing preview, otherwise starts this song's.
    void onListenCallback(tf::Ref* sender);
    // Starts this song's preview unless one is playing.
    void startListening();
    // The listen button and the disc follow the preview's state.
    void onListenNotified(tf::Ref* payload);
    void onClick(tf::Ref* sender);

    MySprite* getActionBtn() const { return m_actionBtn; }
    MySprite* getListenBtn() const { return m_listenBtn; }
    tf::Node* getDiscountBadge() const { return m_discountBadge; }

  protected:
    GameOverSongItem();
    bool buildView();
    void buildActionButton(float width, float height);
    void slideIn(tf::Node* node, const tf::Vec2& from, const tf::Vec2& to);
    void payAndPlay(bool diamonds);
    void unlockByVideo();

    MySprite* m_actionBtn = nullptr;
    MySprite* m_listenBtn = nullptr;
    tf::Sprite* m_disc = nullptr;
    tf::Node* m_discountBadge = nullptr;
};
