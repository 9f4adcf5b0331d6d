// The matching overlay's timeline over the home scene: the countdown rule, no opponent before the tick that
// takes it, the opponent shown for 3 s and then the song picked, the back key in those 3 s, and no
// computer opponent to be had.
#include <gtest/gtest.h>

#include <string>

#include "battle/AIManager.h"
#include "battle/BattleLoadingLayer.h"
#include "battle/ChallengeLayer.h"
#include "battle/MultiplayerGameScene.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/SongManager.h"
#include "frame/CStrinCfg.h"
#include "frame/RoundImageView.h"
#include "game/home/HomeFixture.h"

namespace tftest {
namespace {

TEST(MatchingCountdown, TheOpponentComesOnTheTickAfterTheCountdownRunsOut) {
    const struct {
        float countdown;
        float tick;
        int actingTick;
    } cases[] = {{8.0f, 0.5f, 17}, {0.0f, 0.5f, 1}, {0.5f, 0.5f, 2}, {0.4f, 0.5f, 2}, {1.0f, 0.3f, 5}};
    for (const auto& c : cases) {
        float countdown = c.countdown;
        int tick = 0;
        bool acted = false;
        while (!acted && tick < 100) {
            ++tick;
            acted = matchingTickActs(countdown, c.tick);
        }
        EXPECT_EQ(tick, c.actingTick) << c.countdown << " by " << c.tick;
    }
}

class MatchingTest : public HomeTest {
  protected:
    void players(const std::string& list) {
        m_assets->write(AIManager::kPlayerList, "{\"player_list\": [" + list + "]}");
    }
    // The home scene with the overlay opened as the battle tab opens it.
    BattleLoadingLayer* openOverlay() {
        SignInManager::getInstance()->signIn();
        m_home = runHome();
        if (!m_home) return nullptr;
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/battle.plist");
        BattleLoadingLayer* overlay = BattleLoadingLayer::create();
        m_home->addChild(overlay, 101, ChallengeLayer::kMatchingName);
        return overlay;
    }
    BattleLoadingLayer* overlay() const {
        return dynamic_cast<BattleLoadingLayer*>(m_home->getChildByName(ChallengeLayer::kMatchingName));
    }
    bool alerted(const std::string& text) const {
        for (const auto& call : m_host->functions().calls())
            if (call.method == "alert" && !call.args.empty() && call.args[0] == text) return true;
        return false;
    }
    HomeScene* m_home = nullptr;
};

TEST_F(MatchingTest, TheOpponentShowsAtItsTickAndTheSongIsPickedThreeSecondsLater) {
    players(
        "{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"},"
        "{\"name\":\"TilesSanne\",\"avatar\":\"img/avatar/avatar_04.png\"}");
    // The pick: slot 1, win times, band, score; then the song place 237 % 100.
    m_random.queueInts({1, 5, 2, 3, 237});
    ASSERT_NE(openOverlay(), nullptr);
    EXPECT_TRUE(MultiplayerServicePlatform::getInstance()->getIsAvatarDownloadShow());
    seconds(8.3f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(overlay()->isOpponentFound()) << "the tick that brings the countdown to 0 does not act";
    EXPECT_EQ(overlay()->getStatusLabel()->getString(), "");
    EXPECT_TRUE(overlay()->getFindingBg()->isVisible());
    seconds(0.3f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->isOpponentFound());
    EXPECT_EQ(overlay()->getStatusLabel()->getString(), "TilesSanne");
    EXPECT_FALSE(overlay()->getFindingBg()->isVisible());
    EXPECT_EQ(MultiplayerServicePlatform::getInstance()->getOpponentName(), "TilesSanne");
    EXPECT_EQ(MultiplayerServicePlatform::getInstance()->getOpponentAvatar(), "img/avatar/avatar_04.png");
    seconds(2.8f);
    ASSERT_NE(overlay(), nullptr) << "the opponent shows for 3 s";
    seconds(0.4f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(SongManager::getInstance()->getCurBattleSongIndex(), 37);
    EXPECT_FALSE(MultiplayerServicePlatform::getInstance()->getIsAvatarDownloadShow());
}

TEST_F(MatchingTest, TheBackKeyInTheThreeSecondsCancelsTheBattle) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    m_random.queueInts({0, 5, 2, 3, 237});
    SongManager::getInstance()->setCurBattleSongIndex(5);
    ASSERT_NE(openOverlay(), nullptr);
    seconds(9.0f);
    ASSERT_NE(overlay(), nullptr);
    ASSERT_TRUE(overlay()->isOpponentFound());
    m_home->onkeyBack();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(m_home->getChildByName("quit"), nullptr) << "the back key only closed the overlay";
    seconds(4.0f);
    EXPECT_EQ(SongManager::getInstance()->getCurBattleSongIndex(), 5) << "no battle started";
    EXPECT_EQ(m_harness->runningScene(), m_home);
}

TEST_F(MatchingTest, WithNoOpponentToBeHadTheOverlaySaysSoAndLeaves) {
    players("{\"name\":\"Player\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    ASSERT_NE(openOverlay(), nullptr);
    seconds(8.6f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(overlay()->getFindingBg() == nullptr);
    bool alerted = false;
    for (const auto& call : m_host->functions().calls())
        if (call.method == "alert" && !call.args.empty() &&
            call.args[0] == getLocalString("battle_start_fail"))
            alerted = true;
    EXPECT_TRUE(alerted);
    seconds(0.6f);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(MatchingTest, TouchesUnderTheOverlayReachNothing) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    ASSERT_NE(openOverlay(), nullptr);
    frames(1);
    const int before = m_home->getTabBar()->getActiveIndex();
    m_harness->tap(tabPoint(m_home->getTabBar(), before == 0 ? 1 : 0));
    seconds(0.5f);
    EXPECT_EQ(m_home->getTabBar()->getActiveIndex(), before);
}

// The handlers a live service would call: a connected service restarts the wait and stops the computer's
// countdown; a service that is not there lets the computer opponent come at once.
TEST_F(MatchingTest, TheServiceConnectionDecidesWhetherTheComputerComes) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    for (bool connected : {true, false}) {
        m_random.queueInts({0, 5, 2, 3, 237});
        BattleLoadingLayer* layer = openOverlay();
        ASSERT_NE(layer, nullptr);
        seconds(3.0f);
        MultiplayerServicePlatform::getInstance()->setServiceConnectedCallback([](bool) {});
        layer->onGameServiceConnected(connected);
        EXPECT_EQ(MultiplayerServicePlatform::getInstance()->filledCallbackCount(), 0) << connected;
        EXPECT_EQ(layer->isScheduled(&BattleLoadingLayer::startBattleWithAI), !connected);
        EXPECT_EQ(layer->getCountdown(), connected ? BattleLoadingLayer::kCountdownSeconds : 0.0f);
        seconds(0.6f);
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->isOpponentFound(), !connected) << connected;
        seconds(10.0f);
        EXPECT_EQ(overlay() == nullptr, !connected) << "only the computer's battle opened, " << connected;
        if (overlay()) overlay()->removeFromParent();
    }
}

TEST_F(MatchingTest, ARoomShowsTheCancelButtonAndAFailedRoomClosesTheOverlay) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    BattleLoadingLayer* layer = openOverlay();
    ASSERT_NE(layer, nullptr);
    seconds(6.0f);
    layer->onRoomCreationFinished(true);
    EXPECT_EQ(layer->getCountdown(), BattleLoadingLayer::kCountdownSeconds);
    EXPECT_FALSE(layer->getCancelButton()->isVisible()) << "the button shows 0.5 s later";
    seconds(0.6f);
    EXPECT_TRUE(layer->getCancelButton()->isVisible());
    EXPECT_TRUE(layer->getCancelButton()->isEnabled());
    seconds(3.0f);
    EXPECT_FALSE(layer->isOpponentFound()) << "the room gave the wait its 8 s again";
    layer->onRoomCreationFinished(false);
    EXPECT_TRUE(alerted(getLocalString("battle_start_fail")));
    ASSERT_NE(overlay(), nullptr);
    seconds(0.6f);
    EXPECT_EQ(overlay(), nullptr);

    // Once the computer opponent is chosen, a room report changes nothing.
    m_random.queueInts({0, 5, 2, 3, 237});
    layer = openOverlay();
    ASSERT_NE(layer, nullptr);
    seconds(9.0f);
    ASSERT_TRUE(layer->isOpponentChosen());
    layer->onRoomCreationFinished(true);
    layer->onRoomCreationFinished(false);
    seconds(0.6f);
    EXPECT_FALSE(layer->getCancelButton()->isVisible());
    EXPECT_NE(overlay(), nullptr) << "the failed room did not close the overlay of a chosen battle";
}

TEST_F(MatchingTest, AnOpponentWhoJoinsIsShownAndOneWhoLeavesGivesTheSearchBack) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    BattleLoadingLayer* layer = openOverlay();
    ASSERT_NE(layer, nullptr);
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    service->setOpponentName("Rivka");
    service->setOpponentAvatar("https://avatars.example/rivka.png");
    layer->onOpponentLeft();
    EXPECT_FALSE(layer->isScheduled(&BattleLoadingLayer::onDelayOpponentLeft)) << "no one had joined";
    seconds(5.0f);
    layer->onOpponentJoined("Rivka", "https://avatars.example/rivka.png");
    EXPECT_TRUE(layer->isOpponentFound());
    EXPECT_FALSE(layer->isOpponentChosen());
    EXPECT_EQ(layer->getCountdown(), BattleLoadingLayer::kCountdownSeconds);
    EXPECT_EQ(layer->getStatusLabel()->getString(), "") << "the opponent shows 0.5 s later";
    seconds(0.6f);
    EXPECT_EQ(layer->getStatusLabel()->getString(), "Rivka");
    ASSERT_NE(layer->getOpponentAvatar(), nullptr);
    EXPECT_EQ(layer->getOpponentAvatar()->getImageUrl(), "https://avatars.example/rivka.png");
    EXPECT_FALSE(layer->getFindingBg()->isVisible());
    EXPECT_FALSE(layer->getCancelButton()->isEnabled());
    layer->onCancelClicked(nullptr);
    EXPECT_NE(overlay(), nullptr) << "cancel is ignored while an opponent is shown";

    layer->onOpponentLeft();
    EXPECT_FALSE(layer->isOpponentFound());
    EXPECT_TRUE(layer->getCancelButton()->isEnabled());
    seconds(0.6f);
    EXPECT_EQ(layer->getStatusLabel()->getString(), "");
    EXPECT_TRUE(layer->getFindingBg()->isVisible());
    EXPECT_EQ(layer->getOpponentAvatar(), nullptr);
    layer->onGameMessageReceived(nullptr);
    layer->onStartLoadingAni(0.1f);
    layer->onCancelClicked(nullptr);
    EXPECT_EQ(overlay(), nullptr) << "the search is cancellable again";
}

TEST_F(MatchingTest, TheServicesBattleOpensOnItsSongWrappedIntoTheCatalogue) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    const int count = SongManager::getInstance()->getSongCount();
    ASSERT_GT(count, 3);
    const struct {
        int songNumber;
        int place;
    } cases[] = {{2, 2}, {count + 3, 3}, {-1, count - 1}};
    for (const auto& c : cases) {
        BattleLoadingLayer* layer = openOverlay();
        ASSERT_NE(layer, nullptr);
        layer->onBattleStart(c.songNumber);
        layer->onBattleStart(c.songNumber + 1);
        EXPECT_TRUE(layer->isOpponentChosen());
        EXPECT_EQ(SongManager::getInstance()->getCurBattleSongIndex(), c.place) << c.songNumber;
        seconds(0.6f);
        auto* battle = dynamic_cast<MultiplayerGameScene*>(m_harness->runningScene());
        ASSERT_NE(battle, nullptr) << c.songNumber;
        EXPECT_FALSE(battle->getIsBattleWithAI());
        EXPECT_EQ(SongManager::getInstance()->getSong(), SongManager::getInstance()->getSongAt(c.place));
        EXPECT_EQ(m_home->getChildByName(ChallengeLayer::kMatchingName), nullptr);
        tf::Director::getInstance()->popScene();
        frames(1);
    }
}

TEST_F(MatchingTest, ExitStopsAPendingBattleAndLeavesTheOverlayInPlace) {
    players("{\"name\":\"Akinyi7\",\"avatar\":\"img/avatar/avatar_16.png\"}");
    SongManager::getInstance()->setCurBattleSongIndex(5);
    BattleLoadingLayer* layer = openOverlay();
    ASSERT_NE(layer, nullptr);
    layer->onBattleStart(7);
    layer->exit();
    seconds(10.0f);
    EXPECT_EQ(overlay(), layer);
    EXPECT_EQ(m_harness->runningScene(), m_home);
    EXPECT_FALSE(layer->isScheduled(&BattleLoadingLayer::startBattleWithAI));
}

}  // namespace
}  // namespace tftest
