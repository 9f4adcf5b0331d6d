// SDL2 window and GL ES 2 context creation.
#include "engine/render/GLContext.h"

#include <SDL2/SDL.h>
#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace tf {

GLContext::~GLContext() { destroy(); }

bool GLContext::create(const GLContextOptions& options) {
    destroy();
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        TF_LOGE("GLContext: SDL video does not start: %s", SDL_GetError());
        return false;
    }
    m_ownsVideo = true;
    const GLContextAttributes& a = options.attributes;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window == nullptr) {
        TF_LOGE("GLContext: no window of %d x %d: %s", options.width, options.height, SDL_GetError());
        destroy();
        return false;
    }
    m_window = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        TF_LOGE("GLContext: no GL ES 2 context: %s", SDL_GetError());
        destroy();
        return false;
    }
    m_context = context;
    SDL_GL_MakeCurrent(window, context);
    m_headless = options.headless;
    m_vsync = !options.headless && options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!m_vsync) SDL_GL_SetSwapInterval(0);
    Texture2D::onGLContextCreated();
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    if (stencil < 8) TF_LOGW("GLContext: only %d stencil bits; clipping may not work", stencil);
    return true;
}

void GLContext::destroy() {
    if (m_context) {
        Texture2D::onGLContextDestroyed();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
        m_context = nullptr;
    }
    m_vsync = false;
    if (m_window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
        m_window = nullptr;
    }
    if (m_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_ownsVideo = false;
    }
}

void GLContext::swapBuffers() {
    if (!m_window) return;
    // glFinish, not glFlush: the software rasteriser's worker threads keep each frame's binned commands
    // until something waits for them (a flush alone still holds about twice the memory).
    if (m_headless)
        glFinish();
    else
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

void GLContext::getDrawableSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &width, &height);
}

unsigned int GLContext::getWindowId() const {
    return m_window ? SDL_GetWindowID(static_cast<SDL_Window*>(m_window)) : 0;
}

std::string GLContext::describe() const {
    if (!m_context) return "no context";
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return formatString("%s on %s (%s)", version ? version : "?", renderer ? renderer : "?",
                        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?");
}

bool GLContext::canCreateHeadless() {
    static const bool ok = [] {
        GLContext probe;
        GLContextOptions options;
        options.headless = true;
        options.width = options.height = 16;
        return probe.create(options);
    }();
    return ok;
}

}  // namespace tf
