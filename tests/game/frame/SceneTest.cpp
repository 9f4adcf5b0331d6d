// The base scene: key routing, listeners created on enter and dropped on exit, the background layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/testing/TestHarness.h"
#include "frame/CSceneEx.h"

namespace {

class ProbeScene : public CSceneEx {
  public:
    TF_CREATE_FUNC(ProbeScene)
    std::vector<std::string> calls;
    bool claimTouches = true;
    bool claimTopTouches = true;

    void onkeyBack() override { calls.push_back("back"); }
    void onKeyMenu() override { calls.push_back("menu"); }
    bool TouchBegin(tf::Touch*, tf::Event*) override {
        calls.push_back("touch");
        return claimTouches;
    }
    void TouchEnded(tf::Touch*, tf::Event*) override { calls.push_back("touch-end"); }
    bool top_touchBegin(tf::Touch*, tf::Event*) override {
        calls.push_back("top");
        return claimTopTouches;
    }
    void enableTouch(bool scene, bool top) {
        m_touchLayerEnabled = scene;
        m_topTouchLayerEnabled = top;
    }
};

TEST(CSceneEx, KeysReachTheirHooks) {
    struct Case {
        tf::KeyCode key;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {tf::KeyCode::KEY_BACK, {"back"}},
        {tf::KeyCode::KEY_MENU, {"menu"}},
        {tf::KeyCode::KEY_A, {}},
    };
    for (const Case& c : cases) {
        tf::TestHarness harness;
        ProbeScene* scene = ProbeScene::create();
        harness.runScene(scene);
        harness.keyPressed(c.key);
        EXPECT_TRUE(scene->calls.empty());  // only the release acts
        harness.keyReleased(c.key);
        EXPECT_EQ(scene->calls, c.calls) << static_cast<int>(c.key);
    }
}

TEST(CSceneEx, TheBaseBackKeyDoesNothing) {
    tf::TestHarness harness;
    CSceneEx* scene = CSceneEx::create();
    harness.runScene(scene);
    harness.pressKey(tf::KeyCode::KEY_BACK);
    EXPECT_EQ(harness.runningScene(), scene);
    EXPECT_FALSE(harness.director()->isEnded());
}

TEST(CSceneEx, WithoutOptionsOnlyAKeyboardListenerAndNoColourLayer) {
    tf::TestHarness harness;
    tf::RefPtr<CSceneEx> scene(CSceneEx::create());
    EXPECT_FALSE(scene->getIsActive());
    harness.runScene(scene.get());
    EXPECT_TRUE(scene->getIsActive());
    EXPECT_EQ(harness.director()->getEventDispatcher()->getListenerCount(), 1u);
    EXPECT_NE(scene->getKeyboardListener(), nullptr);
    EXPECT_EQ(scene->getBgColorLayer(), nullptr);
    EXPECT_TRUE(scene->getChildren().empty());

    harness.runScene(CSceneEx::create());
    EXPECT_FALSE(scene->getIsActive());
}

TEST(CSceneEx, ExitRemovesEveryListenerAndReenteringMakesNewOnes) {
    tf::TestHarness harness;
    ProbeScene* scene = ProbeScene::create();
    scene->enableTouch(true, true);
    harness.runScene(scene);
    tf::EventDispatcher* dispatcher = harness.director()->getEventDispatcher();
    EXPECT_EQ(dispatcher->getListenerCount(), 3u);
    tf::RefPtr<tf::EventListener> first(scene->getKeyboardListener());

    harness.director()->pushScene(CSceneEx::create());
    harness.step();
    EXPECT_FALSE(scene->getIsActive());
    EXPECT_EQ(scene->getTouchListener(), nullptr);
    EXPECT_FALSE(dispatcher->hasEventListener(first.get()));

    harness.director()->popScene();
    harness.step();
    EXPECT_TRUE(scene->getIsActive());
    EXPECT_EQ(dispatcher->getListenerCount(), 3u);
    EXPECT_NE(scene->getTouchListener(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 2u);  // one more backdrop child per entry
}

TEST(CSceneEx, TheBackdropListenerIsOfferedTouchesLast) {
    tf::TestHarness harness;
    ProbeScene* scene = ProbeScene::create();
    scene->enableTouch(true, true);
    harness.runScene(scene);
    harness.tap(tf::Vec2(100, 100));
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"touch", "touch-end"}));

    scene->calls.clear();
    scene->claimTouches = false;
    harness.tap(tf::Vec2(100, 100));
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"touch", "top"}));
}

TEST(CSceneEx, BackgroundColourLayer) {
    tf::TestHarness harness;
    CSceneEx::setEnableBgColor(true);
    CSceneEx* white = CSceneEx::create();
    CSceneEx::setEnableBgColor(false);
    ASSERT_NE(white->getBgColorLayer(), nullptr);
    EXPECT_EQ(white->getBgColorLayer()->getLocalZOrder(), -2);
    EXPECT_EQ(white->getBgColorLayer()->getColor(), tf::Color3B::WHITE);

    white->setSceneBgColor(tf::Color4B(10, 20, 30, 40));
    EXPECT_EQ(white->getBgColorLayer()->getColor(), tf::Color3B(10, 20, 30));
    EXPECT_EQ(white->getBgColorLayer()->getOpacity(), 255);  // recolouring keeps the opacity
    white->removeBgColor();
    EXPECT_EQ(white->getBgColorLayer(), nullptr);
    EXPECT_TRUE(white->getChildren().empty());
    white->removeBgColor();

    CSceneEx* plain = CSceneEx::create();
    EXPECT_EQ(plain->getBgColorLayer(), nullptr);
    plain->setSceneBgColor(tf::Color4B(10, 20, 30, 40));
    ASSERT_NE(plain->getBgColorLayer(), nullptr);
    EXPECT_EQ(plain->getBgColorLayer()->getOpacity(), 40);
}

}  // namespace
