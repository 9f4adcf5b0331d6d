// An offscreen GL context with the game's renderer drawing into a frame of a given size, for the tests that
// look at real pixels.
#pragma once

#include <memory>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"

namespace tftest {

class OffscreenGL {
  public:
    static bool available() { return tf::GLContext::canCreateHeadless(); }
    ~OffscreenGL() { close(); }

    // False when the context or the renderer cannot be made.
    bool open(int width, int height) {
        tf::GLContextOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        if (!m_context.create(options)) return false;
        m_renderer = std::make_unique<tf::GLRenderer>();
        if (!m_renderer->init()) return false;
        m_renderer->setFramebufferSize(width, height);
        return true;
    }
    void close() {
        m_renderer.reset();
        m_context.destroy();
    }
    bool isOpen() const { return m_renderer != nullptr; }
    tf::GLRenderer* renderer() const { return m_renderer.get(); }

  private:
    tf::GLContext m_context;
    std::unique_ptr<tf::GLRenderer> m_renderer;
};

}  // namespace tftest
