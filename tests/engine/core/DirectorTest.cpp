// Deferred scene changes, the scene stack, enter / exit counts and the show-all view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

std::vector<std::string>* g_log = nullptr;

class LoggingScene : public Scene {
  public:
    static LoggingScene* create(const std::string& name) {
        auto* s = new LoggingScene();
        if (s->init()) {
            s->setName(name);
            s->autorelease();
            return s;
        }
        delete s;
        return nullptr;
    }
    void onEnter() override {
        Scene::onEnter();
        g_log->push_back("enter " + getName());
    }
    void onExit() override {
        g_log->push_back("exit " + getName());
        Scene::onExit();
    }
    ~LoggingScene() override { g_log->push_back("dead " + getName()); }
};

class DirectorScenes : public ::testing::Test {
  protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override {
        h.director()->reset();
        g_log = nullptr;
    }
    std::vector<std::string> log;
    TestHarness h;
};

TEST_F(DirectorScenes, ReplaceInsideACallbackTakesEffectNextFrameAndExitsTheOldSceneOnce) {
    LoggingScene* a = LoggingScene::create("a");
    h.runScene(a);
    EXPECT_EQ(h.runningScene(), a);
    bool replacedInCallback = false;
    a->scheduleOnce(
        [&](float) {
            h.director()->replaceScene(LoggingScene::create("b"));
            h.director()->replaceScene(LoggingScene::create("c"));
            // Still the old scene for the rest of this frame.
            replacedInCallback = h.director()->getRunningScene() == a;
        },
        0.0f, "swap");
    log.clear();
    h.step(1);
    EXPECT_TRUE(replacedInCallback);
    EXPECT_EQ(h.runningScene(), a);
    h.step(1);
    EXPECT_EQ(h.runningScene()->getName(), "c");
    // b never came on stage; a exits exactly once and both are gone.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "exit a");
    EXPECT_EQ(log[1], "enter c");
    std::vector<std::string> deaths(log.begin() + 2, log.end());
    std::sort(deaths.begin(), deaths.end());
    EXPECT_EQ(deaths, (std::vector<std::string>{"dead a", "dead b"}));
}

TEST_F(DirectorScenes, PopThenPushInOneCallbackLeavesThePushedSceneOnTheRoot) {
    h.runScene(LoggingScene::create("home"));
    h.director()->pushScene(LoggingScene::create("battle"));
    h.step(1);
    log.clear();
    h.director()->popScene();
    h.director()->pushScene(LoggingScene::create("result"));
    h.step(1);
    EXPECT_EQ(h.director()->getSceneStackSize(), 2u);
    EXPECT_EQ(h.runningScene()->getName(), "result");
    EXPECT_EQ(log, (std::vector<std::string>{"exit battle", "enter result", "dead battle"}));
    log.clear();
    h.director()->popScene();
    h.step(1);
    EXPECT_EQ(h.runningScene()->getName(), "home");
    EXPECT_EQ(log, (std::vector<std::string>{"exit result", "enter home", "dead result"}));
}

TEST_F(DirectorScenes, CoveredSceneKeepsItsTimersPausedUntilItIsBackOnTop) {
    LoggingScene* home = LoggingScene::create("home");
    h.runScene(home);
    int ticks = 0;
    home->schedule([&](float) { ++ticks; }, "spin");
    h.step(1);
    EXPECT_EQ(ticks, 1);
    h.director()->pushScene(LoggingScene::create("over"));
    h.step(3);
    EXPECT_EQ(ticks, 1);
    h.director()->popScene();
    h.step(2);
    EXPECT_EQ(ticks, 3);  // back on top at the start of the first of the two frames
}

TEST_F(DirectorScenes, EndLeavesTheSceneAndStopsFrames) {
    h.runScene(LoggingScene::create("only"));
    h.director()->end();
    EXPECT_FALSE(h.director()->isEnded());
    h.step(1);
    EXPECT_TRUE(h.director()->isEnded());
    EXPECT_EQ(h.runningScene(), nullptr);
    EXPECT_EQ(log.front(), "enter only");
    EXPECT_EQ(log[1], "exit only");
}

TEST(DirectorFrames, StopAnimationFreezesTimersAndFirstFrameAfterAStallIsClamped) {
    TestHarness h;
    Scene* s = Scene::create();
    h.runScene(s);
    std::vector<float> dts;
    s->schedule([&](float dt) { dts.push_back(dt); }, "dt");
    h.director()->stopAnimation();
    h.step(5);
    EXPECT_TRUE(dts.empty());
    h.director()->startAnimation();
    h.director()->tick(2.0f);  // a long stall
    h.director()->tick(1.0f / 60.0f);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(dts[1], 1.0f / 60.0f);
}

TEST(DirectorFrames, PauseStopsTimersAndActionsButNotInputOrDrawing) {
    TestHarness h;
    Scene* s = Scene::create();
    h.runScene(s);
    int ticks = 0, touches = 0;
    s->schedule([&](float) { ++ticks; }, "tick");
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return false;
    };
    h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, s);
    h.director()->pause();
    h.tap(Vec2(1, 1));
    h.step(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(h.renderer().getDrawCallCount(), 0);  // an empty scene draws nothing, but the frame ran
    h.director()->resume();
    h.step(1);
    EXPECT_EQ(ticks, 1);
}

TEST(DirectorFrames, QueuedGameThreadWorkRunsAtTheStartOfTheNextFrameLikeAnyFrameWork) {
    TestHarness h;
    Scene* s = Scene::create();
    h.runScene(s);
    std::vector<unsigned long long> log;
    // A host report: queued from elsewhere, it schedules a 0.05 s one-shot when the game thread runs it.
    GameThreadQueue::getInstance()->post([&] {
        log.push_back(h.frames());
        s->scheduleOnce([&](float) { log.push_back(h.frames()); }, 0.05f, "outcome");
    });
    unsigned long long queuedAt = h.frames();
    h.step(5);
    // Run in the next frame; the timer gets its first time in the frame after (three frames of 1/60 s).
    EXPECT_EQ(log, (std::vector<unsigned long long>{queuedAt + 1, queuedAt + 4}));
}

TEST(NodePause, PausingASubtreeHoldsTheTimersAndActionsOfEveryDescendant) {
    TestHarness h;
    Scene* s = Scene::create();
    h.runScene(s);
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    s->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    parent->pauseSubtree();
    h.step(30);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(child->getPositionX(), 0.0f);
    parent->resumeSubtree();
    h.step(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(child->getPositionX(), 30.0f, 1e-3f);
}

struct ViewCase {
    Size frame;
    Size design;
    float scale;
    Vec2 pixel;        // y down from the top-left corner
    Vec2 designPoint;  // y up
};

class ShowAllView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ShowAllView, ScalesUniformlyCentresAndConvertsPixels) {
    const ViewCase c = GetParam();
    GLView* view = GLView::createHeadless("v", c.frame);
    view->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::SHOW_ALL);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
    EXPECT_TRUE(view->frameToDesign(c.pixel).equals(c.designPoint, 1e-3f));
    EXPECT_TRUE(view->designToFrame(c.designPoint).equals(c.pixel, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Frames, ShowAllView,
                         ::testing::Values(
                             // The desktop window over the 720 x 1280 design: 0.6, no borders.
                             ViewCase{Size(432, 768), Size(720, 1280), 0.6f, Vec2(0, 0), Vec2(0, 1280)},
                             ViewCase{Size(432, 768), Size(720, 1280), 0.6f, Vec2(216, 384), Vec2(360, 640)},
                             // A wider frame: scale by height, bars left and right (120 px each).
                             ViewCase{Size(960, 1280), Size(720, 1280), 1.0f, Vec2(120, 1280), Vec2(0, 0)},
                             // A taller frame: scale by width, bars above and below.
                             ViewCase{Size(720, 1480), Size(720, 1280), 1.0f, Vec2(720, 100),
                                      Vec2(720, 1280)}));

TEST(DirectorView, WinSizeIsTheDesignSizeAndPixelsUseContentScaleOne) {
    TestHarness h(Size(720, 1560), Size(1080, 2340));
    EXPECT_EQ(h.director()->getWinSize(), Size(720, 1560));
    EXPECT_EQ(h.director()->getWinSizeInPixels(), Size(720, 1560));
    EXPECT_EQ(h.director()->getOpenGLView()->getFrameSize(), Size(1080, 2340));
}

}  // namespace
}  // namespace tf
