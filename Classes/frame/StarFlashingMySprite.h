// A button over which a light streak sweeps from left to right once a second, clipped to the button.
#pragma once

#include "frame/MySprite.h"

class StarFlashingMySprite : public MySprite {
  public:
    // Null when the frame is missing.
    static StarFlashingMySprite* createWithSpriteFrameName(const std::string& frameName,
                                                           const ClickCallback& callback,
                                                           EClickEffect effect = CLICK_EFFECT_NONE);
    ~StarFlashingMySprite() override;

    void onEnter() override;
    void onExit() override;

    virtual bool getIsFlashingEnable() const { return m_isFlashingEnable; }
    // Shows or hides the streak; switching on starts the sweep from the left edge when it is not running.
    virtual void setIsFlashingEnable(bool enable);

    tf::Sprite* getFlashSprite() const { return m_flash; }
    bool isFlashing() const { return m_flashing; }

  protected:
    StarFlashingMySprite() = default;
    void buildStreak();
    void startSweep(float endX);

    bool m_isFlashingEnable = true;
    tf::Sprite* m_flash = nullptr;
    bool m_flashing = false;
};
