// A frame animation: sprite frames shown in turn, each for the same delay, repeated a number of times.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace tf {

class Animation : public Ref {
  public:
    // Frames shown `delayPerUnit` seconds each, `loops` times (0 is treated as 1). Null frames are
    // skipped; an animation of no frames is still made (it shows nothing and lasts 0 s).
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);
    static Animation* create();
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay > 0.0f ? delay : 0.0f; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned int loops) { m_loops = loops == 0 ? 1 : loops; }
    unsigned int getLoops() const { return m_loops; }
    // Whether the sprite goes back to the frame it showed before the animation when the animation ends.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    // Length of one loop in seconds.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }
    Animation* clone() const;

  private:
    Animation() = default;

    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace tf
