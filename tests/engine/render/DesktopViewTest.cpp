// The desktop view: screenshots hold the design area the show-all policy gives, with no letterbox.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopGLView.h"
#include "engine/render/GLFixture.h"

using namespace tf;
using tftest::pixelNear;

TEST(DesktopView, ScreenshotOfTheDesignHasTheShowAllSize) {
    if (!GLContext::canCreateHeadless()) GTEST_SKIP() << "no offscreen GL context here";
    struct Case {
        int frameW, frameH;
        int shotW, shotH;  // 720 x 1280 scaled by min(frameW / 720, frameH / 1280)
    } cases[] = {{432, 768, 432, 768}, {500, 768, 432, 768}, {432, 900, 432, 768}, {720, 1280, 720, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameW) + "x" + std::to_string(c.frameH));
        RefPtr<DesktopGLView> view =
            DesktopGLView::create("test", Size(float(c.frameW), float(c.frameH)), true);
        ASSERT_TRUE(view);
        view->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
        GLRenderer* renderer = view->getRenderer();
        renderer->beginFrame(Size(720, 1280), Color4F(0, 0, 1, 1));
        LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 720, 1280);
        layer->visit(renderer, AffineTransform::IDENTITY, true);
        renderer->endFrame();
        Image shot;
        ASSERT_TRUE(view->readFrame(shot));
        EXPECT_EQ(shot.getWidth(), c.shotW);
        EXPECT_EQ(shot.getHeight(), c.shotH);
        // The design fills the shot to its edges: no bar is inside it.
        for (int x : {0, c.shotW - 1})
            for (int y : {0, c.shotH - 1})
                EXPECT_TRUE(pixelNear(shot.getPixel(x, y), 0xFF0000FF)) << x << "," << y;
        AutoreleasePool::getInstance()->clear();
    }
}

namespace {

// Records the background and foreground hooks.
class HookProbe : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

void pushMouse(Uint32 type, int x, int y, Uint32 windowId) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = windowId;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = windowId;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(DesktopView, WindowEventsBecomeTouchesInDesignPointsKeysAndHooks) {
    if (!GLContext::canCreateHeadless()) GTEST_SKIP() << "no offscreen GL context here";
    auto* app = new HookProbe();
    Application::setInstance(app);
    RefPtr<DesktopGLView> view = DesktopGLView::create("test", Size(432, 768), true);
    ASSERT_TRUE(view);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();

    std::vector<std::string> seen;
    auto describe = [](const char* phase, Touch* t) {
        return std::string(phase) + " " + std::to_string(std::lround(t->getLocation().x)) + "," +
               std::to_string(std::lround(t->getLocation().y));
    };
    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(describe("began", t));
        return true;
    };
    touches->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(describe("moved", t)); };
    touches->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(describe("ended", t)); };
    dispatcher->addEventListenerWithFixedPriority(touches, 1);
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode k, Event*) {
        seen.push_back("key " + std::to_string(static_cast<int>(k)));
    };
    dispatcher->addEventListenerWithFixedPriority(keys, 1);

    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Uint32 id = 0;  // events without a window id are taken as this window's
    // 432 x 768 pixels show 720 x 1280 points: a pixel is 5/3 points, and y turns upward.
    pushMouse(SDL_MOUSEBUTTONDOWN, 216, 384, id);
    pushMouse(SDL_MOUSEMOTION, 216, 192, id);
    pushMouse(SDL_MOUSEBUTTONUP, 0, 768, id);
    pushMouse(SDL_MOUSEMOTION, 10, 10, id);  // no button held: no touch
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_F1);
    pushKey(SDL_KEYDOWN, SDLK_s);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);  // already in the background: no second call
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    view->pollEvents();
    dispatcher->dispatchQueued();

    EXPECT_EQ(seen, (std::vector<std::string>{"began 360,640", "moved 360,960", "ended 0,0", "key 6", "key 6",
                                              "key 18", "key 142"}));
    EXPECT_EQ(app->calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_FALSE(view->windowShouldClose());

    dispatcher->removeAllEventListeners();
    Application::setInstance(nullptr);
    AutoreleasePool::getInstance()->clear();
}

// Losing the focus ends every touch in progress, as a phone cancels touches when the app leaves the screen:
// the listeners hear a cancel, and the button or finger lifted afterwards is no touch.
TEST(DesktopView, FocusLossCancelsEveryTouchInProgress) {
    if (!GLContext::canCreateHeadless()) GTEST_SKIP() << "no offscreen GL context here";
    auto* app = new HookProbe();
    Application::setInstance(app);
    RefPtr<DesktopGLView> view = DesktopGLView::create("test", Size(432, 768), true);
    ASSERT_TRUE(view);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> seen;
    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back("began " + std::to_string(t->getId()));
        return true;
    };
    touches->onTouchEnded = [&](Touch* t, Event*) { seen.push_back("ended " + std::to_string(t->getId())); };
    touches->onTouchCancelled = [&](Touch* t, Event*) {
        seen.push_back("cancelled " + std::to_string(t->getId()));
    };
    dispatcher->addEventListenerWithFixedPriority(touches, 1);
    auto pushFinger = [](Uint32 type, SDL_FingerID finger) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        SDL_PushEvent(&e);
    };

    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0);
    pushFinger(SDL_FINGERDOWN, 3);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushMouse(SDL_MOUSEBUTTONUP, 100, 100, 0);
    pushFinger(SDL_FINGERUP, 3);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0);
    pushMouse(SDL_MOUSEBUTTONUP, 100, 100, 0);
    view->pollEvents();
    dispatcher->dispatchQueued();

    EXPECT_EQ(seen, (std::vector<std::string>{"began 0", "began 4", "cancelled 0", "cancelled 4", "began 0",
                                              "ended 0"}));
    EXPECT_EQ(app->calls, (std::vector<std::string>{"background", "foreground"}));

    dispatcher->removeAllEventListeners();
    Application::setInstance(nullptr);
    AutoreleasePool::getInstance()->clear();
}
