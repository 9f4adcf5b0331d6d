// Timer timing (first call, repeats, catch-up, dt) and re-entrancy of scheduler callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

class Probe : public Ref {
  public:
    Probe() = default;
};

// Calls of a timer counted frame by frame.
struct TimerRun {
    std::vector<int> callsAfterFrame;  // total calls seen once frame i (1-based) has run
    std::vector<float> dts;
};

TimerRun runTimer(float interval, unsigned int repeat, float delay, float frameDt, int frames) {
    Scheduler s;
    Probe target;
    TimerRun run;
    int calls = 0;
    s.schedule(
        [&](float dt) {
            ++calls;
            run.dts.push_back(dt);
        },
        &target, interval, repeat, delay, false, "t");
    for (int i = 0; i < frames; ++i) {
        s.update(frameDt);
        run.callsAfterFrame.push_back(calls);
    }
    s.unscheduleAll();
    return run;
}

int firstFrameReaching(const TimerRun& run, int calls) {
    for (size_t i = 0; i < run.callsAfterFrame.size(); ++i)
        if (run.callsAfterFrame[i] >= calls) return static_cast<int>(i) + 1;
    return -1;
}

TEST(SchedulerTiming, LoadingBarTimerReachesTick101AfterAbout323Seconds) {
    // 0.032 s forever from a 1/60 s loop: tick k comes on the first frame at or after k * 0.032 s.
    TimerRun run = runTimer(0.032f, Scheduler::REPEAT_FOREVER, 0.0f, 1.0f / 60.0f, 400);
    EXPECT_EQ(firstFrameReaching(run, 1), 2);      // 0.033 s
    EXPECT_EQ(firstFrameReaching(run, 100), 192);  // 3.2 s
    EXPECT_EQ(firstFrameReaching(run, 101), 194);  // 3.2333 s, "about 3.23 s"
    for (float dt : run.dts) EXPECT_FLOAT_EQ(dt, 0.032f);
}

struct CatchUpCase {
    int ticks;
    float seconds;  // the time of that tick for a 0.01 s timer first called after 0.5 s
};

class SchedulerCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(SchedulerCatchUp, ShortTimerKeepsRealTimeCountsAtFrameSteps) {
    const CatchUpCase c = GetParam();
    // The same timer stepped at its own interval and at 1/60 s must agree on how many calls have happened
    // by any moment: the frame loop only groups calls, it never loses or adds any.
    TimerRun fine = runTimer(0.01f, Scheduler::REPEAT_FOREVER, 0.5f, 0.01f, 400);
    TimerRun frames = runTimer(0.01f, Scheduler::REPEAT_FOREVER, 0.5f, 1.0f / 60.0f, 240);
    EXPECT_EQ(firstFrameReaching(fine, c.ticks), static_cast<int>(std::lround(c.seconds / 0.01f)));
    int frame = firstFrameReaching(frames, c.ticks);
    EXPECT_EQ(frame, static_cast<int>(std::ceil(c.seconds * 60.0f - 1e-3f)));
    EXPECT_LT(frames.callsAfterFrame[frame - 2], c.ticks);
}

INSTANTIATE_TEST_SUITE_P(LotteryRuns, SchedulerCatchUp,
                         ::testing::Values(CatchUpCase{117, 0.5f + 116 * 0.01f},
                                           CatchUpCase{156, 0.5f + 155 * 0.01f},
                                           CatchUpCase{222, 0.5f + 221 * 0.01f}));

struct RepeatCase {
    unsigned int repeat;
    float delay;
    int expectedCalls;
};

class SchedulerRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(SchedulerRepeat, RepeatNGivesNPlusOneCalls) {
    const RepeatCase c = GetParam();
    TimerRun run = runTimer(0.1f, c.repeat, c.delay, 1.0f / 60.0f, 60 * 200);
    EXPECT_EQ(run.callsAfterFrame.back(), c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Counts, SchedulerRepeat,
                         ::testing::Values(RepeatCase{0, 0.0f, 1}, RepeatCase{1, 0.0f, 2},
                                           RepeatCase{1000, 0.0f, 1001}, RepeatCase{3, 0.5f, 4}));

TEST(SchedulerTiming, FirstCallComesOneIntervalAfterScheduling) {
    TimerRun run = runTimer(0.5f, Scheduler::REPEAT_FOREVER, 0.0f, 0.1f, 12);
    EXPECT_EQ(firstFrameReaching(run, 1), 5);
    EXPECT_EQ(firstFrameReaching(run, 2), 10);
}

TEST(SchedulerTiming, ZeroIntervalRunsEveryFrameWithTheFrameDt) {
    TimerRun run = runTimer(0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 0.02f, 5);
    EXPECT_EQ(run.callsAfterFrame, (std::vector<int>{1, 2, 3, 4, 5}));
    for (float dt : run.dts) EXPECT_FLOAT_EQ(dt, 0.02f);
}

TEST(SchedulerTiming, OnceWithDelayFiresOnceAfterTheDelay) {
    TimerRun run = runTimer(0.0f, 0, 0.05f, 1.0f / 60.0f, 30);
    EXPECT_EQ(firstFrameReaching(run, 1), 3);
    EXPECT_EQ(run.callsAfterFrame.back(), 1);
}

TEST(SchedulerTiming, ReschedulingUpdatesWithoutDuplicating) {
    Scheduler s;
    Probe target;
    int calls = 0;
    auto cb = [&](float) { ++calls; };
    s.schedule(cb, &target, 0.1f, Scheduler::REPEAT_FOREVER, 0.0f, false, "glide");
    s.update(0.05f);
    s.schedule(cb, &target, 0.1f, Scheduler::REPEAT_FOREVER, 0.0f, false, "glide");
    s.update(0.05f);
    EXPECT_EQ(calls, 1);  // the accumulated time was kept and only one timer runs
    EXPECT_EQ(s.getTimerCount(), 1u);
    s.unscheduleAll();
}

TEST(SchedulerTiming, PausedTargetAccumulatesNothing) {
    Scheduler s;
    Probe target;
    int calls = 0;
    s.schedule([&](float) { ++calls; }, &target, 0.1f, Scheduler::REPEAT_FOREVER, 0.0f, false, "t");
    s.update(0.05f);
    s.pauseTarget(&target);
    s.update(1.0f);
    EXPECT_EQ(calls, 0);
    s.resumeTarget(&target);
    s.update(0.05f);
    EXPECT_EQ(calls, 1);
    s.unscheduleAll();
}

TEST(SchedulerReentrancy, CallbackUnschedulesItselfAndSchedulesAnother) {
    Scheduler s;
    Probe target;
    std::vector<std::string> log;
    s.schedule(
        [&](float) {
            log.push_back("first");
            s.unschedule("first", &target);
            s.schedule([&](float) { log.push_back("second"); }, &target, 0.0f, Scheduler::REPEAT_FOREVER,
                       0.0f, false, "second");
        },
        &target, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, false, "first");
    s.update(0.016f);
    s.update(0.016f);
    s.update(0.016f);
    // The new timer starts in the frame after it was scheduled; the removed one never runs again.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
    s.unscheduleAll();
}

TEST(SchedulerReentrancy, CallbackUnschedulingOtherTargetsTimerStopsIt) {
    Scheduler s;
    Probe a, b;
    int bCalls = 0;
    s.schedule([&](float) { s.unscheduleAllForTarget(&b); }, &a, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, false,
               "a");
    s.schedule([&](float) { ++bCalls; }, &b, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, false, "b");
    s.update(0.016f);
    s.update(0.016f);
    EXPECT_EQ(bCalls, 0);
    s.unscheduleAll();
}

class SelfRemovingNode : public Node {
  public:
    TF_CREATE_FUNC(SelfRemovingNode)
    void onTick(float) {
        ++ticks;
        removeFromParent();  // drops the last reference held by the parent
    }
    static int ticks;
};
int SelfRemovingNode::ticks = 0;

TEST(SchedulerReentrancy, NodeRemovingAndDestroyingItselfInItsTimer) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    SelfRemovingNode::ticks = 0;
    auto* node = SelfRemovingNode::create();
    scene->addChild(node);
    node->schedule(&SelfRemovingNode::onTick, 0.0f);
    h.step(3);
    EXPECT_EQ(SelfRemovingNode::ticks, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(h.director()->getScheduler()->getTimerCount(), 0u);
}

TEST(SchedulerNode, TimersPauseWhileTheNodeIsOffStageAndResumeOnReturn) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "count");
    h.step(2);
    EXPECT_EQ(calls, 2);
    RefPtr<Node> keep(node);
    node->removeFromParentAndCleanup(false);
    h.step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(node->isScheduled("count"));
    scene->addChild(node);
    h.step(1);
    EXPECT_EQ(calls, 3);
    node->removeFromParent();  // with cleanup
    EXPECT_FALSE(node->isScheduled("count"));
}

}  // namespace
}  // namespace tf
