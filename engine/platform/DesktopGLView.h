// The desktop's GL view: an SDL2 window with a GL ES 2 context (or an offscreen one for headless runs) and
// the GL renderer drawing into it. Turns mouse, touch-screen and key events into the engine's touches and
// keys, reports minimise / focus changes to the application's hooks, and takes screenshots of a frame.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/GLView.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"

namespace tf {

class DesktopGLView : public GLView {
  public:
    // A window of the frame size with the GL attributes the application asked for (headless: SDL's
    // offscreen driver). Null with a log line when no window or GL context can be made.
    static DesktopGLView* create(const std::string& title, const Size& frameSize, bool headless);
    ~DesktopGLView() override;

    GLRenderer* getRenderer() const { return m_renderer.get(); }
    bool isHeadless() const { return m_headless; }
    // True when the window's swaps wait for the display's vertical sync (the frame loop then need not).
    bool hasVsync() const { return m_context.hasVsync(); }

    void setFrameSize(float width, float height) override;
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy) override;
    bool isOpenGLReady() const override { return m_context.isValid(); }
    // Presents the frame; a screenshot asked for is read from it first.
    void swapBuffers() override;
    void pollEvents() override;
    bool windowShouldClose() const override { return m_shouldClose; }
    void end() override { m_shouldClose = true; }

    // The next presented frame is written as a PNG to `path` (the design area only: no letterbox).
    void requestScreenshot(const std::string& path) { m_screenshotPath = path; }
    // True once the screenshot asked for has been written; false before or after a failure.
    bool wasScreenshotWritten() const { return m_screenshotWritten; }
    // The design area of the last frame, read back now (rows from the top).
    bool readFrame(Image& out);

  private:
    DesktopGLView(const std::string& title, const Size& frameSize, bool headless);
    bool open();
    void applyViewport();
    void setBackground(bool background);

    bool m_headless = false;
    GLContext m_context;
    std::unique_ptr<GLRenderer> m_renderer;
    bool m_shouldClose = false;
    bool m_mouseDown = false;
    bool m_inBackground = false;
    std::string m_screenshotPath;
    bool m_screenshotWritten = false;
};

}  // namespace tf
