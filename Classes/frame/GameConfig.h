// Screen adaptation: the design size the screens are laid out for, stretched along one axis so that the
// show-all policy fills the whole screen, and the scales full-screen backgrounds use.
#pragma once

#include "engine/base/Geometry.h"

class GameConfig {
  public:
    // Created on first use from the GL view's frame size; never destroyed, never recomputed.
    static GameConfig* getInstance();
    // Drops the singleton so the next getInstance() computes again (tests).
    static void destroyInstance();

    static void setDesignDeviceSize(const tf::Size& size);
    static tf::Size getDesignDeviceSize();
    // Hands designResolutionSize to the GL view with the show-all policy.
    static void adpativeScreen();

    virtual ~GameConfig() = default;

    virtual tf::Size getDesignResolutionSize() const { return m_designResolutionSize; }
    virtual void setDesignResolutionSize(const tf::Size& size) { m_designResolutionSize = size; }
    virtual float getBgScale() const { return m_bgScale; }
    virtual void setBgScale(float scale) { m_bgScale = scale; }
    virtual float getDesignWScale() const { return m_designWScale; }
    virtual void setDesignWScale(float scale) { m_designWScale = scale; }
    virtual float getDesignHScale() const { return m_designHScale; }
    virtual void setDesignHScale(float scale) { m_designHScale = scale; }

    // Scales and design resolution from a frame size in pixels (the GL view's, by getInstance).
    void initData();
    void initData(const tf::Size& frameSize);
    // designWScale on screens relatively wider than the design, else designHScale.
    float getDesignScale() const;

  private:
    GameConfig() = default;

    static tf::Size s_designDeviceSize;
    tf::Size m_designResolutionSize;
    float m_bgScale = 1.0f;
    float m_designWScale = 1.0f;
    float m_designHScale = 1.0f;
};
