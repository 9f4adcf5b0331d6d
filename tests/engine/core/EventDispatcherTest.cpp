// Touch and key delivery: topmost first, claims and swallowing, invisible and off-stage nodes, and list
// changes or node destruction during a delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

class TouchFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = Scene::create();
        h.runScene(scene);
    }

    // A node under parent whose listener logs "<name> <phase>" and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        std::string name = node->getName();
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* add(Node* parent, const std::string& name, int z) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    TestHarness h;
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(TouchFixture, OffersTouchesTopmostFirstInDrawOrder) {
    Node* a = add(scene, "a", 0);
    add(a, "a-over", 5);
    add(a, "a-under", -2147483647 - 1);
    add(scene, "b", 1);
    add(scene, "c", 1);  // same z as b, added later: drawn later
    for (const char* n : {"a", "a-over", "a-under", "b", "c"}) listen(h.findByName(n), false, false);
    h.touchBegan(Vec2(10, 10));
    EXPECT_EQ(log,
              (std::vector<std::string>{"c began", "b began", "a-over began", "a began", "a-under began"}));
}

struct SwallowCase {
    const char* name;
    bool topClaims;
    bool topSwallows;
    bool lowerSeesBegan;
};

class Swallowing : public TouchFixture, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(Swallowing, OnlyAClaimingSwallowerStopsTheTouch) {
    const SwallowCase c = GetParam();
    listen(add(scene, "low", 0), true, false);
    listen(add(scene, "top", 1), c.topClaims, c.topSwallows);
    h.tap(Vec2(1, 1));
    bool lowerSaw = std::find(log.begin(), log.end(), "low began") != log.end();
    EXPECT_EQ(lowerSaw, c.lowerSeesBegan) << c.name;
    // The ended phase goes to every listener that claimed, and only to those.
    EXPECT_EQ(std::count(log.begin(), log.end(), "top ended"), c.topClaims ? 1 : 0) << c.name;
    EXPECT_EQ(std::count(log.begin(), log.end(), "low ended"), c.lowerSeesBegan ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Swallowing,
                         ::testing::Values(SwallowCase{"claims and swallows", true, true, false},
                                           SwallowCase{"swallows without claiming", false, true, true},
                                           SwallowCase{"claims without swallowing", true, false, true}));

TEST_F(TouchFixture, SwallowFlagCanChangeOnARegisteredListener) {
    listen(add(scene, "low", 0), true, false);
    EventListenerTouchOneByOne* top = listen(add(scene, "top", 1), true, true);
    top->setSwallowTouches(false);
    h.tap(Vec2(1, 1));
    EXPECT_NE(std::find(log.begin(), log.end(), "low began"), log.end());
}

TEST_F(TouchFixture, InvisibleAncestorOrOffStageNodeGetsNothing) {
    Node* hidden = add(scene, "hidden", 2);
    Node* inside = add(hidden, "inside", 0);
    listen(inside, true, true);
    hidden->setVisible(false);
    Node* offStage = Node::create();
    offStage->setName("off");
    listen(offStage, true, true);
    listen(add(scene, "visible", 0), true, true);
    h.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"visible began", "visible ended"}));
}

TEST_F(TouchFixture, MovedEndedAndCancelledFollowTheClaimOfTheirTouch) {
    listen(add(scene, "a", 0), true, false);
    listen(add(scene, "b", 1), false, false);
    h.touchBegan(Vec2(1, 1), 3);
    h.touchMoved(Vec2(2, 2), 3);
    h.touchMoved(Vec2(2, 2), 4);  // a touch that never began
    h.touchCancelled(Vec2(2, 2), 3);
    h.touchEnded(Vec2(2, 2), 3);  // already over
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "a began", "a moved", "a cancelled"}));
}

TEST_F(TouchFixture, AQueuedCancelEndsTheTouchesThenInProgressInTurnWithTheQueue) {
    listen(add(scene, "a", 0), true, false);
    EventDispatcher* d = h.director()->getEventDispatcher();
    d->queueTouch(TouchPhase::Began, 5, Vec2(1, 1));
    d->queueTouch(TouchPhase::Began, 2, Vec2(1, 1));
    d->queueCancelTouches();
    d->queueTouch(TouchPhase::Ended, 5, Vec2(1, 1));  // over already
    d->queueTouch(TouchPhase::Began, 7, Vec2(1, 1));  // after the first cancel: the second ends it
    d->queueCancelTouches();
    d->queueTouch(TouchPhase::Began, 8, Vec2(1, 1));
    d->queueTouch(TouchPhase::Ended, 8, Vec2(1, 1));
    d->dispatchQueued();
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a began", "a cancelled", "a cancelled", "a began",
                                             "a cancelled", "a began", "a ended"}));
}

TEST_F(TouchFixture, ListenerAddedDuringATouchWaitsForTheNextTouch) {
    Node* dialog = add(scene, "dialog", 10);
    Node* button = add(scene, "button", 0);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("button began");
        if (!dialog->getUserData()) {
            dialog->setUserData(dialog);
            listen(dialog, true, true);  // a click that opens a swallowing dialog
        }
        return true;
    };
    h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    h.tap(Vec2(1, 1));
    h.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "dialog began", "dialog ended"}));
}

// The draw order is worked out once and kept while nothing changes; a change made between two touches of
// one frame (a node added, raised or removed by the first touch) still decides the second.
TEST_F(TouchFixture, TreeChangesBetweenTouchesOfOneFrameDecideTheNextTouch) {
    Node* low = add(scene, "low", 0);
    Node* high = add(scene, "high", 1);
    listen(low, false, false);
    listen(high, false, false);
    EventDispatcher* events = h.director()->getEventDispatcher();
    auto touch = [&](int id) {
        events->dispatchTouch(TouchPhase::Began, id, Vec2(1, 1));
        events->dispatchTouch(TouchPhase::Ended, id, Vec2(1, 1));
    };
    touch(0);
    low->setLocalZOrder(2);  // raised above "high", same frame
    touch(1);
    Node* top = add(scene, "top", 3);  // a node arrives with its listener
    listen(top, false, false);
    touch(2);
    high->removeFromParent();
    touch(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"high began", "low began", "low began", "high began", "top began",
                                        "low began", "high began", "top began", "low began"}));
}

TEST_F(TouchFixture, ListenerRemovedDuringATouchIsNotCalledAgain) {
    RefPtr<EventListenerTouchOneByOne> low(listen(add(scene, "low", 0), true, false));
    auto* top = EventListenerTouchOneByOne::create();
    top->onTouchBegan = [&](Touch*, Event*) {
        h.director()->getEventDispatcher()->removeEventListener(low.get());
        return true;
    };
    h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(top, add(scene, "top", 1));
    h.tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(low->isRegistered());
}

class ClosingDialog : public Layer {
  public:
    TF_CREATE_FUNC(ClosingDialog)
    bool init() override {
        if (!Layer::init()) return false;
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [](Touch*, Event*) { return true; };
        l->onTouchEnded = [this](Touch*, Event*) {
            removeFromParent();  // the last reference: the dialog dies inside its own callback
            s_closedName = getName();
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
        return true;
    }
    ~ClosingDialog() override {
        Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
        ++s_destroyed;
    }
    static int s_destroyed;
    static std::string s_closedName;
};
int ClosingDialog::s_destroyed = 0;
std::string ClosingDialog::s_closedName;

TEST_F(TouchFixture, NodeThatRemovesItselfInItsOwnTouchCallbackIsKeptAliveUntilTheCallbackEnds) {
    ClosingDialog::s_destroyed = 0;
    ClosingDialog* dialog = ClosingDialog::create();
    dialog->setName("dialog_rate");
    scene->addChild(dialog, 101);
    listen(add(scene, "below", 0), true, false);
    h.tap(Vec2(5, 5));
    EXPECT_EQ(ClosingDialog::s_destroyed, 1);
    EXPECT_EQ(ClosingDialog::s_closedName, "dialog_rate");
    EXPECT_EQ(h.findByName("dialog_rate"), nullptr);
    h.tap(Vec2(5, 5));  // the next touch reaches what was below
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended"}));
}

TEST_F(TouchFixture, FixedPrioritiesBelowZeroComeFirstAndAboveZeroLast) {
    EventDispatcher* d = h.director()->getEventDispatcher();
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        d->addEventListenerWithFixedPriority(l, priority);
    };
    fixed("late", 5);
    fixed("early", -5);
    fixed("earliest", -10);
    listen(add(scene, "graph", 0), false, false);
    h.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"earliest", "early", "graph began", "late"}));
}

TEST_F(TouchFixture, HarnessTapsTheCentreOfANodeThroughItsParents) {
    Node* panel = add(scene, "panel", 0);
    panel->setPosition(100, 200);
    panel->setScale(2.0f);
    Node* button = add(panel, "button", 0);
    button->setContentSize(Size(40, 20));
    button->setPosition(10, 10);
    Vec2 seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen = button->convertTouchToNodeSpace(t);
        return false;
    };
    h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    EXPECT_TRUE(h.tapNode(button));
    EXPECT_TRUE(seen.equals(Vec2(20, 10), 1e-3f));
    EXPECT_FALSE(h.tapNode(nullptr));
    int frames = 0;
    EXPECT_TRUE(h.stepUntil([&] { return ++frames > 3; }, 10));
    EXPECT_FALSE(h.stepUntil([] { return false; }, 2));
}

TEST(TouchLocation, WindowPixelsArriveInDesignPoints) {
    TestHarness h(Size(720, 1280), Size(432, 768));
    Scene* scene = Scene::create();
    h.runScene(scene);
    Vec2 seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen = t->getLocation();
        return false;
    };
    h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    h.director()->getOpenGLView()->handleTouch(TouchPhase::Began, 0, 216, 0);
    h.step(1);
    EXPECT_TRUE(seen.equals(Vec2(360, 1280), 1e-3f));
}

TEST(KeyCodes, NumbersTheGameStoresAndCompares) {
    struct Case {
        KeyCode key;
        int value;
    };
    for (Case c : {Case{KeyCode::KEY_BACK, 6}, Case{KeyCode::KEY_MENU, 18}, Case{KeyCode::KEY_A, 124},
                   Case{KeyCode::KEY_D, 127}, Case{KeyCode::KEY_F, 129}, Case{KeyCode::KEY_S, 142}})
        EXPECT_EQ(static_cast<int>(c.key), c.value);
}

TEST(KeyDelivery, PressAndReleaseReachRunningListenersOnly) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    std::vector<std::string> log;
    auto listenKeys = [&](Node* node, const std::string& name) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [&log, name](KeyCode k, Event*) {
            log.push_back(name + " down " + std::to_string(int(k)));
        };
        l->onKeyReleased = [&log, name](KeyCode k, Event*) {
            log.push_back(name + " up " + std::to_string(int(k)));
        };
        h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    };
    listenKeys(scene, "scene");
    listenKeys(Node::create(), "off");
    h.pressKey(KeyCode::KEY_BACK);
    EXPECT_EQ(log, (std::vector<std::string>{"scene down 6", "scene up 6"}));
}

}  // namespace
}  // namespace tf
