// The director: the scene stack, the frame loop (tick), the window and design sizes, and the engine's
// scheduler, action manager and event dispatcher.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace tf {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

class Director {
  public:
    static Director* getInstance();

    // Scene changes are requested here and applied at the start of the next frame, in the order asked
    // (so a pop followed by a push in one callback leaves the pushed scene on the popped one's parent).
    // A scene that leaves the stack gets its exit hook once and has its timers and actions stopped; a
    // scene covered by a push gets its exit hook and enters again when it is back on top.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    // Leaves the running scene and empties the stack; the program's loop stops when isEnded().
    void end();
    Scene* getRunningScene() const;
    size_t getSceneStackSize() const { return m_stack.size(); }
    bool hasPendingSceneChanges() const { return !m_pending.empty(); }
    bool isEnded() const { return m_ended; }

    // The window: design size in points (what the game lays out in) and frame size in pixels.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    Size getWinSize() const;
    // The design size times the content scale, which is 1.
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return 1.0f; }

    // Target frame length; the desktop loop paces frames with it.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    // While stopped, tick only drains the queue and the pool: no scene changes, timers or drawing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // While paused, timers and actions stand still; input and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // One frame of dt seconds: the game-thread queue, pending scene changes,
    // queued input, timers then actions, drawing, and the autorelease pool. The first frame after a
    // pause, a resume, a start or a stall gets at most one animation interval.
    void tick(float dt);
    // The same frame without drawing: a game step of a loop that runs several steps per drawn frame.
    void update(float dt);
    float getDeltaTime() const { return m_deltaTime; }
    unsigned long long getTotalFrames() const { return m_totalFrames; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
    // The process-wide texture cache.
    TextureCache* getTextureCache() const;

    // The renderer frames are drawn with (not owned); null draws nothing.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }
    void setClearColor(const Color4F& color) { m_clearColor = color; }

    // Drops every scene, timer, action, listener and queued input, and forgets the view (tests).
    void reset();

  private:
    Director();
    void applySceneChanges();
    void drawScene();
    void frame(float dt, bool draw);

    enum class SceneOp { Run, Replace, Push, Pop, PopToRoot, End };
    struct PendingChange {
        SceneOp op;
        RefPtr<Scene> scene;
    };
    void request(SceneOp op, Scene* scene);

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    std::vector<RefPtr<Scene>> m_stack;
    std::vector<PendingChange> m_pending;
    GLView* m_view = nullptr;
    Renderer* m_renderer = nullptr;
    Color4F m_clearColor = Color4F(0, 0, 0, 1);
    double m_animationInterval = 1.0 / 60.0;
    float m_deltaTime = 0.0f;
    unsigned long long m_totalFrames = 0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_ended = false;
    bool m_clampNextDelta = true;
};

}  // namespace tf
