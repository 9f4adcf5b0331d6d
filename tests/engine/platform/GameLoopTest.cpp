// Fixed game steps: how wall time turns into steps, and the same game at any drawing rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GameLoop.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

constexpr double kStep = 1.0 / 60.0;

struct StepCase {
    const char* what;
    std::vector<double> frames;  // wall time of each drawn frame, in steps
    std::vector<int> steps;      // steps run after each
};

class StepperCases : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepperCases, WallTimeBecomesWholeSteps) {
    const StepCase& c = GetParam();
    FrameStepper stepper(kStep, 4);
    ASSERT_EQ(c.frames.size(), c.steps.size());
    for (size_t i = 0; i < c.frames.size(); ++i)
        EXPECT_EQ(stepper.advance(c.frames[i] * kStep), c.steps[i]) << c.what << ", frame " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepperCases,
    ::testing::Values(
        StepCase{"60 fps: one step a frame", {1, 1, 1, 1}, {1, 1, 1, 1}},
        StepCase{"30 fps: two steps a frame", {2, 2, 2}, {2, 2, 2}},
        StepCase{
            "144 fps: a step every 2.4 frames", {0.4167, 0.4167, 0.4167, 0.4167, 0.4167}, {0, 0, 1, 0, 1}},
        StepCase{"a late frame is made up by the next", {0.5, 1.5, 1.0}, {0, 2, 1}},
        StepCase{"four steps is the most a frame runs", {4, 3.9, 0.2}, {4, 3, 1}},
        StepCase{"a stall gets one step and drops the rest", {0.5, 30, 1}, {0, 1, 1}},
        StepCase{"negative and non-finite time is no time", {-3, NAN, INFINITY, 1}, {0, 0, 0, 1}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return "case" + std::to_string(info.index); });

// A little game whose outcome depends on the step length: a speed that grows every step, a 0.016 s
// timer, a move action, and a log of what happened at each step.
struct Probe {
    double speed = 1.0;
    double distance = 0.0;
    int timerCalls = 0;
    std::vector<std::string> log;
};

void buildGame(Node* root, Probe& p) {
    Node* runner = Node::create();
    root->addChild(runner);
    runner->runAction(MoveBy::create(3.0f, Vec2(300.0f, 0.0f)));
    runner->schedule(
        [&p, runner](float dt) {
            p.speed *= 1.001;  // a gain counted per step
            p.distance += p.speed * dt;
            p.log.push_back(std::to_string(p.timerCalls) + "/" +
                            std::to_string(static_cast<int>(runner->getPositionX())));
        },
        "per-step");
    runner->schedule([&p](float) { ++p.timerCalls; }, 0.016f, "accompaniment");
}

Probe playAt(double fps, double seconds) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Probe p;
    buildGame(scene, p);
    GameLoop loop(Director::getInstance(), kStep);
    int steps = 0;
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) steps += loop.runFrame(1.0 / fps);
    EXPECT_EQ(steps, static_cast<int>(std::lround(seconds / kStep))) << fps << " fps";
    return p;
}

TEST(GameLoopTest, TheSameRunAtThirtySixtyAndOneHundredFortyFourFramesASecond) {
    const Probe at60 = playAt(60.0, 10.0);
    ASSERT_EQ(at60.log.size(), 600u);
    for (double fps : {30.0, 144.0}) {
        const Probe other = playAt(fps, 10.0);
        EXPECT_EQ(other.log, at60.log) << fps << " fps";
        EXPECT_EQ(other.timerCalls, at60.timerCalls) << fps << " fps";
        EXPECT_DOUBLE_EQ(other.speed, at60.speed) << fps << " fps";
        EXPECT_DOUBLE_EQ(other.distance, at60.distance) << fps << " fps";
    }
}

TEST(GameLoopTest, OnlyTheLastStepOfAFrameDraws) {
    TestHarness h;
    Scene* scene = Scene::create();
    Node* dot = Node::create();
    scene->addChild(dot);
    h.runScene(scene);
    GameLoop loop(Director::getInstance(), kStep);
    int hooks = 0;
    loop.setStepHook([&hooks](float dt) {
        EXPECT_FLOAT_EQ(dt, static_cast<float>(kStep));
        ++hooks;
    });
    const unsigned long long framesBefore = h.frames();
    const int drawnBefore = h.renderer().getFrameCount();
    EXPECT_EQ(loop.runFrame(3 * kStep), 3);
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(h.frames() - framesBefore, 3u);
    EXPECT_EQ(h.renderer().getFrameCount() - drawnBefore, 1);
    EXPECT_EQ(loop.runFrame(0.2 * kStep), 0);
    EXPECT_EQ(h.renderer().getFrameCount() - drawnBefore, 1);
}

}  // namespace
}  // namespace tf
