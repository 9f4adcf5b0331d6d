// The battle result screen over the home scene: the result rule and its payouts from the economy
// constants, the computer opponent still scoring until the result settles, the statistics kept across a
// restart, the win rates, the video card and the buttons.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleCardRules.h"
#include "battle/MultiplayerGameOverScene.h"
#include "battle/MultiplayerMessage.h"
#include "data/SongRecordManager.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Armature.h"
#include "game/GameOverVideoRewardItem.h"
#include "game/LikeButton.h"
#include "game/battle/BattleResultFixture.h"

namespace tftest {
namespace {

struct RuleCase {
    const char* name;
    bool finished;
    int mine, theirs;
    bool win;
    enum { None, OverMe, OverOpponent } crown;
    bool lostPicture;
    const char* pvpResult;
};

class BattleResultRuleTest : public BattleResultTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(BattleResultRuleTest, SettlesPaysAndShowsTheResult) {
    const RuleCase& c = GetParam();
    GameData* data = GameData::getInstance();
    data->setBattleTotalTimes(3);
    data->setBattleWinTimes(1);
    data->setBattlePointsSec(40);
    data->setGoldNum(500, "", "");
    data->setDiamondNum(9, "", "");
    MultiplayerGameOverScene* scene = openResult(c.finished, c.mine, c.theirs);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "battleOver");
    EXPECT_EQ(data->getBattleTotalTimes(), 4) << "the battle is counted as the screen opens";
    EXPECT_EQ(pvpResult(), c.pvpResult);
    EXPECT_FALSE(scene->isAIScoring()) << "a settled result leaves the opponent's score alone";
    seconds(0.4f);
    EXPECT_EQ(data->getGoldNum(), 500) << "nothing is paid before 0.5 s";
    seconds(1.0f);

    EXPECT_TRUE(scene->getIsOpponentFinished());
    EXPECT_EQ(scene->getIsWin(), c.win);
    EXPECT_EQ(data->getBattleTotalTimes(), 4);
    EXPECT_EQ(data->getBattleWinTimes(), c.win ? 2 : 1);
    EXPECT_EQ(data->getGoldNum(), 500 + (c.win ? kWinGold : kLoseGold));
    EXPECT_EQ(data->getDiamondNum(), 9 + (c.win ? kWinDiamonds : 0));
    EXPECT_EQ(data->getBattlePointsSec(), 40 + (c.win ? kWinPoints : 0)) << "points change only on a win";
    EXPECT_EQ(submitted(), c.win ? 1 : 0);
    if (c.win) {
        EXPECT_EQ(lastSubmitted(), std::to_string(40 + kWinPoints));
    }

    EXPECT_EQ(scene->getRewardGoldLabel()->getString(), "+" + std::to_string(c.win ? kWinGold : kLoseGold));
    EXPECT_EQ(scene->getRewardDiamondLabel()->getString(), "+" + std::to_string(c.win ? kWinDiamonds : 0));
    EXPECT_EQ(scene->getPointsLabel()->getString(), std::to_string(40 + (c.win ? kWinPoints : 0)));
    EXPECT_EQ(scene->getMyWinRateLabel()->getString(), c.win ? "50.0%" : "25.0%");
    // the opponent's statistics count this battle too
    EXPECT_EQ(scene->getOpponentWinRateLabel()->getString(), c.win ? "69.9%" : "70.0%");

    tf::Sprite* crown = scene->getCrown();
    const float W = tf::Director::getInstance()->getWinSize().width;
    EXPECT_EQ(crown->isVisible(), c.crown != RuleCase::None);
    if (c.crown != RuleCase::None) {
        EXPECT_FLOAT_EQ(crown->getPositionX(), c.crown == RuleCase::OverMe ? 0.25f * W : 0.75f * W);
        EXPECT_EQ(crown->getOpacity(), 255);
    }
    EXPECT_EQ(scene->getChildByName(MultiplayerGameOverScene::kLostPicture) != nullptr, c.lostPicture);
    auto* armature =
        dynamic_cast<tf::Armature*>(scene->getChildByName(MultiplayerGameOverScene::kWinArmatureName));
    EXPECT_EQ(armature != nullptr, c.win);
    if (armature) {
        EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), MultiplayerGameOverScene::kWinMovement);
    }
    EXPECT_EQ(scene->getRewardPanel()->getOpacity(), 255) << "the reward panel shows";
    EXPECT_FLOAT_EQ(scene->getRewardPanel()->getPositionY(),
                    tf::Director::getInstance()->getWinSize().height * 0.522f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleResultRuleTest,
    ::testing::Values(RuleCase{"BothZeroIsALossWithoutCrownOrLostPicture", true, 0, 0, false, RuleCase::None,
                               false, "lost"},
                      RuleCase{"EqualAboveZeroIsAWin", true, 37, 37, true, RuleCase::OverMe, false, "win"},
                      RuleCase{"AheadWins", true, 40, 12, true, RuleCase::OverMe, false, "win"},
                      RuleCase{"BehindLoses", true, 12, 40, false, RuleCase::OverOpponent, true, "lost"},
                      RuleCase{"UnfinishedOpponentAheadIsAnImmediateLoss", false, 20, 21, false,
                               RuleCase::OverOpponent, true, "lost"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(BattleResultTest, AnOpponentStillBehindScoresOnUntilItsTargetAndTheRematchWaitsForIt) {
    // Each step: rand() above 0.3 of 2^31 scores the last rows + 1, then the twister picks 1 or 2 rows.
    m_random.queueRands({2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000});
    m_random.queueInts({1, 1, 1, 1, 8});  // two rows a step (four steps); then the video card draw: a gift
    MultiplayerGameOverScene* scene = openResult(false, 30, 10, 20);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isAIScoring());
    EXPECT_FALSE(scene->getIsOpponentFinished());
    EXPECT_FALSE(scene->getCrown()->isVisible());
    EXPECT_EQ(pvpResult(), "lost") << "sent as the screen opens, before the result is known";
    frames(1);
    EXPECT_EQ(scene->getOpponentScoreLabel()->getString(), "11") << "the first step scores 1 at once";

    scene->onReplayClick(nullptr);
    EXPECT_EQ(alerts(getLocalString("battle_not_finish")), 1) << "no rematch before the result is settled";
    EXPECT_EQ(scene->getChildByName(MultiplayerGameOverScene::kMatchingName), nullptr);

    // 11 -> 14 -> 17 -> 20: a step every two rows (0.4 s)
    seconds(0.35f);
    EXPECT_EQ(scene->getOpponentScore(), 11);
    seconds(0.1f);
    EXPECT_EQ(scene->getOpponentScore(), 14);
    EXPECT_EQ(scene->getOpponentScoreLabel()->getString(), "14");
    seconds(0.9f);
    EXPECT_EQ(scene->getOpponentScore(), 20);
    EXPECT_FALSE(scene->isAIScoring()) << "it stops at its target";
    EXPECT_TRUE(scene->getIsOpponentFinished());
    EXPECT_TRUE(scene->getIsWin());
    EXPECT_EQ(GameData::getInstance()->getBattleWinTimes(), 1);
    seconds(0.5f);
    EXPECT_TRUE(scene->getCrown()->isVisible());

    seconds(1.0f);
    ASSERT_NE(scene->getVideoCard(), nullptr) << "the video card follows the reward panel";
    EXPECT_EQ(scene->getVideoCard()->getRewardType(), GAME_OVER_VIDEO_REWARD_GIFT);
    EXPECT_TRUE(scene->getVideoCard()->getIsNeedShowTopBar());
    EXPECT_FALSE(scene->getHomeButton()->isVisible());
    seconds(1.3f);
    EXPECT_TRUE(scene->getHomeButton()->isVisible());
    EXPECT_TRUE(scene->getReplayButton()->isVisible());
    EXPECT_TRUE(scene->getLikeButton()->isVisible());

    scene->onReplayClick(nullptr);
    scene->onReplayClick(nullptr);
    EXPECT_EQ(alerts(getLocalString("battle_not_finish")), 1);
    int overlays = 0;
    for (tf::Node* child : scene->getChildren())
        if (child->getName() == MultiplayerGameOverScene::kMatchingName) ++overlays;
    EXPECT_EQ(overlays, 1) << "one matching overlay for the rematch";
}

TEST_F(BattleResultTest, AnOpponentThatPassesThePlayerByMoreThanTwoWinsOnThisScreen) {
    m_random.queueRands({2000000000, 2000000000, 2000000000, 2000000000});
    m_random.queueInts({0, 0, 0, 0});  // one row a step: 10 -> 11 -> 13 -> 15
    MultiplayerGameOverScene* scene = openResult(false, 12, 10, 100);
    ASSERT_NE(scene, nullptr);
    seconds(0.3f);
    EXPECT_EQ(scene->getOpponentScore(), 13);
    EXPECT_TRUE(scene->isAIScoring()) << "one point ahead goes on";
    seconds(0.2f);
    EXPECT_EQ(scene->getOpponentScore(), 15);
    EXPECT_FALSE(scene->isAIScoring());
    EXPECT_FALSE(scene->getIsWin());
    EXPECT_TRUE(scene->getIsOpponentFinished());
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), kLoseGold);
    seconds(1.0f);
    EXPECT_NE(scene->getChildByName(MultiplayerGameOverScene::kLostPicture), nullptr);
}

TEST_F(BattleResultTest, TotalsWinsPointsAndPayoutsSurviveARestart) {
    const std::string dir = m_hostDir + "store/";
    tf::FileUtils* files = tf::FileUtils::getInstance();
    const std::string previousWritable = files->getWritablePath();
    files->createDirectory(dir);
    files->setWritablePath(dir);
    tf::UserDefault::destroyInstance();
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Sqlite);
    GameData::destroyInstance();
    ASSERT_TRUE(tf::UserDefault::getInstance()->isPersistent());

    ASSERT_NE(openResult(true, 30, 20), nullptr);
    seconds(1.0f);
    tf::Director::getInstance()->popScene();
    frames(2);
    ASSERT_NE(openResult(true, 5, 20), nullptr);
    seconds(1.0f);
    tf::Director::getInstance()->popScene();
    frames(2);

    // a restart: the store closed and opened again, the player's data read afresh
    GameData::destroyInstance();
    tf::UserDefault::destroyInstance();
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getBattleTotalTimes(), 2);
    EXPECT_EQ(data->getBattleWinTimes(), 1);
    EXPECT_EQ(data->getBattlePointsSec(), kWinPoints);
    EXPECT_EQ(data->getGoldNum(), kWinGold + kLoseGold);
    EXPECT_EQ(data->getDiamondNum(), kWinDiamonds);

    GameData::destroyInstance();
    tf::UserDefault::destroyInstance();
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    files->setWritablePath(previousWritable);
}

TEST_F(BattleResultTest, HomeIsPressedOnceLikeStoresTheSongAndTheBackKeyStays) {
    MultiplayerGameOverScene* scene = openResult(true, 30, 20);
    ASSERT_NE(scene, nullptr);
    seconds(4.0f);
    ASSERT_TRUE(scene->getLikeButton()->isVisible());
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(kSongId);
    const bool liked = record->getIsLiked();
    scene->onLike(scene->getLikeButton(), !liked);
    SongRecordManager::destroyInstance();
    EXPECT_EQ(SongRecordManager::getInstance()->getRecord(kSongId)->getIsLiked(), !liked) << "stored";

    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(2);
    EXPECT_EQ(m_harness->runningScene(), scene) << "the back key does nothing here";
    tf::RefPtr<MultiplayerGameOverScene> keep(scene);
    scene->onHomeClick(scene->getHomeButton());
    scene->onHomeClick(scene->getHomeButton());
    frames(2);
    EXPECT_TRUE(runningHome());
    EXPECT_EQ(tf::Director::getInstance()->getSceneStackSize(), 1u) << "home was pressed once";
}

TEST_F(BattleResultTest, LiveScoreMessagesAreReadStrictlyAndNeverLowerTheScore) {
    MultiplayerGameOverScene* scene = openResult(false, 20, 10, 0, false);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isAIScoring()) << "no computer opponent: nothing scores on its own";
    const struct {
        int type;
        const char* value;
        int after;
    } messages[] = {
        {MULTIPLAYER_TYPE_SCORE, "15", 15}, {MULTIPLAYER_TYPE_SCORE, "12abc", 15},
        {MULTIPLAYER_TYPE_SCORE, "-3", 15}, {MULTIPLAYER_TYPE_SCORE, "", 15},
        {MULTIPLAYER_TYPE_SCORE, "14", 15}, {MULTIPLAYER_TYPE_BATTLE_TOTAL, "90", 15},
        {MULTIPLAYER_TYPE_SCORE, "18", 18},
    };
    for (const auto& m : messages) {
        scene->onGameMessageReceived(MultiplayerMessage::create(m.type, m.value));
        EXPECT_EQ(scene->getOpponentScore(), m.after) << m.type << " '" << m.value << "'";
        EXPECT_EQ(scene->getOpponentScoreLabel()->getString(), std::to_string(m.after));
    }
    scene->onGameMessageReceived(nullptr);
    EXPECT_FALSE(scene->getIsOpponentFinished());

    scene->onOpponentLeft();
    scene->onOpponentLeft();
    EXPECT_TRUE(scene->getIsOpponentFinished());
    EXPECT_TRUE(scene->getIsWin());
    EXPECT_EQ(GameData::getInstance()->getBattleWinTimes(), 1) << "the win is counted once";
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), kWinGold);
    scene->onGameMessageReceived(MultiplayerMessage::create(MULTIPLAYER_TYPE_SCORE, "40"));
    EXPECT_EQ(scene->getOpponentScore(), 18) << "a settled result takes no more scores";
}

}  // namespace
}  // namespace tftest
