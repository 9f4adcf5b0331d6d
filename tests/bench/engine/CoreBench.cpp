// Engine core hot paths: one frame of timers and actions over 10,000 nodes, and a post to 1,000 observers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Integer.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// 10,000 nodes on stage, each running a sequence of three long actions (so none finishes while measured).
Scene* populate(TestHarness& h, bool withTimers) {
    Scene* scene = Scene::create();
    h.runScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(Sequence::create(MoveBy::create(1e6f, Vec2(100, 0)), ScaleTo::create(1e6f, 2.0f),
                                      FadeTo::create(1e6f, 0), nullptr));
        if (withTimers) n->schedule([](float) {}, 0.032f, "tick");
    }
    h.step(1);  // the actions start receiving time from the next frame
    return scene;
}

void BM_ActionsFrame(benchmark::State& state) {
    TestHarness h;
    populate(h, false);
    ActionManager* actions = h.director()->getActionManager();
    for (auto _ : state) actions->update(kFrame);
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_ActionsFrame)->Unit(benchmark::kMicrosecond);

void BM_SchedulerAndActionsFrame(benchmark::State& state) {
    TestHarness h;
    populate(h, true);
    Scheduler* scheduler = h.director()->getScheduler();
    ActionManager* actions = h.director()->getActionManager();
    for (auto _ : state) {
        scheduler->update(kFrame);
        actions->update(kFrame);
    }
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_SchedulerAndActionsFrame)->Unit(benchmark::kMicrosecond);

class Listener : public Ref {
  public:
    Listener() = default;
    void onGold(Ref* payload) { m_sum += static_cast<Integer*>(payload)->getValue(); }
    long long m_sum = 0;
};

void BM_PostToObservers(benchmark::State& state) {
    const int observers = static_cast<int>(state.range(0));
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<Listener> listeners(static_cast<size_t>(observers));
    for (auto& l : listeners) center->addObserver(&l, &Listener::onGold, "gold_up");
    Integer* box = Integer::create(5);
    box->retain();
    for (auto _ : state) center->postNotification("gold_up", box);
    box->release();
    center->removeAll();
    state.counters["observers"] = observers;
}
BENCHMARK(BM_PostToObservers)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Ten taps (began + ended) in one frame on a 10,000-node scene with 200 touch listeners: the draw order
// of the scene is worked out once for the frame, not once a touch.
void BM_TapsInOneFrame(benchmark::State& state) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        if (i % 50 == 0) {
            auto* l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [](Touch*, Event*) { return false; };
            h.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        }
    }
    EventDispatcher* events = h.director()->getEventDispatcher();
    for (auto _ : state) {
        for (int t = 0; t < 10; ++t) {
            events->queueTouch(TouchPhase::Began, t, Vec2(10.0f * t, 10.0f));
            events->queueTouch(TouchPhase::Ended, t, Vec2(10.0f * t, 10.0f));
        }
        events->dispatchQueued();
    }
    state.counters["touches"] = 10;
}
BENCHMARK(BM_TapsInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
