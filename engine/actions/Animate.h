// Frame animation on a sprite: shows an animation's frames in turn over its
// loops.
#pragma once

#include "engine/actions/Action.h"

namespace tf {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
  public:
    // Lasts delay x frames x loops. Null when animation is null.
    static Animate* create(Animation* animation);
    ~Animate() override;
    Animate* clone() const override;
    // A target that is not a sprite is left alone (with a log line).
    void startWithTarget(Node* target) override;
    // Puts the frame from before the animation back when the animation asks for
    // it.
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation; }

  private:
    Animate() = default;
    Animation* m_animation = nullptr;
    SpriteFrame* m_originalFrame = nullptr;
    int m_shownIndex = -1;
    bool m_isSprite = false;
};

}  // namespace tf
