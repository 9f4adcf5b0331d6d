// The game's button: a sprite (picture, sprite frame or invisible area) that turns a tap inside its touch
// area into a click callback, with a press effect, cancellation on leaving or dragging, a one-click-only
// mode and a click-on-press mode.
#pragma once

#include <cstdint>

#include <functional>
#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

enum EClickEffect : int32_t {
    CLICK_EFFECT_NONE = 0,
    // Grey tint while pressed.
    CLICK_EFFECT_TINT = 1,
    // Shrinks to 95 % while pressed.
    CLICK_EFFECT_SCALE = 2,
    CLICK_EFFECT_SCALE_2 = 3,
};

class MySprite : public tf::Sprite {
  public:
    using ClickCallback = std::function<void(tf::Ref*)>;
    using TouchOnCallback = std::function<void(const tf::Vec2&)>;

    // Each gives an autoreleased button anchored at its centre, enabled, or null when the picture is missing.
    static MySprite* create(const std::string& fileName, const ClickCallback& callback,
                            EClickEffect effect = CLICK_EFFECT_NONE);
    static MySprite* createWithSpriteFrameName(const std::string& frameName, const ClickCallback& callback,
                                               EClickEffect effect = CLICK_EFFECT_NONE);
    // An invisible click area of that size.
    static MySprite* createEmpty(const tf::Size& size, const ClickCallback& callback,
                                 EClickEffect effect = CLICK_EFFECT_NONE);
    ~MySprite() override;

    // Anchor at the centre, the callback, enabled and not selected.
    bool initWithCallback(const ClickCallback& callback);
    // From a cached frame; the touch area becomes the content size.
    bool initFrameName(const std::string& frameName);
    // From a picture file; the touch area becomes the content size and touches are swallowed.
    bool initWithFile(const std::string& fileName) override;
    using tf::Sprite::initWithFile;  // the part-of-a-picture form stays as the sprite has it
    // Registers the touch listener unless there is one.
    void initListener();

    void onEnter() override;
    void onExit() override;
    // Hiding a button disables it, showing enables it.
    void setVisible(bool visible) override;

    void setCallback(const ClickCallback& callback) { m_callback = callback; }
    void setTouchOnCallback(const TouchOnCallback& callback) { m_touchOnCallback = callback; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void selected() { m_selected = true; }
    void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    void setIsSwallowTouch(bool swallow);
    bool getIsSwallowTouch() const { return m_swallow; }
    void setTouchAreaSizeScale(float scale);
    void setTouchAreaSizeScale(float scaleX, float scaleY);
    // Clicks fire 0.05 s after touch-down instead of on release (no way back).
    void setCalledBegin() { m_calledBegin = true; }
    // The content rectangle in the parent's space, scale not applied.
    tf::Rect rect() const;
    // Undoes the press effect.
    void restoreOrigin();
    void onRestoreEnd(tf::Ref* sender);
    // Runs the click callback when the button is enabled and has one.
    void activate(float dt);
    bool isPressing() const { return m_pressing; }
    tf::EventListenerTouchOneByOne* getTouchListener() const { return m_listener; }

    TF_PROPERTY(EClickEffect, ClickEffect, CLICK_EFFECT_NONE)
    TF_FLAG(ClickFinished, false)
    TF_PROPERTY(tf::Size, TouchAreaSize, tf::Size())
    TF_STRING_PROPERTY(State)
    TF_FLAG(SwallowVertical, true)
    TF_FLAG(OnlyOnceClick, false)
    TF_PROPERTY(int, CallbackActiveTimes, 0)

  protected:
    MySprite() = default;
    // Constructs, runs init on the new button, then gives it the callback and effect and autoreleases it.
    template <typename Init>
    static MySprite* build(Init init, const ClickCallback& callback, EClickEffect effect);
    bool onTouchBegan(tf::Touch* touch, tf::Event* event);
    void onTouchMoved(tf::Touch* touch, tf::Event* event);
    void onTouchEnded(tf::Touch* touch, tf::Event* event);
    void onTouchCancelled(tf::Touch* touch, tf::Event* event);
    bool isInTouchArea(const tf::Vec2& nodePoint) const;
    void pressEffect();

    bool m_selected = false;
    bool m_enabled = false;
    bool m_calledBegin = false;
    bool m_cancelled = false;
    bool m_pressing = false;
    float m_savedScaleX = 1.0f;
    float m_savedScaleY = 1.0f;
    bool m_scaleSaved = false;
    tf::Vec2 m_touchBeginPoint;
    bool m_swallow = true;
    ClickCallback m_callback;
    TouchOnCallback m_touchOnCallback;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};

// A button from the sprite-frame cache entry of that name, else from the file; null for an empty name that
// is no frame. The button's node name is the given name.
MySprite* qor_CreateMySprite(const std::string& name, const MySprite::ClickCallback& callback,
                             EClickEffect effect = CLICK_EFFECT_NONE);
// An invisible button of that size showing the nine-patch sprite (sized, centred and tinted) as its child.
MySprite* qor_Create9ScaleMySprite(const tf::Size& size, tf::Scale9Sprite* sprite,
                                   const MySprite::ClickCallback& callback, EClickEffect effect,
                                   const tf::Color3B& color);
