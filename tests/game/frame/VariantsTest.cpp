// The button variants: the round avatar's picture and circle, the streak of the shining button, the slash.
#include <gtest/gtest.h>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "frame/RoundImageView.h"
#include "frame/SlashMySprite.h"
#include "frame/StarFlashingMySprite.h"
#include "game/frame/FrameFixture.h"

namespace {

using tf::Vec2;

using Variants = tftest::SceneTest;

TEST_F(Variants, RoundImageViewScalesToItsWidthAndReusesItsCircle) {
    tftest::addFrame("avatar_wide.png", 200, 100);
    tftest::addFrame("avatar_small.png", 50, 50);

    RoundImageView* empty =
        RoundImageView::create("no_such_avatar.png", "http://example.invalid/a.png", tf::Size(100, 100));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), tf::Size(100, 100));
    EXPECT_EQ(empty->getImageSprite(), nullptr);
    EXPECT_TRUE(empty->getChildren().empty());

    RoundImageView* view = RoundImageView::create("avatar_wide.png", "", tf::Size(100, 100));
    tf::Sprite* image = view->getImageSprite();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->getScale(), 0.5f);
    EXPECT_EQ(image->getPosition(), Vec2(50, 50));
    auto* clip = dynamic_cast<tf::ClippingNode*>(image->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), view);

    EXPECT_TRUE(view->loadImageLocalPath("avatar_small.png"));
    EXPECT_EQ(view->getImageSprite(), image);  // the same sprite in the same circle
    EXPECT_EQ(view->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(image->getScale(), 2.0f);
    EXPECT_FALSE(view->loadImageLocalPath("gone.png"));
    EXPECT_EQ(image->getSpriteFrame(),
              tf::SpriteFrameCache::getInstance()->getSpriteFrameByName("avatar_small.png"));

    view->setColor(tf::Color3B(10, 20, 30));
    view->setOpacity(90);
    EXPECT_EQ(image->getColor(), tf::Color3B(10, 20, 30));
    EXPECT_EQ(view->getColor(), tf::Color3B::WHITE);
    EXPECT_EQ(image->getOpacity(), 90);
    EXPECT_EQ(view->getOpacity(), 90);
}

TEST_F(Variants, StreakSweepsWhileOnStageAndRestartsFromTheLeft) {
    tftest::addFrame("shine_btn.png", 200, 80);
    tftest::addFrame("flash.png", 20, 40);
    int clicks = 0;
    // Held: it is asked about its streak after it leaves the scene.
    tf::RefPtr<StarFlashingMySprite> button = StarFlashingMySprite::createWithSpriteFrameName(
        "shine_btn.png", [&clicks](tf::Ref*) { ++clicks; }, CLICK_EFFECT_TINT);
    ASSERT_NE(button, nullptr);
    tf::Sprite* flash = button->getFlashSprite();
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->getScaleY(), 2.0f);
    EXPECT_EQ(flash->getParent()->getLocalZOrder(), 10);
    EXPECT_FALSE(button->isFlashing());

    button->setPosition(360, 640);
    m_scene->addChild(button.get());
    m_harness.step();
    EXPECT_TRUE(button->isFlashing());
    m_harness.stepSeconds(0.3f);
    EXPECT_GT(flash->getPositionX(), 50);

    button->setIsFlashingEnable(false);
    EXPECT_FALSE(flash->isVisible());
    const float stoppedAt = flash->getPositionX();
    m_harness.step(10);
    EXPECT_FLOAT_EQ(flash->getPositionX(), stoppedAt);
    button->setIsFlashingEnable(true);
    m_harness.step(2);
    EXPECT_LT(flash->getPositionX(), 20);  // back at the left edge
    EXPECT_TRUE(flash->isVisible());

    m_harness.tap(Vec2(360, 640));  // still a button
    EXPECT_EQ(clicks, 1);
    button->removeFromParent();
    EXPECT_FALSE(button->isFlashing());
}

TEST_F(Variants, SlashButtonHoldsAGreyTintButtonAndItsSlash) {
    tftest::addFrame("slash_btn.png", 120, 60);
    tftest::addFrame("slash.png", 30, 30);
    SlashMySprite* widget =
        SlashMySprite::createWithSpriteFrameName("slash_btn.png", "slash.png", [](tf::Ref*) {});
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getContentSize(), tf::Size(120, 60));
    MySprite* button = widget->getButton();
    EXPECT_EQ(button->getClickEffect(), CLICK_EFFECT_TINT);
    EXPECT_EQ(button->getPosition(), Vec2(60, 30));
    ASSERT_EQ(button->getChildrenCount(), 1u);
    tf::Node* slash = button->getChildren().front();
    EXPECT_FLOAT_EQ(slash->getScale(), 0.7f);
    EXPECT_EQ(slash->getOpacity(), 0);
    EXPECT_TRUE(slash->isRunningAnyAction());

    EXPECT_EQ(SlashMySprite::createWithSpriteFrameName("slash_btn.png", "none.png", [](tf::Ref*) {}),
              nullptr);
    EXPECT_EQ(SlashMySprite::createWithSpriteFrameName("none.png", "slash.png", [](tf::Ref*) {}), nullptr);
}

}  // namespace
