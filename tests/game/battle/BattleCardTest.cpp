// The battle tab: the card's rules as tables, and the card and the tab on the home screens' stage (the
// record strip, the rank arrow, the leaderboard overlay, the offline toast).
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleCardRules.h"
#include "battle/BattleItem.h"
#include "battle/BattleLoadingLayer.h"
#include "battle/ChallengeLayer.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/GameData.h"
#include "engine/core/NotificationCenter.h"
#include "frame/MySprite.h"
#include "game/home/HomeFixture.h"

namespace tftest {
namespace {

TEST(BattleRank, ShowsRemembersAndComparesTheReportedRank) {
    struct RankCase {
        const char* name;
        const char* reported;
        int remembered;
        const char* text;
        RankArrow arrow;
        bool store;
        bool remember;
    };
    const RankCase cases[] = {
        {"first rank ever", "12", 0, "12", RankArrow::Hidden, true, true},
        {"first rank, remembered negative", "3", -1, "3", RankArrow::Hidden, true, true},
        {"worse", "15", 12, "15", RankArrow::UpsideDown, true, false},
        {"better", "9", 12, "9", RankArrow::Upright, true, false},
        {"the same", "12", 12, "12", RankArrow::Hidden, true, false},
        {"no rank", "", 12, "0", RankArrow::Hidden, false, false},
        {"the bridge's none", "0", 12, "0", RankArrow::Hidden, false, false},
        {"negative", "-4", 12, "0", RankArrow::Hidden, false, false},
        {"not a number", "abc", 12, "0", RankArrow::Hidden, false, false},
        {"number and text", "7th", 0, "0", RankArrow::Hidden, false, false},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RankView view = rankViewFor(c.reported, c.remembered);
        EXPECT_EQ(view.text, c.text);
        EXPECT_EQ(view.arrow, c.arrow);
        EXPECT_EQ(view.store, c.store);
        EXPECT_EQ(view.remember, c.remember);
        if (view.store) {
            EXPECT_EQ(std::to_string(view.rank), c.reported);
        }
    }
}

TEST(BattleRecord, WinRateAndSyncedPoints) {
    const struct {
        int wins, total;
        const char* text;
    } rates[] = {{1, 3, "33.3%"}, {3, 8, "37.5%"}, {0, 0, "0%"},     {5, 0, "0%"},
                 {2, -1, "0%"},   {0, 4, "0.0%"},  {4, 4, "100.0%"}, {699, 1000, "69.9%"}};
    for (const auto& c : rates) EXPECT_EQ(winRateText(c.wins, c.total), c.text) << c.wins << "/" << c.total;

    const struct {
        int local, synced, after;
    } points[] = {{40, 0, 40},  {40, -5, 40}, {0, 30, 30},   {20, 30, 30}, {30, 30, 30},
                  {79, 30, 79}, {80, 30, 30}, {200, 30, 30}, {31, 30, 31}};
    for (const auto& c : points)
        EXPECT_EQ(pointsAfterLeaderboardSync(c.local, c.synced), c.after) << c.local << " " << c.synced;
}

TEST(ChildrenOpacity, ReachesEveryDescendantButNotTheNode) {
    tf::Node* root = tf::Node::create();
    root->setOpacity(90);
    setChildrenOpacity(root, 30);
    EXPECT_EQ(root->getOpacity(), 90) << "a node without children is left alone";
    tf::Node* child = tf::Node::create();
    tf::Node* grandchild = tf::Node::create();
    child->addChild(grandchild);
    root->addChild(child);
    setChildrenOpacity(root, 30);
    EXPECT_EQ(root->getOpacity(), 90);
    EXPECT_EQ(child->getOpacity(), 30);
    EXPECT_EQ(grandchild->getOpacity(), 30);
}

class BattleTabTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        resetData();
        stageHome();
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/battle.plist");
        m_tab = new ChallengeLayer();
        ASSERT_TRUE(m_tab->init());
        m_tab->autorelease();
        m_harness->runningScene()->addChild(m_tab);
        frames(1);
    }
    void TearDown() override {
        MultiplayerServicePlatform::destroyInstance();
        HomeTest::TearDown();
    }
    BattleItem* card() const { return m_tab->getBattleItem(); }
    ChallengeLayer* m_tab = nullptr;
};

TEST_F(BattleTabTest, TheRecordStripShowsThePlayersBattles) {
    ASSERT_NE(card(), nullptr);
    GameData* data = GameData::getInstance();
    data->setBattleTotalTimes(8);
    data->setBattleWinTimes(3);
    data->setBattlePointsSec(45);
    m_tab->updateView();
    EXPECT_EQ(card()->getWinsLabel()->getString(), "3");
    EXPECT_EQ(card()->getPointsLabel()->getString(), "45");
    EXPECT_EQ(card()->getWinRateLabel()->getString(), "37.5%");
    EXPECT_EQ(card()->getRankLabel()->getString(), "0") << "the desktop's leaderboard has no rank";
    EXPECT_FALSE(card()->getRankArrow()->isVisible());
}

TEST_F(BattleTabTest, TheLeaderboardOverlayGoesOnTheNoticeOrAfterFiveSeconds) {
    ASSERT_NE(card(), nullptr);
    tf::Scene* scene = m_harness->runningScene();
    // The notice with no overlay present does nothing.
    tf::NotificationCenter::getInstance()->postNotification(BattleItem::kRankDialogName);
    card()->onRankClicked(nullptr);
    ASSERT_NE(scene->getChildByName(BattleItem::kRankDialogName), nullptr);
    tf::NotificationCenter::getInstance()->postNotification(BattleItem::kRankDialogName);
    frames(1);
    EXPECT_EQ(scene->getChildByName(BattleItem::kRankDialogName), nullptr);

    card()->onRankClicked(nullptr);
    seconds(4.5f);
    EXPECT_NE(scene->getChildByName(BattleItem::kRankDialogName), nullptr);
    seconds(1.0f);
    EXPECT_EQ(scene->getChildByName(BattleItem::kRankDialogName), nullptr);
}

TEST_F(BattleTabTest, OfflineStartShowsOneToastThatLeavesByItself) {
    ASSERT_NE(card(), nullptr);
    settings().networkConnected = false;
    card()->onStartClicked(nullptr);
    card()->onStartClicked(nullptr);
    int toasts = 0;
    for (tf::Node* child : m_tab->getChildren())
        if (child->getName() == ChallengeLayer::kNetErrorName) ++toasts;
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(m_harness->runningScene()->getChildByName(ChallengeLayer::kMatchingName), nullptr);
    seconds(3.4f);
    EXPECT_EQ(m_tab->getChildByName(ChallengeLayer::kNetErrorName), nullptr);
}

TEST_F(BattleTabTest, OnlineStartLaysTheMatchingOverlayOverTheScene) {
    ASSERT_NE(card(), nullptr);
    card()->onStartClicked(nullptr);
    tf::Node* overlay = m_harness->runningScene()->getChildByName(ChallengeLayer::kMatchingName);
    ASSERT_NE(dynamic_cast<BattleLoadingLayer*>(overlay), nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 101);
    EXPECT_EQ(m_tab->getChildByName(ChallengeLayer::kNetErrorName), nullptr);
}

// What a live service would report to the tab: a connection opens the battle 0.5 s later in place of the
// busy overlay, a failed one says so at once; synced leaderboard points refresh the card 0.5 s later.
TEST_F(BattleTabTest, TheServicesReportsReachTheCard) {
    ASSERT_NE(card(), nullptr);
    tf::Scene* scene = m_harness->runningScene();
    for (bool connected : {false, true}) {
        scene->addChild(tf::Node::create(), 101, "dialog_progress");
        MultiplayerServicePlatform::getInstance()->setServiceConnectedCallback([](bool) {});
        m_tab->onGameServiceConnected(connected);
        EXPECT_EQ(MultiplayerServicePlatform::getInstance()->filledCallbackCount(), 0);
        EXPECT_EQ(scene->getChildByName("dialog_progress") == nullptr, !connected) << connected;
        seconds(0.6f);
        EXPECT_EQ(scene->getChildByName("dialog_progress"), nullptr) << connected;
        EXPECT_EQ(scene->getChildByName(ChallengeLayer::kMatchingName) != nullptr, connected) << connected;
    }
    bool alerted = false;
    for (const auto& call : m_host->functions().calls())
        alerted = alerted || (call.method == "alert" && !call.args.empty() &&
                              call.args[0] == "Game Service not available!");
    EXPECT_TRUE(alerted);

    GameData* data = GameData::getInstance();
    data->setBattlePointsSec(0);
    m_tab->updateView();
    m_tab->onBattleLeaderboardSynced(kBattleLeaderboardId, 0, 0);
    m_tab->onBattleLeaderboardSynced(kBattleLeaderboardId, 0, 120);
    EXPECT_EQ(data->getBattlePointsSec(), 120);
    EXPECT_EQ(card()->getPointsLabel()->getString(), "0") << "the card refreshes 0.5 s later";
    seconds(0.6f);
    EXPECT_EQ(card()->getPointsLabel()->getString(), "120");
}

}  // namespace
}  // namespace tftest
