// Actions: frame-exact sequences, leftover time, zero-length steps, repeats, cloning, tags and stopping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

class ActionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = Scene::create();
        h.runScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    TestHarness h;
    Scene* scene = nullptr;
    Node* node = nullptr;
};

struct FrameCase {
    float frameDt;
    int callbackFrame;  // the first frame whose end time reaches 0.5 + 0.25 s
};

class SequenceTiming : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SequenceTiming, MoveDelayCallbackFiresOnTheExactFrame) {
    const FrameCase c = GetParam();
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int firedAt = -1;
    int frame = 0;
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), DelayTime::create(0.25f),
                                     CallFunc::create([&] { firedAt = frame; }), nullptr));
    h.director()->setAnimationInterval(c.frameDt);  // frames of this length are not stalls
    for (frame = 1; frame <= 200 && firedAt < 0; ++frame) h.director()->tick(c.frameDt);
    EXPECT_EQ(firedAt, c.callbackFrame);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceTiming,
                         ::testing::Values(FrameCase{1.0f / 60.0f, 45}, FrameCase{1.0f / 30.0f, 23},
                                           FrameCase{0.01f, 75}, FrameCase{0.1f, 8}, FrameCase{0.3f, 3}));

TEST_F(ActionFixture, FinishedStepHandsItsLeftoverTimeToTheNext) {
    // 0.1 s of move then a 1 s move of 100: after 0.25 s the second move has had 0.15 s.
    node->runAction(
        Sequence::create(MoveBy::create(0.1f, Vec2(0, 0)), MoveBy::create(1.0f, Vec2(100, 0)), nullptr));
    h.director()->setAnimationInterval(0.25f);
    h.director()->tick(0.25f);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3f);
}

TEST_F(ActionFixture, ZeroDurationStepsCompleteInsideTheirSequenceStep) {
    node->setScale(3.0f);
    node->setOpacity(255);
    std::vector<int> order;
    node->runAction(Sequence::create(ScaleTo::create(0.0f, 0.0f), FadeOut::create(0.0f),
                                     CallFunc::create([&] { order.push_back(1); }),
                                     ScaleTo::create(0.2f, 1.5f, 1.0f), nullptr));
    h.step(1);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_GT(node->getScaleX(), 0.0f);  // the scale-up already had the rest of the frame
    EXPECT_LT(node->getScaleX(), 1.5f);
}

TEST_F(ActionFixture, RepeatForeverOfAZeroLengthStepRunsOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), nullptr)));
    h.step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionFixture, RepeatRunsTheStepNTimesAndForeverKeepsTurning) {
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 2));
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 360.0f)));
    h.stepSeconds(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 0.0f, 1e-2f);
}

TEST_F(ActionFixture, CloneRunsIndependentlyFromTheStart) {
    Node* other = Node::create();
    scene->addChild(other);
    auto* pop = Sequence::create(ScaleTo::create(0.15f, 1.05f), ScaleTo::create(0.1f, 1.0f), nullptr);
    node->runAction(pop);
    h.stepSeconds(0.1f);
    other->runAction(pop->clone());
    h.stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_FALSE(node->isRunningAnyAction());
    EXPECT_TRUE(other->isRunningAnyAction());
}

TEST_F(ActionFixture, RunningActionCannotRunAgainUntilItIsDone) {
    Node* other = Node::create();
    scene->addChild(other);
    auto* move = MoveBy::create(0.5f, Vec2(30, 0));
    RefPtr<Action> keep(move);
    node->runAction(move);
    other->runAction(move);  // refused: it would step one action object for two nodes
    h.stepSeconds(0.5f);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(other->getPositionX(), 0.0f);
    h.step(1);
    other->runAction(move);  // finished, so free to run again
    h.stepSeconds(0.5f);
    EXPECT_NEAR(other->getPositionX(), 30.0f, 1e-3f);
}

TEST_F(ActionFixture, TaggedActionsStopSinglyOrAll) {
    Action* a = node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    a->setTag(5);
    node->runAction(FadeTo::create(1.0f, 0));
    EXPECT_EQ(node->getActionByTag(5), a);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_FALSE(node->isRunningAnyAction());
}

TEST_F(ActionFixture, CallbackThatRemovesItsNodeMidSequenceStopsTheRest) {
    int after = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; }), nullptr));
    h.step(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionFixture, ActionsOfAnOffStageNodeWaitAndResume) {
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    h.step(30);
    node->removeFromParentAndCleanup(false);
    h.step(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    scene->addChild(node);
    h.step(30);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3f);
}

struct EaseCase {
    const char* name;
    ActionInterval* (*make)(ActionInterval*);
    float atHalf;  // eased progress at t = 0.5
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, BendsProgressAndEndsOnTheTarget) {
    const EaseCase c = GetParam();
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(c.make(MoveTo::create(1.0f, Vec2(100, 0))));
    h.director()->setAnimationInterval(0.5f);
    h.director()->tick(0.5f);
    EXPECT_NEAR(node->getPositionX(), 100.0f * c.atHalf, 0.05f) << c.name;
    h.director()->tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, Easing,
    ::testing::Values(
        EaseCase{"in 3", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 3.0f); },
                 0.125f},
        EaseCase{"in-out 0.8",
                 [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 0.8f); }, 0.5f},
        EaseCase{"sine out", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
                 0.7071f},
        EaseCase{"back out", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); },
                 1.0876f}));

}  // namespace
}  // namespace tf
