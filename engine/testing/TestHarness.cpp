// TestHarness: fixed-step frames and injection on top of the real director.
#include "engine/testing/TestHarness.h"

#include <cmath>
#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/GLView.h"

namespace tf {
namespace {
class Recorder : public Ref {
  public:
    Recorder() = default;
};
}  // namespace

TestHarness::TestHarness(const Size& designSize, const Size& frameSize) {
    Director* d = Director::getInstance();
    d->reset();
    Size frame = (frameSize.width > 0 && frameSize.height > 0) ? frameSize : designSize;
    GLView* view = GLView::createHeadless("Tunefrost test", frame);
    view->setDesignResolutionSize(designSize.width, designSize.height, ResolutionPolicy::SHOW_ALL);
    d->setOpenGLView(view);
    d->setAnimationInterval(kFrame);
    d->setRenderer(&m_renderer);
    m_recorder = RefPtr<Ref>(new Recorder());
    m_recorder->release();
}

TestHarness::~TestHarness() {
    NotificationCenter::getInstance()->removeAllObservers(m_recorder.get());
    Director::getInstance()->reset();
    AutoreleasePool::getInstance()->clear();
}

Director* TestHarness::director() const { return Director::getInstance(); }

Scene* TestHarness::runningScene() const { return Director::getInstance()->getRunningScene(); }

void TestHarness::runScene(Scene* scene) {
    Director* d = Director::getInstance();
    if (d->getRunningScene())
        d->replaceScene(scene);
    else
        d->runWithScene(scene);
    step(1);
}

void TestHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Pictures asked for asynchronously arrive by the next frame here, whatever the worker's pace,
        // so scene tests run the same every time.
        TextureCache::getInstance()->waitForAsyncLoads();
        Director::getInstance()->tick(kFrame);
    }
}

void TestHarness::stepSeconds(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4));
    step(frames > 0 ? frames : 0);
}

bool TestHarness::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step(1);
    }
    return done();
}

unsigned long long TestHarness::frames() const { return Director::getInstance()->getTotalFrames(); }

void TestHarness::touchAndStep(TouchPhase phase, const Vec2& point, int id) {
    director()->getEventDispatcher()->queueTouch(phase, id, point);
    step(1);
}

void TestHarness::touchBegan(const Vec2& point, int id) { touchAndStep(TouchPhase::Began, point, id); }

void TestHarness::touchMoved(const Vec2& point, int id) { touchAndStep(TouchPhase::Moved, point, id); }

void TestHarness::touchEnded(const Vec2& point, int id) { touchAndStep(TouchPhase::Ended, point, id); }

void TestHarness::touchCancelled(const Vec2& point, int id) {
    touchAndStep(TouchPhase::Cancelled, point, id);
}

void TestHarness::tap(const Vec2& point, int id) {
    EventDispatcher* e = director()->getEventDispatcher();
    e->queueTouch(TouchPhase::Began, id, point);
    e->queueTouch(TouchPhase::Ended, id, point);
    step(1);
}

bool TestHarness::tapNode(const Node* node, int id) {
    if (!node) return false;
    const Size& size = node->getContentSize();
    tap(node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f)), id);
    return true;
}

void TestHarness::keyPressed(KeyCode key) {
    director()->getEventDispatcher()->queueKey(key, true);
    step(1);
}

void TestHarness::keyReleased(KeyCode key) {
    director()->getEventDispatcher()->queueKey(key, false);
    step(1);
}

void TestHarness::pressKey(KeyCode key) {
    EventDispatcher* e = director()->getEventDispatcher();
    e->queueKey(key, true);
    e->queueKey(key, false);
    step(1);
}

void TestHarness::walk(Node* root, const std::function<bool(Node*)>& visit) const {
    if (!root) root = runningScene();
    if (!root) return;
    std::function<bool(Node*)> rec = [&](Node* n) {
        if (visit(n)) return true;
        for (Node* c : n->getChildren())
            if (rec(c)) return true;
        return false;
    };
    rec(root);
}

Node* TestHarness::findByName(const std::string& name, Node* root) const {
    Node* found = nullptr;
    walk(root, [&](Node* n) {
        if (n->getName() != name) return false;
        found = n;
        return true;
    });
    return found;
}

Node* TestHarness::findByTag(int tag, Node* root) const {
    Node* found = nullptr;
    walk(root, [&](Node* n) {
        if (n->getTag() != tag) return false;
        found = n;
        return true;
    });
    return found;
}

std::string TestHarness::textOf(const Node* node) {
    if (auto* l = dynamic_cast<const Label*>(node)) return l->getString();
    if (auto* l = dynamic_cast<const LabelAtlas*>(node)) return l->getString();
    if (auto* l = dynamic_cast<const LabelBMFont*>(node)) return l->getString();
    return std::string();
}

Node* TestHarness::findLabelWithText(const std::string& text, Node* root) const {
    Node* found = nullptr;
    walk(root, [&](Node* n) {
        bool isLabel =
            dynamic_cast<Label*>(n) || dynamic_cast<LabelAtlas*>(n) || dynamic_cast<LabelBMFont*>(n);
        if (!isLabel || textOf(n) != text) return false;
        found = n;
        return true;
    });
    return found;
}

bool TestHarness::showsFrame(const Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<const Sprite*>(node);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

void TestHarness::recordNotification(const std::string& name) {
    NotificationCenter::getInstance()->addObserver(
        m_recorder.get(),
        [this, name](Ref* payload) {
            Notification n;
            n.name = name;
            n.hasPayload = payload != nullptr;
            if (auto* boxed = dynamic_cast<Integer*>(payload)) {
                n.hasInteger = true;
                n.value = boxed->getValue();
            }
            n.frame = Director::getInstance()->getTotalFrames();
            m_notifications.push_back(n);
        },
        name);
}

std::vector<TestHarness::Notification> TestHarness::notificationsNamed(const std::string& name) const {
    std::vector<Notification> out;
    for (auto& n : m_notifications)
        if (n.name == name) out.push_back(n);
    return out;
}

}  // namespace tf
