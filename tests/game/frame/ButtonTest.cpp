// The button: touch sequences, press effects, once-only and click-on-press modes, and its creators.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "frame/MySprite.h"
#include "game/frame/FrameFixture.h"

namespace {

using tf::Vec2;

// The button is 100 x 60 at (360, 640): its touch area spans x 310-410 and y 610-670.
const Vec2 kInside(360, 640);
const Vec2 kOutside(500, 640);

enum class Op { Began, Moved, Ended, Cancelled, Frames };
struct Step {
    Op op;
    Vec2 at;
    int frames = 1;
};

struct TouchCase {
    const char* what;
    std::vector<Step> steps;
    int clicks;
    int floorTouches;
    EClickEffect effect = CLICK_EFFECT_NONE;
    bool swallow = true;
    bool vertical = true;
    bool onlyOnce = false;
    bool calledBegin = false;
    bool enabled = true;
    bool visible = true;
    bool callback = true;
};

Step began(Vec2 p) { return {Op::Began, p}; }
Step moved(Vec2 p) { return {Op::Moved, p}; }
Step ended(Vec2 p) { return {Op::Ended, p}; }
Step wait(int frames) { return {Op::Frames, Vec2(), frames}; }

// Names the case in the test output.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.what; }

class ButtonTouches : public ::testing::TestWithParam<TouchCase> {
  protected:
    void TearDown() override { tftest::clearCaches(); }
};

TEST_P(ButtonTouches, Sequence) {
    const TouchCase& c = GetParam();
    tf::TestHarness harness;
    tftest::addFrame("btn.png", 100, 60);
    tf::Scene* scene = tf::Scene::create();
    harness.runScene(scene);
    tftest::FloorProbe floor(scene);
    int clicks = 0;
    MySprite* button = MySprite::createWithSpriteFrameName(
        "btn.png", [&clicks](tf::Ref*) { ++clicks; }, c.effect);
    ASSERT_NE(button, nullptr);
    button->setPosition(kInside);
    button->setIsSwallowTouch(c.swallow);
    button->setIsSwallowVertical(c.vertical);
    button->setIsOnlyOnceClick(c.onlyOnce);
    if (c.calledBegin) button->setCalledBegin();
    if (!c.callback) button->setCallback(nullptr);
    scene->addChild(button);
    button->setEnabled(c.enabled);
    if (!c.visible) button->setVisible(false);
    harness.step();

    for (const Step& s : c.steps) {
        switch (s.op) {
            case Op::Began:
                harness.touchBegan(s.at);
                break;
            case Op::Moved:
                harness.touchMoved(s.at);
                break;
            case Op::Ended:
                harness.touchEnded(s.at);
                break;
            case Op::Cancelled:
                harness.touchCancelled(s.at);
                break;
            case Op::Frames:
                harness.step(s.frames);
                break;
        }
    }
    harness.step(10);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(floor.touches(), c.floorTouches) << c.what;
    EXPECT_FALSE(button->isPressing()) << c.what;
}

const Vec2 kUp10(360, 650);
const Vec2 kUp11(360, 651);
const Vec2 kRight11(371, 640);

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonTouches,
    ::testing::Values(
        TouchCase{"tap inside", {began(kInside), ended(kInside)}, 1, 0},
        TouchCase{"release outside", {began(kInside), moved(kOutside), ended(kOutside)}, 0, 0},
        TouchCase{
            "slide out and back in", {began(kInside), moved(kOutside), moved(kInside), ended(kInside)}, 0, 0},
        TouchCase{"press outside reaches the floor", {began(kOutside), ended(kOutside)}, 0, 1},
        TouchCase{"edge of the area counts", {began(Vec2(310, 610)), ended(Vec2(410, 670))}, 1, 0},
        TouchCase{"list drag of 10 still clicks",
                  {began(kInside), moved(kUp10), ended(kUp10)},
                  1,
                  1,
                  CLICK_EFFECT_NONE,
                  false},
        TouchCase{"list drag of 11 cancels",
                  {began(kInside), moved(kUp11), ended(kUp11)},
                  0,
                  1,
                  CLICK_EFFECT_NONE,
                  false},
        TouchCase{"horizontal list, vertical drag clicks",
                  {began(kInside), moved(kUp11), ended(kUp11)},
                  1,
                  1,
                  CLICK_EFFECT_NONE,
                  false,
                  false},
        TouchCase{"horizontal list, horizontal drag cancels",
                  {began(kInside), moved(kRight11), ended(kRight11)},
                  0,
                  1,
                  CLICK_EFFECT_NONE,
                  false,
                  false},
        TouchCase{
            "swallowing button ignores drags inside", {began(kInside), moved(kUp11), ended(kUp11)}, 1, 0},
        TouchCase{"once only: the second tap falls through",
                  {began(kInside), ended(kInside), wait(2), began(kInside), ended(kInside)},
                  1,
                  1,
                  CLICK_EFFECT_NONE,
                  true,
                  true,
                  true},
        TouchCase{"disabled",
                  {began(kInside), ended(kInside)},
                  0,
                  1,
                  CLICK_EFFECT_NONE,
                  true,
                  true,
                  false,
                  false,
                  false},
        TouchCase{"hidden",
                  {began(kInside), ended(kInside)},
                  0,
                  1,
                  CLICK_EFFECT_NONE,
                  true,
                  true,
                  false,
                  false,
                  true,
                  false},
        TouchCase{"no callback",
                  {began(kInside), ended(kInside)},
                  0,
                  1,
                  CLICK_EFFECT_NONE,
                  true,
                  true,
                  false,
                  false,
                  true,
                  true,
                  false},
        TouchCase{"click on press fires even when the finger leaves",
                  {began(kInside), wait(4), moved(kOutside), ended(kOutside)},
                  1,
                  0,
                  CLICK_EFFECT_NONE,
                  true,
                  true,
                  false,
                  true},
        TouchCase{"click on press is never blocked by once only",
                  {began(kInside), ended(kInside), wait(5), began(kInside), ended(kInside)},
                  2,
                  0,
                  CLICK_EFFECT_NONE,
                  true,
                  true,
                  true,
                  true},
        TouchCase{"interrupted touch", {began(kInside), {Op::Cancelled, kInside}}, 0, 0, CLICK_EFFECT_SCALE},
        TouchCase{"scale effect: a press during the scale-back is refused",
                  {began(kInside), ended(kInside), began(kInside), ended(kInside)},
                  1,
                  1,
                  CLICK_EFFECT_SCALE},
        TouchCase{"no effect: the next press is taken at once",
                  {began(kInside), ended(kInside), began(kInside), ended(kInside)},
                  2,
                  0},
        TouchCase{"tint effect: the next press is taken at once",
                  {began(kInside), ended(kInside), began(kInside), ended(kInside)},
                  2,
                  0,
                  CLICK_EFFECT_TINT}));

class Button : public tftest::SceneTest {
  protected:
    void SetUp() override {
        tftest::SceneTest::SetUp();
        tftest::addFrame("btn.png", 100, 60);
    }
    MySprite* add(EClickEffect effect) {
        MySprite* b = MySprite::createWithSpriteFrameName(
            "btn.png",
            [this](tf::Ref* s) {
                ++m_clicks;
                m_sender = s;
            },
            effect);
        b->setPosition(kInside);
        m_scene->addChild(b);
        m_harness.step();
        return b;
    }
    int m_clicks = 0;
    tf::Ref* m_sender = nullptr;
};

TEST_F(Button, TintDeliversDuringReleaseOthersOneStepLater) {
    MySprite* tint = add(CLICK_EFFECT_TINT);
    m_harness.touchBegan(kInside);
    EXPECT_EQ(tint->getColor(), tf::Color3B(166, 166, 166));
    m_harness.touchEnded(kInside);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_sender, tint);
    EXPECT_EQ(tint->getColor(), tf::Color3B::WHITE);

    tint->removeFromParent();
    MySprite* scale = add(CLICK_EFFECT_SCALE);
    m_harness.touchBegan(kInside);
    m_harness.touchEnded(kInside);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(scale->getCallbackActiveTimes(), 1);
    m_harness.step();
    EXPECT_EQ(m_clicks, 2);
    EXPECT_FLOAT_EQ(scale->getScaleX(), 1.0f);
}

TEST_F(Button, DisablingBeforeTheDelayedClickStopsIt) {
    MySprite* button = add(CLICK_EFFECT_NONE);
    m_harness.tap(kInside);
    button->setEnabled(false);
    m_harness.step(3);
    EXPECT_EQ(m_clicks, 0);
    button->setVisible(true);  // showing enables again
    m_harness.tap(kInside);
    m_harness.step(3);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Button, OnceOnlyIsRearmedByResettingTheCount) {
    MySprite* button = add(CLICK_EFFECT_NONE);
    button->setIsOnlyOnceClick(true);
    m_harness.tap(kInside);
    m_harness.step(2);
    m_harness.tap(kInside);
    m_harness.step(2);
    EXPECT_EQ(m_clicks, 1);
    button->setCallbackActiveTimes(0);
    m_harness.tap(kInside);
    m_harness.step(2);
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(Button, ScalePressKeepsTheCallersScale) {
    MySprite* button = add(CLICK_EFFECT_SCALE);
    button->setScale(2.0f);
    m_harness.touchBegan(kInside);
    m_harness.step(5);
    EXPECT_NEAR(button->getScaleX(), 1.9f, 1e-4);
    m_harness.touchEnded(kInside);
    m_harness.step(2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
}

TEST_F(Button, LeavingTheSceneMidPressRestoresTheButton) {
    MySprite* button = add(CLICK_EFFECT_SCALE);
    tf::RefPtr<MySprite> keep(button);
    m_harness.touchBegan(kInside);
    m_harness.step(2);
    button->removeFromParent();
    EXPECT_FALSE(button->isPressing());
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    m_scene->addChild(button);
    m_harness.step();
    m_harness.tap(kInside);
    m_harness.step(3);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Button, TouchAreaScaleAndTouchOnCallback) {
    MySprite* button = add(CLICK_EFFECT_NONE);
    Vec2 touchedAt;
    button->setTouchOnCallback([&touchedAt](const Vec2& p) { touchedAt = p; });
    m_harness.tap(Vec2(430, 640));  // outside the picture
    m_harness.step(2);
    EXPECT_EQ(m_clicks, 0);
    button->setTouchAreaSizeScale(2.0f);  // 200 x 120: x 260-460
    m_harness.tap(Vec2(430, 640));
    m_harness.step(2);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_FLOAT_EQ(touchedAt.x, 430);
    EXPECT_EQ(button->rect(), tf::Rect(310, 610, 100, 60));
}

TEST_F(Button, ACallbackMayRemoveItsButton) {
    MySprite* button = MySprite::createWithSpriteFrameName(
        "btn.png",
        [this](tf::Ref* sender) {
            ++m_clicks;
            static_cast<MySprite*>(sender)->removeFromParent();
        },
        CLICK_EFFECT_TINT);
    button->setPosition(kInside);
    m_scene->addChild(button);
    m_harness.step();
    m_harness.tap(kInside);
    m_harness.step(2);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST(ButtonCreators, FromFrameFileOrNothing) {
    tf::TestHarness harness;
    tftest::addFrame("btn.png", 100, 60);
    auto noop = [](tf::Ref*) {};
    MySprite* fromFrame = qor_CreateMySprite("btn.png", noop);
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getName(), "btn.png");
    EXPECT_EQ(fromFrame->getTouchAreaSize(), tf::Size(100, 60));
    EXPECT_EQ(fromFrame->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(fromFrame->isEnabled());
    EXPECT_EQ(qor_CreateMySprite("", noop), nullptr);
    EXPECT_EQ(qor_CreateMySprite("img/no_such.png", noop), nullptr);

    MySprite* area = MySprite::createEmpty(tf::Size(30, 40), noop);
    EXPECT_EQ(area->getContentSize(), tf::Size(30, 40));
    EXPECT_EQ(area->getTouchAreaSize(), tf::Size(30, 40));

    tf::Scale9Sprite* panel =
        tf::Scale9Sprite::createWithSpriteFrameName("btn.png", tf::Rect(10, 10, 80, 40));
    MySprite* nine =
        qor_Create9ScaleMySprite(tf::Size(300, 90), panel, noop, CLICK_EFFECT_SCALE, tf::Color3B(1, 2, 3));
    EXPECT_EQ(panel->getParent(), nine);
    EXPECT_EQ(panel->getContentSize(), tf::Size(300, 90));
    EXPECT_EQ(panel->getPosition(), Vec2(150, 45));
    EXPECT_EQ(panel->getColor(), tf::Color3B(1, 2, 3));
    tftest::clearCaches();
}

}  // namespace
