// The battle result screen's life: the result rule, the computer opponent still scoring, the payouts and
// statistics, the crown and the reward steps, the buttons and the live-service handlers.
#include "battle/MultiplayerGameOverScene.h"

#include <new>

#include "battle/BattleCardRules.h"
#include "battle/BattleLoadingLayer.h"
#include "battle/MultiplayerMessage.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/CStrinCfg.h"
#include "game/GameOverVideoRewardItem.h"
#include "game/LikeButton.h"
#include "myad/FunctionLibrary.h"
#include "myad/GameCenterPlatform.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {

constexpr float kSettleDelay = 0.5f;
constexpr float kCrownDelay = 0.2f;
constexpr float kStuckCheckSeconds = 8.0f;
constexpr float kButtonsDelay = 1.2f;

std::string plusText(int value) { return tf::formatString("+%d", value); }

BattleResultRules::AIDraws drawStep() {
    tf::Random* random = tf::Random::getInstance();
    BattleResultRules::AIDraws draws;
    draws.unit = static_cast<double>(random->rand()) / 2147483648.0;
    draws.twister = static_cast<std::uint32_t>(random->nextInt());
    return draws;
}

}  // namespace

MultiplayerGameOverScene* MultiplayerGameOverScene::create(bool opponentFinished) {
    auto* scene = new (std::nothrow) MultiplayerGameOverScene(opponentFinished);
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MultiplayerGameOverScene::MultiplayerGameOverScene(bool opponentFinished) {
    m_isOpponentFinished = opponentFinished;
}

MultiplayerGameOverScene::~MultiplayerGameOverScene() = default;

bool MultiplayerGameOverScene::init() {
    if (!CSceneEx::init()) return false;
    setName(kName);
    tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    m_MyNickName = service->getPlayerName();
    m_OpponentNickName = service->getOpponentName();
    return true;
}

void MultiplayerGameOverScene::onEnter() {
    CSceneEx::onEnter();
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    service->resetCallbacks();
    if (!m_viewBuilt) {
        m_viewBuilt = true;
        initView();
        applyResultRule();
    }
    if (!m_isBattleWithAI) {
        service->setMessageReceivedCallback([this](MultiplayerMessage* m) { onGameMessageReceived(m); });
        if (!m_isOpponentFinished) service->setOpponentLeftCallback([this] { onOpponentLeft(); });
    }
    if (m_isBattleWithAI && m_TheAIPlayer && !m_isOpponentFinished && !m_aiScheduled) {
        m_aiScheduled = true;
        schedule(&MultiplayerGameOverScene::onAIScoreIncreasing);
    }
    GameData::getInstance()->setBannterAdsVisible(true);
}

void MultiplayerGameOverScene::onExit() {
    stopAIScoring();
    unschedule(&MultiplayerGameOverScene::onOpponentStuckChecked);
    MultiplayerServicePlatform::getInstance()->resetCallbacks();
    CSceneEx::onExit();
}

void MultiplayerGameOverScene::applyResultRule() {
    GameData* data = GameData::getInstance();
    data->setBattleTotalTimes(data->getBattleTotalTimes() + 1);
    const BattleResultRules::OpeningResult result =
        BattleResultRules::openingResult(m_isOpponentFinished, m_MyScore, m_OpponentScore);
    m_isWin = result.win;
    m_isOpponentFinished = result.opponentFinished;
    switch (result.next) {
        case BattleResultRules::Opening::WinLater:
            scheduleOnce(&MultiplayerGameOverScene::winGame, kSettleDelay);
            break;
        case BattleResultRules::Opening::LoseLater:
            scheduleOnce(&MultiplayerGameOverScene::loseGame, kSettleDelay);
            break;
        case BattleResultRules::Opening::Wait:
            updateStatus();
            break;
    }
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("pvp_overpage_enter", "pvp_result",
                                                                     m_isWin ? "win" : "lost");
}

void MultiplayerGameOverScene::stopAIScoring() {
    if (!m_aiScheduled) return;
    m_aiScheduled = false;
    unschedule(&MultiplayerGameOverScene::onAIScoreIncreasing);
}

void MultiplayerGameOverScene::onAIScoreIncreasing(float dt) {
    if (!m_TheAIPlayer) {
        stopAIScoring();
        return;
    }
    GameData* data = GameData::getInstance();
    m_ai.opponentScore = m_OpponentScore;
    const BattleResultRules::AIFrame frame =
        BattleResultRules::aiResultFrame(m_ai, dt, m_MyScore, m_TheAIPlayer->getDestScore(),
                                         data->getBlockUnitHeight(), data->getBlockMoveSpeed(), drawStep);
    m_OpponentScore = m_ai.opponentScore;
    if (frame.scored && m_opponentScoreLabel)
        m_opponentScoreLabel->setString(std::to_string(m_OpponentScore));
    if (!frame.stopped) return;
    stopAIScoring();
    if (m_isOpponentFinished) return;
    m_isOpponentFinished = true;
    settle(frame.win);
}

void MultiplayerGameOverScene::settle(bool win) {
    if (win)
        winGame(0.0f);
    else
        loseGame(0.0f);
}

void MultiplayerGameOverScene::winGame(float) {
    if (m_paid) {
        TF_LOGW("MultiplayerGameOverScene: the battle is already settled; nothing is paid twice");
        return;
    }
    m_paid = true;
    m_isOpponentFinished = true;
    m_isWin = true;
    GameData* data = GameData::getInstance();
    GameInitManager* economy = GameInitManager::getInstance();
    data->setBattleWinTimes(data->getBattleWinTimes() + 1);
    data->setDiamondNum(data->getDiamondNum() + economy->getDiamondForWinBattle(), "GET_SCENE",
                        "END_DIAMOND");
    data->setGoldNum(data->getGoldNum() + economy->getGoldForWinBattle(), "GET_SCENE", "END_COIN_WIN");
    data->setBattlePointsSec(data->getBattlePointsSec() + economy->getScoreForWinBattle());
    GameCenterPlatform::getInstance()->submitScore(kBattleLeaderboardId, data->getBattlePointsSec());
    MultiplayerServicePlatform::getInstance()->exitRoom();
    updateStatus();
}

void MultiplayerGameOverScene::loseGame(float) {
    if (m_paid) {
        TF_LOGW("MultiplayerGameOverScene: the battle is already settled; nothing is paid twice");
        return;
    }
    m_paid = true;
    m_isOpponentFinished = true;
    m_isWin = false;
    GameData* data = GameData::getInstance();
    data->setGoldNum(data->getGoldNum() + GameInitManager::getInstance()->getGoldForLoseBattle(), "GET_SCENE",
                     "END_COIN_LOSE");
    MultiplayerServicePlatform::getInstance()->exitRoom();
    updateStatus();
}

void MultiplayerGameOverScene::updateStatus() {
    if (!m_isOpponentFinished) {
        if (m_crown) m_crown->setVisible(false);
        updateWinRateLabel();
        MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
        if (!m_isBattleWithAI && service->isNetworkConnected()) {
            m_waitingForOpponent = true;
            scheduleOnce(&MultiplayerGameOverScene::onOpponentStuckChecked, kStuckCheckSeconds);
        }
        return;
    }
    if (m_isWin) {
        showCrownOver(m_myAvatarAt);
        scheduleOnce(&MultiplayerGameOverScene::afterWinGame, kCrownDelay);
        if (tf::Armature* armature = tf::Armature::create(kWinArmatureName)) {
            armature->setPosition(m_win.width * 0.5f, m_win.height * 0.92f);
            armature->setName(kWinArmatureName);
            addChild(armature, kTopZ);
            armature->getAnimation()->play(kWinMovement);
        }
        return;
    }
    if (m_OpponentScore == 0) {
        if (m_crown) m_crown->setVisible(false);
        afterLoseGame(0.0f);
        return;
    }
    showCrownOver(m_opponentAvatarAt);
    scheduleOnce(&MultiplayerGameOverScene::afterLoseGame, kCrownDelay);
    if (tf::Sprite* lost = tf::Sprite::createWithSpriteFrameName(kLostPicture)) {
        lost->setPosition(m_win.width * 0.5f, m_win.height * 0.92f);
        lost->setName(kLostPicture);
        lost->setOpacity(0);
        addChild(lost, kTopZ);
        lost->runAction(
            tf::Sequence::create(tf::Spawn::create(tf::ScaleTo::create(0.1f, 1.2f), tf::FadeIn::create(0.1f)),
                                 tf::ScaleTo::create(0.2f, 1.0f)));
    }
}

void MultiplayerGameOverScene::afterWinGame(float) {
    GameInitManager* economy = GameInitManager::getInstance();
    m_RewardDiamond += economy->getDiamondForWinBattle();
    m_RewardGold += economy->getGoldForWinBattle();
    if (m_diamondLabel) m_diamondLabel->setString(plusText(m_RewardDiamond));
    if (m_goldLabel) m_goldLabel->setString(plusText(m_RewardGold));
    if (m_pointsLabel)
        m_pointsLabel->setString(std::to_string(GameData::getInstance()->getBattlePointsSec()));
    m_OpponentBattleTotalTimes += 1;
    updateWinRateLabel();
    showRewardsContainer();
}

void MultiplayerGameOverScene::afterLoseGame(float) {
    m_RewardGold += GameInitManager::getInstance()->getGoldForLoseBattle();
    if (m_goldLabel) m_goldLabel->setString(plusText(m_RewardGold));
    m_OpponentBattleTotalTimes += 1;
    m_OpponentBattleWinTimes += 1;
    updateWinRateLabel();
    showRewardsContainer();
}

void MultiplayerGameOverScene::showVideoRewards(float) {
    const auto kind =
        BattleResultRules::videoCardType(static_cast<std::uint32_t>(tf::Random::getInstance()->nextInt()));
    m_videoCard = GameOverVideoRewardItem::create(kind, false);
    if (m_videoCard) {
        m_videoCard->setIsNeedShowTopBar(true);
        m_videoCard->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_videoCard->setPosition(m_win.width * 0.5f, m_win.height * 0.348f);
        m_videoCard->setScale(0.01f);
        addChild(m_videoCard, 1);
        m_videoCard->runAction(
            tf::Sequence::create(tf::ScaleTo::create(0.15f, 1.3f), tf::ScaleTo::create(0.1f, 0.95f),
                                 tf::ScaleTo::create(0.1f, 1.1f), tf::ScaleTo::create(0.1f, 1.0f)));
        m_videoCard->startSplashAni(0.5f, 1.0f);
        m_videoCard->startBreathAni(2.0f);
    } else {
        TF_LOGW("MultiplayerGameOverScene: no video reward card of kind %d", static_cast<int>(kind));
    }
    scheduleOnce(&MultiplayerGameOverScene::showBottomButtons, kButtonsDelay);
}

void MultiplayerGameOverScene::onHomeClick(tf::Ref*) {
    if (m_homePressed) return;
    m_homePressed = true;
    MultiplayerServicePlatform::getInstance()->exitRoom();
    SongManager::getInstance()->playClickEffect();
    tf::Director::getInstance()->popScene();
}

void MultiplayerGameOverScene::onReplayClick(tf::Ref*) {
    if (m_isOpponentFinished) {
        if (getChildByName(kMatchingName)) {
            TF_LOGI("MultiplayerGameOverScene: a rematch is already being matched");
        } else {
            stopAIScoring();
            MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
            service->exitRoom();
            service->resetCallbacks();
            if (BattleLoadingLayer* matching = BattleLoadingLayer::create())
                addChild(matching, kTopZ, kMatchingName);
        }
    } else if (FunctionLibrary* functions = FunctionLibrary::getInstance()) {
        functions->doAlert(getLocalString("battle_not_finish"));
    }
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("pvp_replay");
}

void MultiplayerGameOverScene::onLike(tf::Ref*, bool liked) {
    if (!m_SongRecord) return;
    m_SongRecord->setIsLiked(liked);
    SongRecordManager::getInstance()->saveIsLike(m_SongRecord->getID(), liked);
}

void MultiplayerGameOverScene::onGameMessageReceived(MultiplayerMessage* message) {
    if (!message || m_isOpponentFinished) return;
    if (message->getType() != MULTIPLAYER_TYPE_SCORE || message->getValue().empty()) return;
    int score = 0;
    if (!message->valueAsInt(score) || score < 0) {
        TF_LOGW("MultiplayerGameOverScene: score message '%s' is not a score; ignored",
                message->getValue().c_str());
        return;
    }
    if (score < m_OpponentScore) return;  // a peer's score never goes down
    m_OpponentScore = score;
    if (m_opponentScoreLabel) m_opponentScoreLabel->setString(std::to_string(score));
    if (m_MyScore + 2 < m_OpponentScore) MultiplayerServicePlatform::getInstance()->OpponentLeft();
    m_waitingForOpponent = false;
}

void MultiplayerGameOverScene::onOpponentLeft() {
    if (m_isOpponentFinished) return;
    m_isOpponentFinished = true;
    settle(BattleResultRules::isBattleWon(m_MyScore, m_OpponentScore));
}

void MultiplayerGameOverScene::onOpponentStuckChecked(float) {
    if (!m_isOpponentFinished && m_waitingForOpponent)
        MultiplayerServicePlatform::getInstance()->OpponentLeft();
}

void MultiplayerGameOverScene::onInviteClick(tf::Ref*) {
    if (!m_inviteFlag && FunctionLibrary::getInstance())
        FunctionLibrary::getInstance()->doAlert(getLocalString("battle_not_finish"));
}

void MultiplayerGameOverScene::doAniAfterInvited() {
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    GameData* data = GameData::getInstance();
    const int diamonds = GameInitManager::getInstance()->getDiamondForAds();
    data->setDiamondNum(data->getDiamondNum() + diamonds, "GET_SCENE", "DIAMOND_FOR_ADS");
    tf::LabelAtlas* label = tf::LabelAtlas::create(tf::formatString("/%d", diamonds),
                                                   "img/number/person_info_ads.png", 26, 32, '/');
    if (!label) return;
    label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    label->setPosition(m_win.width / 2, m_win.height / 2);
    addChild(label, kTopZ);
    label->runAction(tf::Sequence::create(
        tf::Spawn::create(tf::MoveBy::create(1.0f, tf::Vec2(0, 100)), tf::FadeOut::create(1.0f)),
        tf::RemoveSelf::create()));
}
