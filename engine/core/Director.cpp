// Director: deferred scene changes and the frame steps.
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace tf {
namespace {
// A frame longer than this many intervals is a stall (a debugger, a slow disk) rather than a late frame.
constexpr double kStallIntervals = 4.0;
const Size kDefaultWinSize(720.0f, 1280.0f);
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main still reach the scheduler from their destructors.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_eventDispatcher(new EventDispatcher()) {}

void Director::request(SceneOp op, Scene* scene) {
    if ((op == SceneOp::Run || op == SceneOp::Replace || op == SceneOp::Push) && !scene) {
        TF_LOGW("Director: scene change with a null scene ignored");
        return;
    }
    m_pending.push_back({op, RefPtr<Scene>(scene)});
}

void Director::runWithScene(Scene* scene) { request(SceneOp::Run, scene); }
void Director::replaceScene(Scene* scene) { request(SceneOp::Replace, scene); }
void Director::pushScene(Scene* scene) { request(SceneOp::Push, scene); }
void Director::popScene() { request(SceneOp::Pop, nullptr); }
void Director::popToRootScene() { request(SceneOp::PopToRoot, nullptr); }
void Director::end() { request(SceneOp::End, nullptr); }

Scene* Director::getRunningScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

void Director::applySceneChanges() {
    if (m_pending.empty()) return;
    std::vector<PendingChange> changes;
    changes.swap(m_pending);
    std::vector<RefPtr<Scene>> stack = m_stack;
    bool ended = false;
    for (PendingChange& c : changes) {
        switch (c.op) {
            case SceneOp::Run:
                if (!stack.empty()) TF_LOGW("Director: runWithScene with a scene running; replacing it");
                if (!stack.empty()) stack.pop_back();
                stack.push_back(c.scene);
                break;
            case SceneOp::Replace:
                if (!stack.empty()) stack.pop_back();
                stack.push_back(c.scene);
                break;
            case SceneOp::Push:
                stack.push_back(c.scene);
                break;
            case SceneOp::Pop:
                if (!stack.empty()) stack.pop_back();
                if (stack.empty()) ended = true;
                break;
            case SceneOp::PopToRoot:
                if (stack.size() > 1) stack.resize(1);
                break;
            case SceneOp::End:
                stack.clear();
                ended = true;
                break;
        }
        if (!stack.empty()) ended = false;
    }
    RefPtr<Scene> before = getRunningScene();
    RefPtr<Scene> after = stack.empty() ? RefPtr<Scene>() : stack.back();
    std::vector<RefPtr<Scene>> leaving;
    for (auto& s : m_stack) {
        bool kept = std::any_of(stack.begin(), stack.end(),
                                [&](const RefPtr<Scene>& k) { return k.get() == s.get(); });
        if (!kept) leaving.push_back(s);
    }
    m_stack = stack;
    if (before && before != after.get() && before->isRunning()) before->onExit();
    for (auto& s : leaving) s->cleanup();
    if (after && after != before.get() && !after->isRunning()) {
        after->onEnter();
        if (getRunningScene() == after.get()) after->onEnterTransitionDidFinish();
    }
    if (ended) {
        m_ended = true;
        m_eventDispatcher->cancelAllTouches();
    }
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::setOpenGLView(GLView* view) {
    if (view == m_view) return;
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : kDefaultWinSize; }

Size Director::getWinSizeInPixels() const { return getWinSize() * getContentScaleFactor(); }

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO; }

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0.0) {
        TF_LOGW("Director: animation interval %g refused", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::stopAnimation() { m_animating = false; }

void Director::startAnimation() {
    if (!m_animating) m_clampNextDelta = true;
    m_animating = true;
}

void Director::pause() {
    if (!m_paused) m_clampNextDelta = true;
    m_paused = true;
}

void Director::resume() {
    if (m_paused) m_clampNextDelta = true;
    m_paused = false;
}

void Director::tick(float dt) { frame(dt, true); }

void Director::update(float dt) { frame(dt, false); }

void Director::frame(float dt, bool draw) {
    if (!m_animating || m_ended) {
        GameThreadQueue::getInstance()->drain();
        AutoreleasePool::getInstance()->clear();
        return;
    }
    if (dt < 0.0f) dt = 0.0f;
    double interval = m_animationInterval;
    if ((m_clampNextDelta || dt > interval * kStallIntervals) && dt > interval)
        dt = static_cast<float>(interval);
    m_clampNextDelta = false;
    m_deltaTime = dt;
    ++m_totalFrames;

    // From here on, whatever is scheduled or started first receives time in the next frame.
    m_scheduler->beginFrame();
    m_actionManager->beginFrame();
    GameThreadQueue::getInstance()->drain();
    applySceneChanges();
    m_eventDispatcher->dispatchQueued();
    if (!m_paused) {
        m_scheduler->update(dt);
        m_actionManager->update(dt);
    }
    if (draw) drawScene();
    AutoreleasePool::getInstance()->clear();
}

void Director::drawScene() {
    Scene* scene = getRunningScene();
    if (!m_renderer || !scene) return;
    m_renderer->beginFrame(getWinSize(), m_clearColor);
    scene->visit(m_renderer, AffineTransform::IDENTITY, false);
    m_renderer->endFrame();
    if (m_view) m_view->swapBuffers();
}

void Director::reset() {
    m_pending.clear();
    std::vector<RefPtr<Scene>> stack;
    stack.swap(m_stack);
    if (!stack.empty() && stack.back()->isRunning()) stack.back()->onExit();
    for (auto& s : stack) s->cleanup();
    stack.clear();
    // Nodes only the pool still holds go first, while the listeners they unregister in their destructors
    // are still alive in the dispatcher.
    AutoreleasePool::getInstance()->clear();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->cancelAllTouches();
    m_eventDispatcher->dispatchQueued();  // nobody listens any more: this only empties the queue
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    AutoreleasePool::getInstance()->clear();
    setOpenGLView(nullptr);
    m_renderer = nullptr;
    GameThreadQueue::getInstance()->clear();
    m_animationInterval = 1.0 / 60.0;
    m_deltaTime = 0.0f;
    m_totalFrames = 0;
    m_animating = true;
    m_paused = false;
    m_ended = false;
    m_clampNextDelta = true;
}

}  // namespace tf
