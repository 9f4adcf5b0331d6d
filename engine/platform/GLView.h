// The view the director draws into: frame size in pixels, design resolution and the show-all policy, and
// the conversion of window pixels (y down) to design points (y up). The desktop window derives from it;
// headless runs use it as it is.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"

namespace tf {

// Only show-all is used: a uniform scale of min(frame w / design w, frame h / design h), centred.
enum class ResolutionPolicy : int {
    SHOW_ALL = 2,
};

class GLView : public Ref {
  public:
    // A view without a window (no drawing surface); null never.
    static GLView* createHeadless(const std::string& name, const Size& frameSize);
    ~GLView() override;

    const std::string& getViewName() const { return m_name; }
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    // Design size must be positive; otherwise the call is refused with a log line.
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design area lies in the frame, in pixels from the bottom-left corner.
    const Rect& getViewPortRect() const { return m_viewport; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // A window point in pixels (origin at the top-left, y down) as design points (y up).
    Vec2 frameToDesign(const Vec2& pixel) const;
    Vec2 designToFrame(const Vec2& point) const;

    // Window input, in pixels; queued for the next frame's input step.
    void handleTouch(TouchPhase phase, int touchId, float pixelX, float pixelY);
    void handleKey(KeyCode key, bool pressed);

    // Window plumbing the desktop view overrides; a headless view has no surface.
    virtual bool isOpenGLReady() const { return false; }
    virtual void swapBuffers() {}
    virtual void pollEvents() {}
    virtual bool windowShouldClose() const { return false; }
    virtual void end() {}

  protected:
    GLView(const std::string& name, const Size& frameSize);
    void updateScale();

    std::string m_name;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Rect m_viewport;
};

}  // namespace tf
