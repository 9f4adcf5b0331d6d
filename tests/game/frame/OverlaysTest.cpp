// The touch-blocking overlays: count-down length and end, what blocks and when it stops blocking, the
// ban-layer mode and the tick budget.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "frame/FullTouchDialog.h"
#include "frame/ProgressTouchDialog.h"
#include "game/myad/SceneProbe.h"

namespace {

using tf::TestHarness;

class OverlaysTest : public ::testing::Test {
  protected:
    TestHarness harness;
    tftest::SceneProbe probe{harness};

    ProgressTouchDialog* addProgress(int seconds, bool ban, int* fired, tf::Ref** sender = nullptr) {
        ProgressTouchDialog* d = ProgressTouchDialog::create();
        d->setTimeoutSeconds(seconds);
        d->setBanLayer(ban);
        d->setTimeoutCallback([fired, sender](tf::Ref* s) {
            ++*fired;
            if (sender) *sender = s;
        });
        probe.scene()->addChild(d, 101, "dialog_progress");
        return d;
    }
};

TEST_F(OverlaysTest, ProgressTimesOutOnceAfterItsSecondsThenLetsTapsThrough) {
    int fired = 0;
    tf::Ref* sender = nullptr;
    ProgressTouchDialog* d = addProgress(5, false, &fired, &sender);
    EXPECT_FALSE(probe.tapReachesScene());
    harness.stepSeconds(4.9f);
    EXPECT_EQ(fired, 0);
    EXPECT_NE(harness.findByName("dialog_progress"), nullptr);
    EXPECT_NE(d->getCircle()->getRotation(), 0.0f) << "the circle turns while counting";
    harness.stepSeconds(0.4f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sender, d);
    EXPECT_EQ(harness.findByName("dialog_progress"), nullptr);
    EXPECT_TRUE(probe.tapReachesScene());
    harness.stepSeconds(2.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(OverlaysTest, ProgressRemovedEarlyRunsNoCallback) {
    int fired = 0;
    ProgressTouchDialog* d = addProgress(5, false, &fired);
    harness.stepSeconds(2.0f);
    d->removeFromParent();
    EXPECT_TRUE(probe.tapReachesScene());
    harness.stepSeconds(6.0f);
    EXPECT_EQ(fired, 0);
}

TEST_F(OverlaysTest, BanLayerOnlyDimsAndBlocksUntilRemoved) {
    int fired = 0;
    ProgressTouchDialog* d = addProgress(5, true, &fired);
    harness.stepSeconds(30.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(d->getCircle()->getOpacity(), 0);
    EXPECT_EQ(d->getCircle()->getRotation(), 0.0f);
    ASSERT_FALSE(d->getChildren().empty());
    EXPECT_EQ(d->getChildren().front()->getOpacity(), 135) << "the dim layer";
    EXPECT_FALSE(probe.tapReachesScene());
    d->removeFromParent();
    EXPECT_TRUE(probe.tapReachesScene());
}

TEST_F(OverlaysTest, ATimeOutBeyondTheTickBudgetNeverFires) {
    int fired = 0;
    addProgress(101, false, &fired);
    harness.stepSeconds(110.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(probe.tapReachesScene()) << "still blocking: only its user can remove it";
}

TEST_F(OverlaysTest, FullTouchDialogRunsItsCallbackAfterFiveSecondsAndStays) {
    struct Case {
        const char* name;
        bool withCallback;
    };
    for (const Case& c : {Case{"with a callback", true}, Case{"without a callback", false}}) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        FullTouchDialog* d = FullTouchDialog::create();
        if (c.withCallback) d->setTimeoutCallback([&fired](tf::Ref*) { ++fired; });
        probe.scene()->addChild(d, 10000, "dialog_banLayer");
        EXPECT_FALSE(probe.tapReachesScene());
        harness.stepSeconds(4.9f);
        EXPECT_EQ(fired, 0);
        harness.stepSeconds(0.4f);
        EXPECT_EQ(fired, c.withCallback ? 1 : 0);
        harness.stepSeconds(5.0f);
        EXPECT_EQ(fired, c.withCallback ? 1 : 0);
        EXPECT_FALSE(probe.tapReachesScene()) << "the layer keeps blocking until removed";
        EXPECT_EQ(d->getChildByName("bg")->getOpacity(), 0);
        d->removeFromParent();
        EXPECT_TRUE(probe.tapReachesScene());
    }
}

TEST_F(OverlaysTest, ATimeOutCallbackMayRemoveItsDialogOrReplaceTheScene) {
    FullTouchDialog* full = FullTouchDialog::create();
    full->setTimeoutCallback([](tf::Ref* sender) { static_cast<tf::Node*>(sender)->removeFromParent(); });
    probe.scene()->addChild(full, 10000);
    ProgressTouchDialog* progress = ProgressTouchDialog::create();
    progress->setTimeoutSeconds(1);
    progress->setTimeoutCallback([](tf::Ref* sender) { static_cast<tf::Node*>(sender)->removeFromParent(); });
    probe.scene()->addChild(progress, 101);
    harness.stepSeconds(6.0f);
    EXPECT_TRUE(probe.tapReachesScene());
}

TEST_F(OverlaysTest, RemovingTheListenerLetsTapsThroughWhileTheDialogStays) {
    int fired = 0;
    ProgressTouchDialog* d = addProgress(5, true, &fired);
    EXPECT_TRUE(d->hasListener());
    d->removeListener();
    d->removeListener();
    EXPECT_FALSE(d->hasListener());
    EXPECT_TRUE(probe.tapReachesScene());
}

TEST_F(OverlaysTest, TheSpinnerIsTheCirclePictureAtTheWindowCentre) {
    tf::Texture2D* texture = tf::Texture2D::createWithImage(tf::Image(64, 64));
    ASSERT_NE(texture, nullptr);
    tf::SpriteFrame* frame = tf::SpriteFrame::createWithTexture(texture, tf::Rect(0, 0, 64, 64));
    tf::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "circle_progress.png");
    ProgressTouchDialog* d = ProgressTouchDialog::create();
    tf::SpriteFrameCache::getInstance()->removeSpriteFrameByName("circle_progress.png");
    EXPECT_TRUE(d->getCircle()->isFrameDisplayed(frame));
    tf::Size win = harness.director()->getWinSize();
    EXPECT_EQ(d->getCircle()->getPosition(), tf::Vec2(win.width / 2, win.height / 2));
}

}  // namespace
