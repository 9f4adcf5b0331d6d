// Frame animations and progress actions on the drawing nodes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/actions/Animate.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

class AnimateFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = Scene::create();
        h.runScene(scene);
        texture = Texture2D::createWithImage(Image(40, 10));
        for (int i = 0; i < 4; ++i)
            frames.emplace_back(SpriteFrame::createWithTexture(texture.get(), Rect(i * 10, 0, 10, 10)));
        sprite = Sprite::createWithSpriteFrame(frames[3].get());
        scene->addChild(sprite);
    }
    // Index of the frame the sprite shows, -1 for none of the four.
    int shown() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->getSpriteFrame() == frames[i].get()) return static_cast<int>(i);
        return -1;
    }
    Animation* threeFrames(unsigned int loops, bool restore) {
        Animation* a = Animation::createWithSpriteFrames({frames[0].get(), frames[1].get(), frames[2].get()},
                                                         0.1f, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }

    TestHarness h;
    Scene* scene = nullptr;
    RefPtr<Texture2D> texture;
    std::vector<RefPtr<SpriteFrame>> frames;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateFixture, ShowsEachFrameForItsDelayOverEveryLoop) {
    sprite->runAction(Animate::create(threeFrames(2, false)));
    std::vector<int> seen;
    for (int step = 0; step < 7; ++step) {
        h.stepSeconds(0.1f);
        seen.push_back(shown());
    }
    // 0.6 s in all; afterwards the last frame stays.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 2, 2}));
    EXPECT_FALSE(sprite->isRunningAnyAction());
}

TEST_F(AnimateFixture, RestoresTheOriginalFrameWhenTheAnimationAsks) {
    sprite->runAction(Animate::create(threeFrames(1, true)));
    h.stepSeconds(0.15f);
    EXPECT_EQ(shown(), 1);
    h.stepSeconds(0.2f);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateFixture, RepeatedForeverItKeepsCycling) {
    sprite->runAction(RepeatForever::create(Animate::create(threeFrames(1, false))));
    h.stepSeconds(1.05f);  // ten and a half frames of 0.1 s
    EXPECT_EQ(shown(), 1);
}

TEST_F(AnimateFixture, HarnessTellsWhichCachedFrameASpriteShows) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFrame(frames[0].get(), "test/frame0.png");
    cache->addSpriteFrame(frames[2].get(), "test/frame2.png");
    sprite->runAction(Animate::create(threeFrames(1, false)));
    h.stepSeconds(0.25f);
    EXPECT_TRUE(TestHarness::showsFrame(sprite, "test/frame2.png"));
    EXPECT_FALSE(TestHarness::showsFrame(sprite, "test/frame0.png"));
    EXPECT_FALSE(TestHarness::showsFrame(scene, "test/frame2.png"));
    cache->removeSpriteFrameByName("test/frame0.png");
    cache->removeSpriteFrameByName("test/frame2.png");
}

TEST_F(AnimateFixture, NonSpriteTargetIsLeftAlone) {
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create(threeFrames(1, true)));
    h.stepSeconds(0.5f);
    EXPECT_FALSE(plain->isRunningAnyAction());
}

TEST_F(AnimateFixture, ProgressActionsMoveThePercentage) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrame(frames[0].get()));
    scene->addChild(bar);
    bar->setPercentage(20.0f);
    bar->runAction(ProgressTo::create(1.0f, 60.0f));
    h.stepSeconds(0.5f);
    EXPECT_NEAR(bar->getPercentage(), 40.0f, 0.1f);
    h.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60.0f);
    bar->runAction(ProgressFromTo::create(0.2f, 100.0f, 0.0f));
    h.stepSeconds(0.1f);
    EXPECT_NEAR(bar->getPercentage(), 50.0f, 0.1f);
    h.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
}

}  // namespace
}  // namespace tf
