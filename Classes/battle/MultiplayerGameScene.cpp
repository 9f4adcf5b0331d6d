// The battle scene: view, countdown, the two scores, the win effect and the end of the run.
#include "battle/MultiplayerGameScene.h"

#include <cstdio>

#include "battle/AIManager.h"
#include "battle/MultiplayerGameOverScene.h"
#include "battle/MultiplayerMessage.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/GameConfig.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/RoundImageView.h"
#include "game/BlocksLayer.h"
#include "game/SongCardStyle.h"
#include "myad/FullAdsHandler.h"
#include "myad/FunctionLibrary.h"

namespace {

constexpr const char* kBoardPicture = "battle/score_bg.png";
constexpr const char* kDefaultAvatar = "battle/avatar.png";
constexpr const char* kScoreDigits = "img/number/battle_game_score.png";
constexpr int kDigitWidth = 33;
constexpr int kDigitHeight = 48;
constexpr float kAvatarSide = 103.0f;
constexpr int kCountdownZ = 101;
constexpr int kWinZ = 2;
const tf::Color3B kScoreColour(0, 180, 227);
const tf::Color3B kLeftGrey(160, 160, 160);
constexpr int kPulseTag = 0x5055;

tf::Size winSize() { return tf::Director::getInstance()->getWinSize(); }

void pulse(tf::Node* node) {
    if (!node) return;
    node->stopAllActionsByTag(kPulseTag);
    node->setScale(1.0f);
    tf::Action* action =
        tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.1f), tf::ScaleTo::create(0.1f, 1.0f));
    action->setTag(kPulseTag);
    node->runAction(action);
}

tf::LabelAtlas* scoreLabel() {
    tf::LabelAtlas* label = tf::LabelAtlas::create("0", kScoreDigits, kDigitWidth, kDigitHeight, '0');
    if (!label) return nullptr;
    label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    label->setColor(kScoreColour);
    return label;
}

void sendToOpponent(int type, const std::string& value) {
    tf::RefPtr<MultiplayerMessage> message(MultiplayerMessage::create(type, value));
    if (message) MultiplayerServicePlatform::getInstance()->sendMessage(message.get());
}

}  // namespace

MultiplayerGameScene::~MultiplayerGameScene() { FullAdsHandler::getInstance()->cleanFullCallbacks(); }

void MultiplayerGameScene::setTheAIPlayer(AIPlayer* player) { m_aiPlayer = player; }

void MultiplayerGameScene::onEnter() {
    GameData::getInstance()->setBannterAdsVisible(false);
    CSceneEx::onEnter();
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    service->resetCallbacks();
    if (!m_viewBuilt) initView();
    if (m_isBattleWithAI) return;
    service->setMessageReceivedCallback([this](MultiplayerMessage* m) { onGameMessageReceived(m); });
    service->setOpponentLeftCallback([this] { onOpponentLeft(); });
    service->setMyLeftCallback([this] { onMyLeft(); });
}

void MultiplayerGameScene::onExit() {
    MultiplayerServicePlatform::getInstance()->resetCallbacks();
    CSceneEx::onExit();
}

void MultiplayerGameScene::initView() {
    m_viewBuilt = true;
    const tf::Size win = winSize();
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    if (m_isBattleWithAI) {
        if (AIPlayer* current = AIManager::getInstance()->getCurrentAIPlayer()) {
            setTheAIPlayer(current);
            m_opponentBattleTotalTimes = current->getBattleTotalTimes();
            m_opponentBattleWinTimes = current->getBattleWinTimes();
            service->setOpponentName(current->getNickName());
            service->setOpponentAvatar(current->getAvatar());
        }
    }

    const std::string background =
        "img/game_bg_" + std::to_string(ThemeManager::getInstance()->getThemeBgIndex(0)) + ".jpg";
    if (tf::Sprite* bg = tf::Sprite::create(background)) {
        bg->setScale(GameConfig::getInstance()->getBgScale());
        bg->setPosition(win.width / 2, win.height / 2);
        addChild(bg, -1);
    }

    m_blocksLayer = BlocksLayer::create(win.width, win.height, 4, 4);
    if (m_blocksLayer) {
        m_blocksLayer->setGameMode(GAME_MODE_BATTLE);
        m_blocksLayer->setScoredCallback([this](BlocksLayer* f, int total) { onScoreIncreasing(f, total); });
        m_blocksLayer->setGameOverCallback([this](BlocksLayer* f) { onGameOver(f); });
        addChild(m_blocksLayer);
    } else {
        TF_LOGE("MultiplayerGameScene: the play field could not be made");
    }

    const struct {
        const char* file;
        float x;
    } particles[] = {{"particle/game_bg_1.plist", 0.0f}, {"particle/game_bg_2.plist", win.width}};
    for (const auto& p : particles) {
        if (tf::ParticleSystem* system = tf::ParticleSystem::create(p.file)) {
            system->setScale(2.0f);
            system->setPosition(p.x, 0.0f);
            addChild(system, -1);
        }
    }

    addScoreBoards();
    scheduleOnce([this](float) { startCountDown(nullptr); }, kCountdownFirstDelay, "battle_countdown");

    if (!m_isBattleWithAI && !service->getIsOpponentInRoom() && !m_isOpponentLeft) markOpponentLeft();
    addSongPanel();
}

void MultiplayerGameScene::addScoreBoards() {
    const tf::Size win = winSize();
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();

    tf::Sprite* mine = qor_CreateSprite(kBoardPicture);
    if (mine) {
        mine->setPosition(0.222f * win.width, 0.953f * win.height);
        addChild(mine, 1);
        const tf::Size b = mine->getContentSize();
        m_myScoreLabel = scoreLabel();
        if (m_myScoreLabel) {
            m_myScoreLabel->setPosition(0.645f * b.width, 0.5f * b.height);
            mine->addChild(m_myScoreLabel, 1);
        }
        m_myAvatar = RoundImageView::create(kDefaultAvatar, service->getPlayerAvatarUrl(),
                                            tf::Size(kAvatarSide, kAvatarSide));
        if (m_myAvatar) {
            m_myAvatar->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            m_myAvatar->setPosition(0.01f * b.width, 0.5f * b.height);
            mine->addChild(m_myAvatar);
            if (tf::Sprite* me = qor_CreateSprite("battle/me_icon.png")) {
                const tf::Size a = m_myAvatar->getContentSize();
                me->setPosition(0.76f * a.width, 0.082f * a.height);
                m_myAvatar->addChild(me);
            }
        }
    }

    tf::Sprite* theirs = qor_CreateSprite(kBoardPicture);
    if (theirs) {
        theirs->setFlippedX(true);
        theirs->setPosition(0.778f * win.width, 0.953f * win.height);
        addChild(theirs, 1);
        const tf::Size b = theirs->getContentSize();
        m_opponentScoreLabel = scoreLabel();
        if (m_opponentScoreLabel) {
            m_opponentScoreLabel->setPosition(0.355f * b.width, 0.5f * b.height);
            theirs->addChild(m_opponentScoreLabel, 1);
        }
        std::string picture = kDefaultAvatar;
        std::string address;
        if (m_isBattleWithAI) {
            if (m_aiPlayer && !m_aiPlayer->getAvatar().empty()) picture = m_aiPlayer->getAvatar();
        } else {
            address = service->getOpponentAvatar();
        }
        m_opponentAvatar = RoundImageView::create(picture, address, tf::Size(kAvatarSide, kAvatarSide));
        if (!m_opponentAvatar && picture != kDefaultAvatar)
            m_opponentAvatar =
                RoundImageView::create(kDefaultAvatar, address, tf::Size(kAvatarSide, kAvatarSide));
        if (m_opponentAvatar) {
            m_opponentAvatar->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
            m_opponentAvatar->setPosition(0.99f * b.width, 0.5f * b.height);
            theirs->addChild(m_opponentAvatar);
        }
    }
}

void MultiplayerGameScene::addSongPanel() {
    SongRecordModel* record =
        SongRecordManager::getInstance()->getRecord(SongManager::getInstance()->getCurSongID());
    if (!record) return;
    const tf::Size win = winSize();
    float rowHeight = GameData::getInstance()->getBlockUnitHeight();
    if (rowHeight <= 0.0f && m_blocksLayer) rowHeight = m_blocksLayer->getUnitHeight();
    m_songPanel = tf::Node::create();
    m_songPanel->setContentSize(tf::Size(win.width, rowHeight));
    m_songPanel->setAnchorPoint(tf::Vec2(0.0f, 0.0f));
    m_songPanel->setPosition(0.0f, 0.0f);
    addChild(m_songPanel, 1);
    const tf::Size p = m_songPanel->getContentSize();
    if (tf::Scale9Sprite* bg =
            tf::Scale9Sprite::createWithSpriteFrameName("song_info/bg.png", tf::Rect(100, 100, 100, 60))) {
        bg->setContentSize(p);
        bg->setPosition(p.width / 2, p.height / 2);
        m_songPanel->addChild(bg, -1);
    }
    // The words keep the playing scene's song-card colour, readable on that panel; in a right-to-left
    // language the rows are read from the right.
    const bool rtl =
        MultiLanguageManager::isRightToLeft(MultiLanguageManager::getInstance()->getCurLanguageType());
    const song_card::Spot words = song_card::leadingSpot(0.131f, p.width, rtl);
    const tf::Color3B colour(song_card::kTitle.r, song_card::kTitle.g, song_card::kTitle.b);
    const struct {
        const char* icon;
        float y;
    } rows[] = {{"song_info/song_icon.png", 0.6625f}, {"song_info/diamond_icon.png", 0.42f}};
    for (const auto& row : rows) {
        if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName(row.icon)) {
            icon->setPosition(song_card::centredX(0.064f, p.width, rtl), row.y * p.height);
            m_songPanel->addChild(icon);
        }
    }
    tf::Node* title = tf::Label::createWithTTF(record->getTitle(),
                                               MultiLanguageManager::getInstance()->getLanguageFont(), 45);
    tf::Node* prize = MultiLangLabelTTF::create("song_info_win_diamond", 45, colour);
    for (auto [label, y] : {std::pair<tf::Node*, float>{title, 0.6625f}, {prize, 0.42f}}) {
        if (!label) continue;
        label->setColor(colour);
        label->setAnchorPoint(tf::Vec2(words.anchorX, 0.5f));
        label->setPosition(words.x, y * p.height);
        m_songPanel->addChild(label);
    }
}

void MultiplayerGameScene::startCountDown(tf::Node*) {
    const tf::Size win = winSize();
    if (m_countdownStep < kCountdownSteps) {
        char frame[48];
        std::snprintf(frame, sizeof frame, "battle_game/count_down_%d.png", m_countdownStep);
        if (!m_countdown) {
            m_countdown = tf::Sprite::createWithSpriteFrameName(frame);
            if (m_countdown) {
                m_countdown->setPosition(win.width / 2, win.height / 2);
                addChild(m_countdown, kCountdownZ);
            } else {
                TF_LOGW("MultiplayerGameScene: no countdown picture %s", frame);
            }
        } else {
            m_countdown->setSpriteFrame(frame);
        }
        pulse(m_countdown);
        ++m_countdownStep;
        scheduleOnce([this](float) { startCountDown(nullptr); }, kCountdownStepSeconds, "battle_countdown");
        return;
    }
    if (m_countdown) {
        m_countdown->removeFromParent();
        m_countdown = nullptr;
    }
    if (m_blocksLayer) m_blocksLayer->startGame();
    if (m_isBattleWithAI && m_aiPlayer) {
        GameData* data = GameData::getInstance();
        m_aiModel = AIScoreModel(m_aiPlayer->getDestScore());
        m_aiModel.start(data->getBlockUnitHeight(), data->getBlockMoveSpeed());
        schedule(&MultiplayerGameScene::onAIScoreIncreasing);
    }
    if (m_songPanel) {
        m_songPanel->runAction(tf::Sequence::create(tf::FadeOut::create(0.1f), tf::RemoveSelf::create()));
        m_songPanel = nullptr;
    }
}

void MultiplayerGameScene::onAIScoreIncreasing(float dt) {
    GameData* data = GameData::getInstance();
    BlocksLayer* field = m_blocksLayer;
    const bool stepped = m_aiModel.update(
        dt, data->getBlockUnitHeight(), data->getBlockMoveSpeed(),
        [field] {
            AINextRow next;
            if (BlockRow* row = field ? field->getNextBlockForPlay(false) : nullptr) {
                next.present = true;
                next.height = row->getContentSize().height;
                next.tiles = row->getBlocksCount();
            }
            return next;
        },
        *tf::Random::getInstance());
    if (stepped) setOpponentScore(m_aiModel.getScore());
    if (m_aiModel.isRunning()) return;
    if (m_aiModel.isFinished() && !m_isOpponentLeft) markOpponentLeft();
    unschedule(&MultiplayerGameScene::onAIScoreIncreasing);
}

void MultiplayerGameScene::setOpponentScore(int score) {
    m_opponentScore = score;
    if (m_opponentScoreLabel) m_opponentScoreLabel->setString(std::to_string(score));
}

void MultiplayerGameScene::markOpponentLeft() {
    m_isOpponentLeft = true;
    if (m_opponentAvatar) m_opponentAvatar->setColor(kLeftGrey);
    if (m_opponentScoreLabel) m_opponentScoreLabel->setColor(kLeftGrey);
}

void MultiplayerGameScene::onScoreIncreasing(tf::Ref*, int total) {
    m_myScore = total;
    if (m_myScoreLabel) {
        m_myScoreLabel->setString(std::to_string(total));
        pulse(m_myScoreLabel);
    }
    if (!m_isBattleWithAI) {
        sendToOpponent(MULTIPLAYER_TYPE_SCORE, std::to_string(total));
        if (m_opponentStarted) {
            if (!m_myBattleInfoSent) {
                m_myBattleInfoSent = true;
                sendMyBattleInfo();
            }
        } else if (m_blocksLayer && m_blocksLayer->getCurPlayedBlockRowIndex() % 3 == 0) {
            checkOpponentStarted();
        }
    }
    if (m_isOpponentLeft && m_myScore > m_opponentScore) showWinEffect();
}

void MultiplayerGameScene::showWinEffect() {
    if (m_winEffectShown) return;
    m_winEffectShown = true;
    MultiplayerServicePlatform::getInstance()->exitRoom();
    const tf::Size win = winSize();
    const tf::Vec2 at(0.5f * win.width, 0.69f * win.height);
    if (tf::ParticleSystem* fireworks = tf::ParticleSystem::create("img/battle/penghua.plist")) {
        fireworks->setScale(2.0f);
        fireworks->setPosition(at);
        addChild(fireworks, kWinZ);
    }
    MySprite* area =
        MySprite::createEmpty(tf::Size(600, 400), [this](tf::Ref* sender) { onClickEndGame(sender); });
    if (!area) return;
    area->setPosition(at);
    addChild(area, kWinZ, kWinAreaName);
    if (tf::Sprite* logo = qor_CreateSprite("img/battle/battle_img_winlogo.png")) {
        logo->setPosition(300, 200);
        area->addChild(logo);
    }
    if (tf::Sprite* strip = qor_CreateSprite("img/battle/battle_img_txtbg.png")) {
        const tf::Size s = strip->getContentSize();
        if (s.width > 0 && s.height > 0) {
            strip->setScaleX(655.0f / s.width);
            strip->setScaleY(56.0f / s.height);
        }
        strip->setPosition(300, 0);
        area->addChild(strip);
    }
    if (MultiLangLabelTTF* tips = MultiLangLabelTTF::create("battle_over_tips", 38, tf::Color3B::WHITE)) {
        tips->setPosition(300, 0);
        area->addChild(tips, 1);
    }
    area->runAction(tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.3f), tf::ScaleTo::create(0.3f, 1.0f),
                                         tf::DelayTime::create(kWinAreaSeconds),
                                         tf::CallFunc::create([this] { addExitBtn(); }),
                                         tf::RemoveSelf::create()));
}

void MultiplayerGameScene::addExitBtn() {
    if (m_exitBtn) return;
    m_exitBtn = MySprite::createWithSpriteFrameName(
        "back.png", [this](tf::Ref* sender) { onClickEndGame(sender); }, CLICK_EFFECT_SCALE);
    if (!m_exitBtn) return;
    m_exitBtn->setIsOnlyOnceClick(true);
    m_exitBtn->setPosition(70, 0.858f * winSize().height);
    m_exitBtn->setTouchAreaSizeScale(2.0f);
    addChild(m_exitBtn, kWinZ);
}

void MultiplayerGameScene::onClickEndGame(tf::Ref*) {
    if (m_blocksLayer && !m_blocksLayer->getIsGameOver()) m_blocksLayer->skipToOver();
}

void MultiplayerGameScene::onGameOver(tf::Ref*) {
    if (m_handedOver) return;
    m_handedOver = true;
    if (tf::Node* area = getChildByName(kWinAreaName)) area->stopAllActions();
    if (!m_isBattleWithAI) {
        checkOpponentStarted();
        sendMyBattleInfo();
        sendToOpponent(MULTIPLAYER_TYPE_FINISHED, "");
    }
    unschedule(&MultiplayerGameScene::onAIScoreIncreasing);
    m_aiModel.stop();
    tf::RefPtr<MultiplayerGameScene> self(this);
    GameData::getInstance()->showInterstitialAd([self] { self->gameOver(); });
}

void MultiplayerGameScene::gameOver() {
    tf::Director* director = tf::Director::getInstance();
    MultiplayerGameOverScene* result = MultiplayerGameOverScene::create(m_isOpponentLeft);
    if (!result) {
        // Without its result the battle still ends: back to the scene below.
        TF_LOGE("MultiplayerGameScene: the battle result could not be made (%d against %d)", m_myScore,
                m_opponentScore);
        director->popScene();
        return;
    }
    result->setSongRecord(
        SongRecordManager::getInstance()->getRecord(SongManager::getInstance()->getCurSongID()));
    result->setMyScore(m_myScore);
    result->setOpponentScore(m_opponentScore);
    result->setRewardGold(0);
    result->setRewardDiamond(0);
    result->setOpponentBattleTotalTimes(m_opponentBattleTotalTimes);
    result->setOpponentBattleWinTimes(m_opponentBattleWinTimes);
    result->setIsBattleWithAI(m_isBattleWithAI);
    result->setTheAIPlayer(m_aiPlayer.get());
    director->popScene();
    director->pushScene(result);
}

void MultiplayerGameScene::onGameMessageReceived(MultiplayerMessage* message) {
    if (!message || message->getValue().empty()) return;
    int value = 0;
    if (!message->valueAsInt(value) || value < 0) {
        TF_LOGW("MultiplayerGameScene: message %d with a bad value \"%s\" skipped", message->getType(),
                message->getValue().c_str());
        return;
    }
    switch (message->getType()) {
        case MULTIPLAYER_TYPE_SCORE:
            if (m_isOpponentLeft) return;
            m_opponentStarted = true;
            // A score never goes down: a late or repeated message keeps the higher one.
            if (value >= m_opponentScore) setOpponentScore(value);
            return;
        case MULTIPLAYER_TYPE_BATTLE_TOTAL:
            m_opponentBattleTotalTimes = value;
            if (m_opponentBattleWinTimes > value) m_opponentBattleWinTimes = value;
            return;
        case MULTIPLAYER_TYPE_BATTLE_WINS:
            m_opponentBattleWinTimes =
                value <= m_opponentBattleTotalTimes ? value : m_opponentBattleTotalTimes;
            return;
        default:
            return;
    }
}

void MultiplayerGameScene::onOpponentLeft() {
    if (!m_isOpponentLeft) markOpponentLeft();
}

void MultiplayerGameScene::onMyLeft() {
    if (FunctionLibrary* functions = FunctionLibrary::getInstance())
        functions->doAlert(getLocalString("network_error"));
}

void MultiplayerGameScene::checkOpponentStarted() {
    if (m_opponentStarted) return;
    sendToOpponent(MULTIPLAYER_TYPE_SONG,
                   std::to_string(SongManager::getInstance()->getCurBattleSongIndex()));
}

void MultiplayerGameScene::sendMyBattleInfo() {
    GameData* data = GameData::getInstance();
    sendToOpponent(MULTIPLAYER_TYPE_BATTLE_TOTAL, std::to_string(data->getBattleTotalTimes()));
    sendToOpponent(MULTIPLAYER_TYPE_BATTLE_WINS, std::to_string(data->getBattleWinTimes()));
}
