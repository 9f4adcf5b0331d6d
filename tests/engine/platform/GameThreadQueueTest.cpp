// GameThreadQueue tests: posts from other threads run on the draining thread at the next drain, in order,
// and the director drains the queue first in every frame.
#include "engine/platform/GameThreadQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

using tf::Director;
using tf::GameThreadQueue;
using tf::Scene;
using tf::TestHarness;

namespace {

class GameThreadQueueTest : public ::testing::Test {
  protected:
    void SetUp() override { queue->clear(); }
    void TearDown() override { queue->clear(); }
    GameThreadQueue* queue = GameThreadQueue::getInstance();
};

TEST_F(GameThreadQueueTest, PostsFromAnotherThreadRunAtTheNextDrainInOrder) {
    std::vector<int> ran;
    std::vector<std::thread::id> ranOn;
    std::thread producer([&] {
        for (int i = 0; i < 5; ++i) {
            queue->post([&, i] {
                ran.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    producer.join();
    EXPECT_TRUE(ran.empty());  // nothing runs on the posting thread
    EXPECT_EQ(queue->pendingCount(), 5u);

    EXPECT_EQ(queue->drain(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue->drain(), 0u);
}

TEST_F(GameThreadQueueTest, TasksPostedDuringADrainWaitForTheNextFrame) {
    std::vector<std::string> ran;
    queue->post([&] {
        ran.push_back("first");
        queue->post([&] { ran.push_back("posted by first"); });
    });
    queue->post([&] { ran.push_back("second"); });
    queue->post(nullptr);  // ignored

    EXPECT_EQ(queue->drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue->drain(), 1u);
    EXPECT_EQ(ran.back(), "posted by first");
}

TEST_F(GameThreadQueueTest, ManyProducersEachKeepTheirOwnOrder) {
    constexpr int kThreads = 4, kPosts = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) queue->post([&, t, i] { seen[t].push_back(i); });
        });
    }
    // Drain while the producers run, as the game thread does frame after frame.
    std::size_t total = 0;
    while (total < static_cast<std::size_t>(kThreads * kPosts)) total += queue->drain();
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST_F(GameThreadQueueTest, TheNextFrameRunsHostPostsBeforeTimersAndSceneChanges) {
    TestHarness h;
    Scene* first = Scene::create();
    first->setName("first");
    h.runScene(first);

    std::vector<std::string> ran;
    first->scheduleOnce([&](float) { ran.push_back("timer"); }, 0.0f, "timer");
    std::thread host([&] {
        queue->post([&] { ran.push_back("report 1"); });
        queue->post([&] { ran.push_back("report 2"); });
    });
    host.join();
    EXPECT_TRUE(ran.empty());
    h.step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"report 1", "report 2", "timer"}));

    // A scene change asked for by a report is applied in the same frame.
    std::thread again([&] {
        queue->post([] {
            Scene* next = Scene::create();
            next->setName("next");
            Director::getInstance()->replaceScene(next);
        });
    });
    again.join();
    h.step(1);
    ASSERT_NE(h.runningScene(), nullptr);
    EXPECT_EQ(h.runningScene()->getName(), "next");
    h.director()->reset();
}

}  // namespace
