// The heart toggle of song cells and result screens: a sprite that flips between its liked and not-liked
// pictures on a tap, with a touch area larger than the picture and a tap test that ignores drags, so that
// it works inside scrolling lists. The owner stores the new state from the update callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

class LikeButton : public tf::Sprite {
  public:
    using UpdateCallback = std::function<void(tf::Ref* sender, bool liked)>;

    // Pictures are sprite-frame names; null when the shown one is missing.
    static LikeButton* create(bool liked, const std::string& likePng, const std::string& likeDisablePng);
    ~LikeButton() override;
    using tf::Sprite::init;
    bool init() override;

    // Replaces the callback run with (this, new state) after every tap that flips the heart.
    void setIsLikeUpdateCallback(const UpdateCallback& callback) { m_callback = callback; }
    // Sets the state and its picture; becoming liked plays a short pulse.
    void updateIsLike(bool liked);
    void setSwallowTouches(bool swallow);
    void initView() {}
    tf::EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }

    TF_STRING_PROPERTY(LikeStr)
    TF_STRING_PROPERTY(LikeDisableStr)
    TF_PROPERTY(bool, IsLike, false)
    // The touch area is the picture's size times this, centred on it.
    TF_PROPERTY(float, TouchSizeScale, 2.0f)

  protected:
    LikeButton() = default;
    bool inHitArea(const tf::Vec2& nodePoint) const;
    bool onTouchBegan(tf::Touch* touch, tf::Event* event);
    void onTouchMoved(tf::Touch* touch, tf::Event* event);
    void onTouchEnded(tf::Touch* touch, tf::Event* event);

    bool m_moved = false;
    tf::Vec2 m_startPoint;
    // Held, so it stays valid for its removal even after the dispatcher has dropped it.
    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    UpdateCallback m_callback;
};
