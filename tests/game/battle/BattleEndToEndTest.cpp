// One battle as a player has it: tab 2 of the home scene, the start button, the matching overlay and its
// computer opponent, the battle played by the autoplayer until the player is ahead of the finished
// opponent and presses the win area, the result with its payout, and home again; the scene stack is
// checked at each step.
#include <gtest/gtest.h>

#include "battle/AIManager.h"
#include "battle/BattleItem.h"
#include "battle/ChallengeLayer.h"
#include "battle/MultiplayerGameOverScene.h"
#include "battle/MultiplayerGameScene.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/GameData.h"
#include "data/SongManager.h"
#include "game/game/AutoPlayer.h"
#include "game/home/HomeFixture.h"

namespace tftest {
namespace {

class BattleEndToEnd : public HomeTest {
  protected:
    size_t stack() const { return tf::Director::getInstance()->getSceneStackSize(); }
    template <typename T>
    T* running() const {
        return dynamic_cast<T*>(m_harness->runningScene());
    }
};

TEST_F(BattleEndToEnd, FromTheBattleTabThroughMatchingAndTheBattleToTheResultAndHome) {
    m_assets->write(AIManager::kPlayerList,
                    "{\"player_list\": [{\"name\":\"TilesSanne\",\"avatar\":\"img/avatar/avatar_04.png\"}]}");
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/battle.plist");
    GameData* data = GameData::getInstance();
    const int battlesBefore = data->getBattleTotalTimes();
    const int winsBefore = data->getBattleWinTimes();
    EXPECT_EQ(stack(), 1u);

    // Tab 2, then its start button: the matching overlay over the home scene.
    m_harness->tap(tabPoint(home->getTabBar(), 2));
    seconds(0.5f);
    ASSERT_EQ(home->getTabBar()->getActiveIndex(), 2);
    // The pick: slot 0, win times, the lowest band and its lowest score (31); then song place 1.
    m_random.queueInts({0, 5, 0, 0, 1});
    MySprite* start = home->getChallengeLayer()->getBattleItem()->getStartButton();
    ASSERT_NE(start, nullptr);
    m_harness->tapNode(start);
    seconds(0.2f);
    ASSERT_NE(home->getChildByName(ChallengeLayer::kMatchingName), nullptr);
    EXPECT_EQ(running<HomeScene>(), home);
    EXPECT_EQ(stack(), 1u);

    // About 11.5 s later the battle is pushed over the home scene and the overlay is gone.
    ASSERT_TRUE(waitUntil([&] { return running<MultiplayerGameScene>() != nullptr; }, 60 * 13));
    tf::RefPtr<MultiplayerGameScene> battle(running<MultiplayerGameScene>());
    EXPECT_EQ(stack(), 2u);
    EXPECT_EQ(home->getChildByName(ChallengeLayer::kMatchingName), nullptr);
    EXPECT_TRUE(battle->getIsBattleWithAI());
    EXPECT_EQ(SongManager::getInstance()->getCurBattleSongIndex(), 1);
    ASSERT_NE(battle->getTheAIPlayer(), nullptr);
    EXPECT_EQ(battle->getTheAIPlayer()->getDestScore(), 31);

    // The autoplayer plays (low on the board, under the win area) until the finished opponent is passed.
    AutoPlayer player(*m_harness, battle->getBlocksLayer());
    player.tapLine = 0.25f;
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getChildByName(MultiplayerGameScene::kWinAreaName) != nullptr; },
        60 * 60));
    EXPECT_TRUE(battle->getIsOpponentLeft());
    player.playing = false;
    playUntil(
        player, [] { return false; }, 30);
    const int myScore = battle->getMyScore();
    const int opponentScore = battle->getOpponentScore();
    ASSERT_GT(myScore, opponentScore);
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_harness->tap(tf::Vec2(0.5f * win.width, 0.69f * win.height));

    // The result takes the battle's place: home below it.
    ASSERT_TRUE(waitUntil([&] { return running<MultiplayerGameOverScene>() != nullptr; }, 60 * 10));
    MultiplayerGameOverScene* result = running<MultiplayerGameOverScene>();
    EXPECT_EQ(stack(), 2u);
    EXPECT_FALSE(battle->isRunning());
    EXPECT_EQ(result->getMyScore(), myScore);
    EXPECT_EQ(result->getOpponentScore(), opponentScore);
    EXPECT_TRUE(result->getIsOpponentFinished());
    EXPECT_TRUE(result->getIsBattleWithAI());
    EXPECT_EQ(result->getTheAIPlayer(), battle->getTheAIPlayer());
    ASSERT_NE(result->getSongRecord(), nullptr);
    EXPECT_EQ(result->getSongRecord()->getID(), kSongId);
    ASSERT_TRUE(
        waitUntil([&] { return result->getHomeButton() && result->getHomeButton()->isVisible(); }, 60 * 10));
    EXPECT_TRUE(result->getIsWin());
    EXPECT_EQ(data->getBattleTotalTimes(), battlesBefore + 1);
    EXPECT_EQ(data->getBattleWinTimes(), winsBefore + 1);
    EXPECT_EQ(result->getOpponentBattleTotalTimes(), AIManager::kBattleTotalTimes + 1)
        << "the result counts the opponent's battle too";

    // Home: the result pops and the home scene runs again, alone on the stack.
    seconds(1.2f);
    m_harness->tapNode(result->getHomeButton());
    ASSERT_TRUE(waitUntil([&] { return running<HomeScene>() == home; }, 60 * 2));
    EXPECT_EQ(stack(), 1u);
    EXPECT_EQ(home->getChildByName(ChallengeLayer::kMatchingName), nullptr);
}

}  // namespace
}  // namespace tftest
