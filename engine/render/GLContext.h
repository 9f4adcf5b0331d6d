// An SDL2 window with an OpenGL ES 2.0 context: a real window, or an offscreen one for headless runs.
#pragma once

#include <string>

namespace tf {

// Bits the context asks for; the defaults are what the game wants (RGBA 8, depth 24, stencil 8, no MSAA).
struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24;
    int stencil = 8;
    int multisamples = 0;
};

struct GLContextOptions {
    std::string title = "Tunefrost!";
    int width = 432;
    int height = 768;
    // SDL's offscreen video driver (EGL on Mesa's software GL): no display needed.
    bool headless = false;
    // Ask the driver to pace swaps by the display's vertical sync (ignored headless).
    bool vsync = false;
    GLContextAttributes attributes;
};

class GLContext {
  public:
    GLContext() = default;
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // Opens the window and makes its context current; false with a log line (SDL's reason) on failure.
    bool create(const GLContextOptions& options);
    void destroy();
    bool isValid() const { return m_context != nullptr; }
    // Presents the frame. Offscreen there is nothing to present, so the queued commands are flushed
    // instead: without it the driver keeps every frame's commands and memory grows without bound.
    void swapBuffers();
    // True when the driver agreed to pace swaps by vertical sync.
    bool hasVsync() const { return m_vsync; }
    // The drawable size in pixels (may differ from the window size on high-density screens).
    void getDrawableSize(int& width, int& height) const;
    // The SDL_Window*, for the desktop program's event pump; game code never sees it.
    void* getNativeWindow() const { return m_window; }
    unsigned int getWindowId() const;
    // The GL version and renderer strings, for log lines.
    std::string describe() const;

    // True when an offscreen GL context can be made here (tests skip with a message when it cannot).
    static bool canCreateHeadless();

  private:
    void* m_window = nullptr;
    void* m_context = nullptr;
    bool m_ownsVideo = false;
    bool m_headless = false;
    bool m_vsync = false;
};

}  // namespace tf
