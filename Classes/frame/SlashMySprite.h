// A grey-tint button with a slash picture that sweeps diagonally across it every few seconds.
#pragma once

#include "frame/MySprite.h"

class SlashMySprite : public tf::Sprite {
  public:
    // Null when either frame is missing.
    static SlashMySprite* createWithSpriteFrameName(const std::string& buttonFrame,
                                                    const std::string& slashFrame,
                                                    const MySprite::ClickCallback& callback);
    using tf::Sprite::initWithSpriteFrameName;
    bool initWithSpriteFrameName(const std::string& buttonFrame, const MySprite::ClickCallback& callback);

    MySprite* getButton() const { return m_button; }

    TF_STRING_PROPERTY(SlashFrameName)

  protected:
    SlashMySprite() = default;
    MySprite* m_button = nullptr;
};
