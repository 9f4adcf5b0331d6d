// The desktop GL view.
#include "engine/platform/DesktopGLView.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/platform/Application.h"

namespace tf {

DesktopGLView* DesktopGLView::create(const std::string& title, const Size& frameSize, bool headless) {
    auto* view = new (std::nothrow) DesktopGLView(title, frameSize, headless);
    if (view && view->open()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

DesktopGLView::DesktopGLView(const std::string& title, const Size& frameSize, bool headless)
    : GLView(title, frameSize), m_headless(headless) {}

DesktopGLView::~DesktopGLView() {
    m_renderer.reset();
    m_context.destroy();
}

bool DesktopGLView::open() {
    GLContextOptions options;
    options.title = m_name;
    options.width = static_cast<int>(std::lround(m_frameSize.width));
    options.height = static_cast<int>(std::lround(m_frameSize.height));
    options.headless = m_headless;
    options.vsync = !m_headless;
    options.attributes = Application::getGLContextAttributes();
    if (options.width <= 0 || options.height <= 0) {
        TF_LOGE("DesktopGLView: frame of %d x %d refused", options.width, options.height);
        return false;
    }
    if (!m_context.create(options)) return false;
    TF_LOGI("DesktopGLView: %s", m_context.describe().c_str());
    m_renderer = std::make_unique<GLRenderer>();
    if (!m_renderer->init()) {
        m_renderer.reset();
        m_context.destroy();
        return false;
    }
    int w = 0, h = 0;
    m_context.getDrawableSize(w, h);
    // The frame is what GL draws into (pixels), which differs from window points on dense screens.
    if (w > 0 && h > 0) GLView::setFrameSize(static_cast<float>(w), static_cast<float>(h));
    applyViewport();
    return true;
}

void DesktopGLView::applyViewport() {
    if (!m_renderer) return;
    m_renderer->setFramebufferSize(static_cast<int>(std::lround(m_frameSize.width)),
                                   static_cast<int>(std::lround(m_frameSize.height)));
    const Rect& vp = getViewPortRect();
    if (vp.size.width > 0 && vp.size.height > 0) {
        m_renderer->setViewport(
            static_cast<int>(std::lround(vp.origin.x)), static_cast<int>(std::lround(vp.origin.y)),
            static_cast<int>(std::lround(vp.size.width)), static_cast<int>(std::lround(vp.size.height)));
    }
}

void DesktopGLView::setFrameSize(float width, float height) {
    GLView::setFrameSize(width, height);
    applyViewport();
}

void DesktopGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    GLView::setDesignResolutionSize(width, height, policy);
    applyViewport();
}

bool DesktopGLView::readFrame(Image& out) { return m_renderer && m_renderer->readPixels(out); }

void DesktopGLView::swapBuffers() {
    if (!m_screenshotPath.empty()) {
        Image frame;
        m_screenshotWritten = readFrame(frame) && frame.saveToPNG(m_screenshotPath);
        if (m_screenshotWritten)
            TF_LOGI("DesktopGLView: screenshot %d x %d written to %s", frame.getWidth(), frame.getHeight(),
                    m_screenshotPath.c_str());
        else
            TF_LOGE("DesktopGLView: screenshot '%s' could not be written", m_screenshotPath.c_str());
        m_screenshotPath.clear();
    }
    m_context.swapBuffers();
}

void DesktopGLView::setBackground(bool background) {
    if (background == m_inBackground) return;
    m_inBackground = background;
    Application* app = Application::getInstance();
    if (app == nullptr) return;
    if (background)
        app->applicationDidEnterBackground();
    else
        app->applicationWillEnterForeground();
}

void DesktopGLView::pollEvents() {
    SDL_Event e;
    // Window coordinates are points; the frame is in drawable pixels.
    int winW = 0, winH = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(m_context.getNativeWindow()), &winW, &winH);
    float kx = winW > 0 ? m_frameSize.width / winW : 1.0f, ky = winH > 0 ? m_frameSize.height / winH : 1.0f;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m_shouldClose = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                m_mouseDown = true;
                handleTouch(TouchPhase::Began, 0, e.button.x * kx, e.button.y * ky);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
                handleTouch(TouchPhase::Moved, 0, e.motion.x * kx, e.motion.y * ky);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
                    break;
                m_mouseDown = false;
                handleTouch(TouchPhase::Ended, 0, e.button.x * kx, e.button.y * ky);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger ids start above the mouse's touch 0; positions come normalised to the window.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                handleTouch(phase, id, e.tfinger.x * m_frameSize.width, e.tfinger.y * m_frameSize.height);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                bool pressed = e.type == SDL_KEYDOWN;
                SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
                    handleKey(KeyCode::KEY_BACK, pressed);
                } else if (k == SDLK_F1 || k == SDLK_MENU) {
                    handleKey(KeyCode::KEY_MENU, pressed);
                } else if (k >= SDLK_a && k <= SDLK_z) {
                    handleKey(static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (k - SDLK_a)), pressed);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // As a phone does when the app leaves the screen: touches in progress end.
                        m_mouseDown = false;
                        Director::getInstance()->getEventDispatcher()->queueCancelTouches();
                        setBackground(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        setBackground(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        m_context.getDrawableSize(w, h);
                        if (w > 0 && h > 0) setFrameSize(static_cast<float>(w), static_cast<float>(h));
                        break;
                    }
                    case SDL_WINDOWEVENT_CLOSE:
                        m_shouldClose = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace tf
