// The battle scene pushed over the home scene against a computer opponent: the countdown and the board's
// start, the opponent's first step and its climbing score, its finish and the win effect once the player
// is ahead, the win area and the exit button ending the run, the back key, and what a live opponent's
// messages may change.
#include <gtest/gtest.h>

#include <string>

#include "battle/AIManager.h"
#include "battle/MultiplayerGameScene.h"
#include "battle/MultiplayerMessage.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/SongManager.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/MySprite.h"
#include "frame/RoundImageView.h"
#include "game/game/AutoPlayer.h"
#include "game/home/HomeFixture.h"

namespace tftest {
namespace {

class BattleScene : public HomeTest {
  protected:
    // The home scene with a battle on the twelve-tile song pushed over it, as the matching overlay opens it,
    // against a computer opponent that stops at dest.
    MultiplayerGameScene* openBattle(int dest, bool withAI = true) {
        m_assets->write(
            AIManager::kPlayerList,
            "{\"player_list\": [{\"name\":\"TilesSanne\",\"avatar\":\"img/avatar/avatar_04.png\"}]}");
        m_home = runHome();
        if (!m_home) return nullptr;
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/battle.plist");
        AIPlayer* opponent = AIManager::getInstance()->nextAIPlayer();
        if (!opponent) return nullptr;
        opponent->setDestScore(dest);
        SongManager::getInstance()->loadSongByIndex(1);
        SongManager::getInstance()->setCurBattleSongIndex(1);
        MultiplayerGameScene* battle = MultiplayerGameScene::create();
        battle->setIsBattleWithAI(withAI);
        tf::Director::getInstance()->pushScene(battle);
        frames(1);
        return dynamic_cast<MultiplayerGameScene*>(m_harness->runningScene());
    }
    // Autoplays that many frames.
    void play(AutoPlayer& player, int n) {
        playUntil(
            player, [] { return false; }, n);
    }
    // The particle systems placed on the scene itself (the tiles' own sparks are further down).
    int sceneParticles(MultiplayerGameScene* battle) const {
        int n = 0;
        for (tf::Node* child : battle->getChildren())
            if (dynamic_cast<tf::ParticleSystem*>(child)) ++n;
        return n;
    }
    // Autoplays until the board has started; false if it never does.
    bool playToStart(MultiplayerGameScene* battle, AutoPlayer& player) {
        return playUntil(
            player, [&] { return battle->getBlocksLayer()->getIsStarted(); }, 60 * 5);
    }
    HomeScene* m_home = nullptr;
};

TEST_F(BattleScene, TheCountdownRunsFourPicturesThenTheBoardAndTheOpponentStart) {
    MultiplayerGameScene* battle = openBattle(500);
    ASSERT_NE(battle, nullptr);
    BlocksLayer* field = battle->getBlocksLayer();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getGameMode(), GAME_MODE_BATTLE);
    EXPECT_NE(battle->getSongPanel(), nullptr) << "the song panel stands on the bottom row until the start";
    EXPECT_EQ(battle->getTheAIPlayer(), AIManager::getInstance()->getCurrentAIPlayer());
    EXPECT_EQ(battle->getOpponentBattleTotalTimes(), AIManager::kBattleTotalTimes);
    EXPECT_EQ(MultiplayerServicePlatform::getInstance()->getOpponentName(), "TilesSanne");

    // Pictures at 0.5, 1.3, 2.1 and 2.9 s; the board at 3.7 s. Checked 0.05 s either side of each.
    const struct {
        float at;
        int step;
        bool picture;
        bool started;
    } timeline[] = {{0.45f, 0, false, false}, {0.55f, 1, true, false}, {1.25f, 1, true, false},
                    {1.35f, 2, true, false},  {2.15f, 3, true, false}, {2.95f, 4, true, false},
                    {3.65f, 4, true, false},  {3.75f, 4, false, true}};
    float now = 1.0f / 60.0f;
    int checked = 0;
    for (const auto& t : timeline) {
        seconds(t.at - now);
        now = t.at;
        SCOPED_TRACE(t.at);
        EXPECT_EQ(battle->getCountdownStep(), t.step);
        EXPECT_EQ(battle->getCountdownSprite() != nullptr, t.picture);
        EXPECT_EQ(field->getIsStarted(), t.started);
        ++checked;
        if (t.at == 2.15f) {
            m_harness->pressKey(tf::KeyCode::KEY_BACK);
            now += 1.0f / 60.0f;
            EXPECT_EQ(m_harness->runningScene(), battle) << "the back key does nothing in a battle";
        }
    }
    EXPECT_EQ(checked, 8);
    EXPECT_EQ(battle->getSongPanel(), nullptr);
    EXPECT_TRUE(battle->getAIModel().isRunning());
}

TEST_F(BattleScene, TheOpponentsFirstStepAddsNothingThreeRowTimesInAndThenItsScoreClimbs) {
    MultiplayerGameScene* battle = openBattle(500);
    ASSERT_NE(battle, nullptr);
    AutoPlayer player(*m_harness, battle->getBlocksLayer());
    ASSERT_TRUE(playToStart(battle, player));
    // Three rows at 320 a row and 3.333 rows a second: 0.9 s.
    const float firstStep = 3.0f / 3.333f;
    play(player, static_cast<int>(firstStep * 60.0f) - 3);
    EXPECT_EQ(battle->getAIModel().getIncrement(), 0) << "no step before three row-times";
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getAIModel().getIncrement() > 0; }, 8));
    EXPECT_EQ(battle->getOpponentScore(), 0) << "the first step adds 0";
    int last = 0;
    int rises = 0;
    for (int second = 0; second < 8; ++second) {
        play(player, 60);
        const int score = battle->getOpponentScore();
        EXPECT_GE(score, last);
        if (score > last) ++rises;
        last = score;
        EXPECT_EQ(battle->getOpponentScoreLabel()->getString(), std::to_string(score));
    }
    EXPECT_GE(rises, 6) << "the opponent scores every second or so while the player plays";
    EXPECT_GT(battle->getMyScore(), 0);
    EXPECT_EQ(battle->getMyScoreLabel()->getString(), std::to_string(battle->getMyScore()));
    EXPECT_FALSE(battle->getIsOpponentLeft());
    EXPECT_FALSE(battle->getBlocksLayer()->getIsGameOver());
}

TEST_F(BattleScene, WhenTheOpponentHasFinishedTheWinEffectComesAtTheFirstTileThatPutsThePlayerAhead) {
    MultiplayerGameScene* battle = openBattle(31);
    ASSERT_NE(battle, nullptr);
    tf::RefPtr<MultiplayerGameScene> keep(battle);
    AutoPlayer player(*m_harness, battle->getBlocksLayer());
    ASSERT_TRUE(playToStart(battle, player));
    // The opponent scores each row one row-time after the player meets it, so it reaches its 31 about
    // when the player does; once it has stopped, the first scored tile that puts the player ahead shows the
    // effect, and no tile before it.
    bool sawEffect = false;
    int scoreAtEffect = -1;
    int lastScore = 0;
    int particlesAtEffect = 0;
    ASSERT_TRUE(playUntil(
        player,
        [&] {
            const bool shown = battle->getChildByName(MultiplayerGameScene::kWinAreaName) != nullptr;
            const int score = battle->getMyScore();
            const bool ahead = battle->getIsOpponentLeft() && score > battle->getOpponentScore();
            if (score != lastScore) {
                EXPECT_EQ(shown, ahead) << "at " << score;
            }
            lastScore = score;
            if (!shown) return false;
            sawEffect = true;
            scoreAtEffect = score;
            particlesAtEffect = sceneParticles(battle);
            return true;
        },
        60 * 60));
    ASSERT_TRUE(sawEffect);
    EXPECT_TRUE(battle->getIsOpponentLeft());
    EXPECT_GE(battle->getOpponentScore(), 31);
    EXPECT_GT(scoreAtEffect, battle->getOpponentScore());
    EXPECT_EQ(battle->getOpponentScoreLabel()->getColor(), tf::Color3B(160, 160, 160));
    EXPECT_EQ(battle->getOpponentAvatar()->getImageSprite()->getColor(), tf::Color3B(160, 160, 160));
    EXPECT_FALSE(battle->getAIModel().isRunning());
    const int opponentFinal = battle->getOpponentScore();
    // The board keeps running under the win area, which ends the run when pressed: the player now taps
    // the tiles low on the board, below the area. The effect is not shown again.
    player.tapLine = 0.25f;
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getMyScore() >= scoreAtEffect + 3; }, 60 * 10));
    EXPECT_EQ(particlesAtEffect, 3) << "two background motes and one firework";
    EXPECT_TRUE(battle->getIsWinEffectShown());
    EXPECT_EQ(battle->getOpponentScore(), opponentFinal) << "a finished opponent scores no more";
    // The area lives 0.4 s of pulse and 5 s more, then the exit button takes its place.
    EXPECT_EQ(battle->getExitButton(), nullptr);
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getExitButton() != nullptr; }, 60 * 6));
    EXPECT_EQ(battle->getChildByName(MultiplayerGameScene::kWinAreaName), nullptr);
    EXPECT_FALSE(battle->getBlocksLayer()->getIsGameOver());
    player.playing = false;
    const int myScore = battle->getMyScore();
    m_harness->tapNode(battle->getExitButton());
    frames(1);  // a button's click follows its release by 0.01 s
    EXPECT_TRUE(battle->getBlocksLayer()->getIsGameOver()) << "the exit button ends the run at once";
    EXPECT_EQ(battle->getMyScore(), myScore);
    ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != battle; }));
}

TEST_F(BattleScene, PressingTheWinAreaEndsTheRunAtOnceAndNoExitButtonFollows) {
    MultiplayerGameScene* battle = openBattle(31);
    ASSERT_NE(battle, nullptr);
    tf::RefPtr<MultiplayerGameScene> keep(battle);
    AutoPlayer player(*m_harness, battle->getBlocksLayer());
    player.tapLine = 0.25f;  // below the win area, which a tap would press
    ASSERT_TRUE(playToStart(battle, player));
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getChildByName(MultiplayerGameScene::kWinAreaName) != nullptr; },
        60 * 60));
    player.playing = false;
    play(player, 30);  // the pulse is over
    const int myScore = battle->getMyScore();
    const int opponentScore = battle->getOpponentScore();
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_harness->tap(tf::Vec2(0.5f * win.width, 0.69f * win.height));
    frames(1);  // a button's click follows its release by 0.01 s
    EXPECT_TRUE(battle->getBlocksLayer()->getIsGameOver());
    EXPECT_EQ(battle->getMyScore(), myScore) << "the tap on the area is no tile tap";
    EXPECT_EQ(battle->getOpponentScore(), opponentScore);
    ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != battle; }, 60 * 10));
    EXPECT_EQ(battle->getExitButton(), nullptr);
}

TEST_F(BattleScene, AMissEndsTheRunAndTheOpponentStopsWhereItIs) {
    MultiplayerGameScene* battle = openBattle(500);
    ASSERT_NE(battle, nullptr);
    tf::RefPtr<MultiplayerGameScene> keep(battle);
    AutoPlayer player(*m_harness, battle->getBlocksLayer());
    ASSERT_TRUE(playToStart(battle, player));
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getOpponentScore() >= 3; }, 60 * 20));
    player.playing = false;
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getBlocksLayer()->getIsGameOver(); }, 60 * 5));
    // The field reports the end a second after the miss; the opponent stops there.
    ASSERT_TRUE(waitUntil([&] { return !battle->getAIModel().isRunning(); }, 60 * 2));
    const int opponentScore = battle->getOpponentScore();
    ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != battle; }, 60 * 10));
    frames(30);
    EXPECT_EQ(battle->getOpponentScore(), opponentScore) << "no step after the run ended";
    EXPECT_FALSE(battle->getIsOpponentLeft());
}

TEST_F(BattleScene, ALiveOpponentsMessagesOnlyRaiseItsScoreAndKeepItsWinsWithinItsTotal) {
    MultiplayerGameScene* battle = openBattle(500, false);
    ASSERT_NE(battle, nullptr);
    // With no opponent in the service's room the live battle marks it left at once; clear that to read
    // its messages.
    battle->setIsOpponentLeft(false);
    const struct {
        int type;
        const char* value;
        int score;
        int total;
        int wins;
        bool started;
    } messages[] = {
        {MULTIPLAYER_TYPE_SCORE, "12", 12, 0, 0, true},
        {MULTIPLAYER_TYPE_SCORE, "9", 12, 0, 0, true},      // a late message never lowers the score
        {MULTIPLAYER_TYPE_SCORE, "12abc", 12, 0, 0, true},  // not a number
        {MULTIPLAYER_TYPE_SCORE, "-4", 12, 0, 0, true},
        {MULTIPLAYER_TYPE_SCORE, "", 12, 0, 0, true},
        {MULTIPLAYER_TYPE_BATTLE_TOTAL, "20", 12, 20, 0, true},
        {MULTIPLAYER_TYPE_BATTLE_WINS, "25", 12, 20, 20, true},  // wins at most the total
        {MULTIPLAYER_TYPE_BATTLE_WINS, "7", 12, 20, 7, true},
        {MULTIPLAYER_TYPE_BATTLE_TOTAL, "5", 12, 5, 5, true},  // a lower total pulls the wins down with it
        {MULTIPLAYER_TYPE_FINISHED, "", 12, 5, 5, true},
        {MULTIPLAYER_TYPE_SONG, "40", 12, 5, 5, true},
        {MULTIPLAYER_TYPE_SCORE, "30", 30, 5, 5, true},
    };
    int checked = 0;
    for (const auto& m : messages) {
        tf::RefPtr<MultiplayerMessage> message(MultiplayerMessage::create(m.type, m.value));
        battle->onGameMessageReceived(message.get());
        SCOPED_TRACE(std::to_string(m.type) + " " + m.value);
        EXPECT_EQ(battle->getOpponentScore(), m.score);
        EXPECT_EQ(battle->getOpponentScoreLabel()->getString(), std::to_string(m.score));
        EXPECT_EQ(battle->getOpponentBattleTotalTimes(), m.total);
        EXPECT_EQ(battle->getOpponentBattleWinTimes(), m.wins);
        EXPECT_EQ(battle->getIsOpponentStarted(), m.started);
        ++checked;
    }
    EXPECT_EQ(checked, 12);
    battle->onGameMessageReceived(nullptr);
    battle->onOpponentLeft();
    EXPECT_TRUE(battle->getIsOpponentLeft());
    tf::RefPtr<MultiplayerMessage> after(MultiplayerMessage::create(MULTIPLAYER_TYPE_SCORE, "50"));
    battle->onGameMessageReceived(after.get());
    EXPECT_EQ(battle->getOpponentScore(), 30) << "an opponent that left sends no more score";
}

}  // namespace
}  // namespace tftest
