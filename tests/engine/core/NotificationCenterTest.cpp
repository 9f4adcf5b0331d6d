// Notification delivery: payloads, sender filters, and observers changing during a post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Node.h"
#include "engine/testing/TestHarness.h"

namespace tf {
namespace {

class Observer : public Ref {
  public:
    explicit Observer(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    void onGold(Ref* payload) {
        auto* boxed = dynamic_cast<Integer*>(payload);
        m_log->push_back(m_name + (boxed ? " " + std::to_string(boxed->getValue()) : " none"));
    }
    ~Observer() override { NotificationCenter::getInstance()->removeAllObservers(this); }

  private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class Notifications : public ::testing::Test {
  protected:
    void TearDown() override { NotificationCenter::getInstance()->removeAll(); }
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<std::string> log;
};

TEST_F(Notifications, PostsReachObserversOfTheNameInOrderWithTheBoxedInteger) {
    Observer top(&log, "top"), bar(&log, "bar");
    center->addObserver(&top, &Observer::onGold, "gold_up");
    center->addObserver(&bar, &Observer::onGold, "gold_up");
    center->addObserver(&bar, &Observer::onGold, "gold_up");  // a second registration is ignored
    center->addObserver(&bar, &Observer::onGold, "diamond_up");
    center->postNotification("gold_up", Integer::create(-30));
    center->postNotification("gold_up");
    EXPECT_EQ(log, (std::vector<std::string>{"top -30", "bar -30", "top none", "bar none"}));
    AutoreleasePool::getInstance()->clear();
}

TEST_F(Notifications, SenderFilterOnlyPassesPostsOfThatObject) {
    Observer o(&log, "o");
    Integer* mine = Integer::create(1);
    center->addObserver(&o, &Observer::onGold, "medal", mine);
    center->postNotification("medal", Integer::create(2));
    center->postNotification("medal", mine);
    EXPECT_EQ(log, std::vector<std::string>{"o 1"});
    AutoreleasePool::getInstance()->clear();
}

TEST_F(Notifications, ObserverRemovingAnotherDuringAPostSkipsIt) {
    Observer a(&log, "a");
    auto* b = new Observer(&log, "b");
    center->addObserver(
        &a,
        [&](Ref*) {
            log.push_back("a");
            if (b) b->release();  // its destructor unregisters it
            b = nullptr;
        },
        "notify_language");
    center->addObserver(b, &Observer::onGold, "notify_language");
    center->postNotification("notify_language");
    center->postNotification("notify_language");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(Notifications, ObserverAddedDuringAPostWaitsForTheNextPost) {
    Observer a(&log, "a"), late(&log, "late");
    center->addObserver(
        &a,
        [&](Ref*) {
            log.push_back("a");
            center->addObserver(&late, &Observer::onGold, "listen");
        },
        "listen");
    center->postNotification("listen");
    center->postNotification("listen");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "late none"}));
}

TEST_F(Notifications, PayloadLivesThroughThePostEvenIfTheObserverReleasesIt) {
    Observer a(&log, "a");
    auto* box = Integer::create(7);
    box->retain();
    AutoreleasePool::getInstance()->clear();  // now only our reference holds it
    center->addObserver(
        &a,
        [&](Ref* payload) {
            box->release();
            log.push_back(std::to_string(static_cast<Integer*>(payload)->getValue()));
        },
        "level_up");
    center->postNotification("level_up", box);
    EXPECT_EQ(log, std::vector<std::string>{"7"});
}

TEST_F(Notifications, DestroyedNodeIsNeverCalledEvenIfItDidNotUnregister) {
    TestHarness h;
    Node* node = Node::create();
    int calls = 0;
    center->addObserver(
        node, [&](Ref*) { ++calls; }, "theme_change");
    h.step(1);  // the pool drops the only reference
    center->postNotification("theme_change");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(center->getObserverCount(), 0u);
}

TEST(NotificationRecording, HarnessRecordsPostsWithTheirFrame) {
    TestHarness h;
    h.recordNotification("diamond_up");
    h.step(2);
    NotificationCenter::getInstance()->postNotification("diamond_up", Integer::create(3));
    NotificationCenter::getInstance()->postNotification("gold_up", Integer::create(4));
    ASSERT_EQ(h.notifications().size(), 1u);
    EXPECT_TRUE(h.notifications()[0].hasInteger);
    EXPECT_EQ(h.notifications()[0].value, 3);
    EXPECT_EQ(h.notifications()[0].frame, 2u);
}

}  // namespace
}  // namespace tf
