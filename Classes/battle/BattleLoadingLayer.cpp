// The matching overlay.
#include "battle/BattleLoadingLayer.h"

#include <vector>

#include "battle/AIManager.h"
#include "battle/BattleCardRules.h"
#include "battle/MultiplayerGameScene.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/RoundImageView.h"
#include "myad/FunctionLibrary.h"

namespace {

const char* const kCancelDisabled = "img/battle/loading_cancel_disable.png";
const char* const kCancelEnabled = "img/battle/loading_cancel.png";
constexpr float kServiceDelay = 0.5f;
const char* const kRingPicture = "battle_ready/finding_bg.png";
constexpr float kAvatarSide = 171.0f;

tf::Label* nameLabel(const std::string& text) {
    tf::Label* label =
        tf::Label::createWithTTF(text, MultiLanguageManager::getInstance()->getLanguageFont(), 30);
    if (label) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setAlignment(tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
    }
    return label;
}

}  // namespace

bool matchingTickActs(float& countdown, float dt) {
    if (countdown > 0.0f) {
        countdown -= dt;
        return false;
    }
    return true;
}

BattleLoadingLayer::~BattleLoadingLayer() = default;

bool BattleLoadingLayer::init() { return tf::Layer::init(); }

void BattleLoadingLayer::onEnter() {
    tf::Layer::onEnter();
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [](tf::Touch*, tf::Event*) { return true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    service->resetCallbacks();
    service->setIsAvatarDownloadShow(true);
    if (getChildrenCount() == 0) buildView();
    m_countdown = kCountdownSeconds;
    schedule(&BattleLoadingLayer::startBattleWithAI, kTickSeconds);
}

void BattleLoadingLayer::onExit() {
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    service->setIsAvatarDownloadShow(false);
    stopTimers();
    service->resetCallbacks();
    if (m_listener) {
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        m_listener = nullptr;
    }
    tf::Layer::onExit();
}

void BattleLoadingLayer::stopTimers() {
    unschedule(&BattleLoadingLayer::startBattleWithAI);
    unschedule(&BattleLoadingLayer::onAIBattleStarted);
    unschedule(&BattleLoadingLayer::onDelayBattleStart);
}

void BattleLoadingLayer::buildView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    addChild(tf::LayerColor::create(tf::Color4B(0, 0, 0, 220)), -1);
    auto place = [this](tf::Node* node, float x, float y, int z = 0) {
        if (!node) return;
        node->setPosition(x, y);
        addChild(node, z);
    };
    const tf::Vec2 opponentAt(win.width * 0.5f, win.height * 0.408f);
    place(qor_CreateSprite("img/battle/ready/vs.png"), win.width * 0.5f, win.height * 0.544f);
    tf::Sprite* myFrame = qor_CreateSprite("img/battle/ready/my_avatar_bg.png");
    place(myFrame, win.width * 0.5f, win.height * 0.694f);
    if (RoundImageView* avatar = RoundImageView::create(
            "battle_ready/avatar.png", service->getPlayerAvatarUrl(), tf::Size(kAvatarSide, kAvatarSide))) {
        if (myFrame) {
            qor_ToNodeCenter(avatar, myFrame);
            myFrame->addChild(avatar);
        } else {
            place(avatar, win.width * 0.5f, win.height * 0.694f);
        }
    }
    place(qor_CreateSprite("battle_ready/me.png"), win.width * 0.558f, win.height * 0.632f);
    m_playerName = nameLabel(service->getPlayerName());
    place(m_playerName, win.width * 0.5f, win.height * 0.611f);
    m_opponentFrame = qor_CreateSprite("img/battle/ready/opponent_avatar_bg.png");
    place(m_opponentFrame, opponentAt.x, opponentAt.y, 1);
    m_findingBg = tf::Sprite::createWithSpriteFrameName("battle_ready/avatar_finding_bg.png");
    place(m_findingBg, opponentAt.x, opponentAt.y, 1);
    if (m_findingBg) {
        if (tf::Sprite* icon =
                tf::Sprite::createWithSpriteFrameName("battle_ready/avatar_finding_icon.png")) {
            const tf::Size s = m_findingBg->getContentSize();
            const float orbit[8][2] = {{0.4f, 0.5f}, {0.42f, 0.58f}, {0.5f, 0.6f}, {0.58f, 0.58f},
                                       {0.6f, 0.5f}, {0.58f, 0.42f}, {0.5f, 0.4f}, {0.42f, 0.42f}};
            icon->setPosition(s.width * 0.4f, s.height * 0.5f);
            std::vector<tf::FiniteTimeAction*> moves;
            for (const auto& p : orbit)
                moves.push_back(tf::MoveTo::create(0.3f, tf::Vec2(s.width * p[0], s.height * p[1])));
            icon->runAction(tf::RepeatForever::create(tf::Sequence::create(moves)));
            m_findingBg->addChild(icon);
        }
    }
    m_status = nameLabel("");
    place(m_status, win.width * 0.5f, win.height * 0.325f);
    m_cancel = MySprite::create(
        kCancelDisabled, [this](tf::Ref* sender) { onCancelClicked(sender); }, CLICK_EFFECT_TINT);
    if (m_cancel) {
        place(m_cancel, win.width * 0.9f, win.height * 0.95f);
        m_cancel->setVisible(false);
        m_cancel->setEnabled(false);
    }
    onRingAniStartCallback(nullptr);
    if (m_opponentFrame) {
        m_opponentFrame->runAction(tf::Sequence::create(
            tf::DelayTime::create(1.0f), tf::CallFunc::create([this] { onRingAniStartCallback(nullptr); })));
    }
}

void BattleLoadingLayer::onRingAniStartCallback(tf::Node* sender) {
    if (sender) sender->removeFromParent();
    if (m_found) return;
    tf::Sprite* ring = qor_CreateSprite(kRingPicture);
    if (!ring) return;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    ring->setPosition(win.width * 0.5f, win.height * 0.408f);
    addChild(ring);
    ring->runAction(tf::Sequence::create(
        tf::Spawn::create(tf::ScaleTo::create(2.0f, 1.517f), tf::FadeOut::create(2.0f)),
        tf::CallFuncN::create([this](tf::Node* node) { onRingAniStartCallback(node); })));
}

void BattleLoadingLayer::startBattleWithAI(float dt) {
    if (!matchingTickActs(m_countdown, dt)) return;
    unschedule(&BattleLoadingLayer::startBattleWithAI);
    if (m_chosen) return;
    m_chosen = true;
    m_found = true;
    MultiplayerServicePlatform::getInstance()->resetCallbacks();
    if (!AIManager::getInstance()->nextAIPlayer()) {
        TF_LOGW("BattleLoadingLayer: no computer opponent to be had; the battle cannot start");
        if (FunctionLibrary* functions = FunctionLibrary::getInstance())
            functions->doAlert(getLocalString("battle_start_fail"));
        runAction(tf::Sequence::create(tf::DelayTime::create(0.5f), tf::RemoveSelf::create()));
        return;
    }
    showOpponent();
    scheduleOnce(&BattleLoadingLayer::onAIBattleStarted, kOpponentShownSeconds);
}

void BattleLoadingLayer::showOpponent() {
    AIPlayer* opponent = AIManager::getInstance()->getCurrentAIPlayer();
    showOpponentCard(opponent->getNickName(), opponent->getAvatar(), "");
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    service->setOpponentName(opponent->getNickName());
    service->setOpponentAvatar(opponent->getAvatar());
    if (m_cancel) m_cancel->setEnabled(false);
}

void BattleLoadingLayer::showOpponentCard(const std::string& name, const std::string& picture,
                                          const std::string& address) {
    if (m_status) m_status->setString(name);
    if (m_opponentAvatar) m_opponentAvatar->removeFromParent();
    m_opponentAvatar = nullptr;
    if (RoundImageView* avatar =
            RoundImageView::create(picture, address, tf::Size(kAvatarSide, kAvatarSide))) {
        const tf::Size win = tf::Director::getInstance()->getWinSize();
        avatar->setPosition(win.width * 0.5f, win.height * 0.408f);
        addChild(avatar, 1);
        m_opponentAvatar = avatar;
    }
    if (m_findingBg) m_findingBg->setVisible(false);
    if (m_cancel) m_cancel->setTexture(kCancelDisabled);
}

void BattleLoadingLayer::onAIBattleStarted(float) {
    const int place =
        static_cast<int>(static_cast<unsigned>(tf::Random::getInstance()->nextInt()) % kSongPlaces);
    SongManager::getInstance()->setCurBattleSongIndex(place);
    openBattle(place, true);
}

void BattleLoadingLayer::openBattle(int place, bool withAI) {
    tf::RefPtr<BattleLoadingLayer> keep(this);  // removing the overlay below must not free it mid-call
    SongManager::getInstance()->loadSongByIndex(place);
    tf::Director* director = tf::Director::getInstance();
    tf::Scene* running = director->getRunningScene();
    if (running && running->getName() == "battleOver")
        director->popScene();
    else
        removeFromParent();
    TF_LOGI("BattleLoadingLayer: battle on song place %d against %s", place,
            MultiplayerServicePlatform::getInstance()->getOpponentName().c_str());
    MultiplayerGameScene* battle = MultiplayerGameScene::create();
    if (!battle) {
        TF_LOGE("BattleLoadingLayer: the battle scene could not be made");
        return;
    }
    battle->setIsBattleWithAI(withAI);
    director->pushScene(battle);
}

void BattleLoadingLayer::onCancelClicked(tf::Ref*) {
    if (m_found) return;
    stopTimers();
    MultiplayerServicePlatform::getInstance()->resetCallbacks();
    MultiplayerServicePlatform::getInstance()->exitRoom();
    removeFromParent();
}

void BattleLoadingLayer::onGameServiceConnected(bool connected) {
    MultiplayerServicePlatform::getInstance()->setServiceConnectedCallback(nullptr);
    unschedule(&BattleLoadingLayer::startBattleWithAI);
    if (connected) {
        scheduleOnce(&BattleLoadingLayer::onBattleDelayStart, kServiceDelay);
        m_countdown = kCountdownSeconds;
        MultiplayerServicePlatform::getInstance()->syncBattleLeaderboard(kBattleLeaderboardId);
        return;
    }
    m_countdown = 0.0f;
    scheduleOnce(&BattleLoadingLayer::startBattleWithAI, kServiceDelay);
}

void BattleLoadingLayer::onBattleDelayStart(float) {
    MultiplayerServicePlatform::getInstance()->startBattle();
}

void BattleLoadingLayer::onRoomCreationFinished(bool success) {
    if (m_chosen) return;
    if (success) {
        m_countdown = kCountdownSeconds;
        scheduleOnce(&BattleLoadingLayer::onDelayRoomCreationSuccess, kServiceDelay);
        return;
    }
    if (FunctionLibrary* functions = FunctionLibrary::getInstance())
        functions->doAlert(getLocalString("battle_start_fail"));
    scheduleOnce(&BattleLoadingLayer::onDelayRoomCreationFailed, kServiceDelay);
}

void BattleLoadingLayer::onDelayRoomCreationSuccess(float) {
    if (!m_cancel) return;
    m_cancel->setVisible(true);
    m_cancel->setEnabled(true);
    m_cancel->setTexture(kCancelEnabled);
}

void BattleLoadingLayer::onDelayRoomCreationFailed(float) { removeFromParent(); }

void BattleLoadingLayer::onOpponentJoined(const std::string&, const std::string&) {
    if (m_chosen || m_found) return;
    m_found = true;
    m_countdown = kCountdownSeconds;
    if (m_cancel) m_cancel->setEnabled(false);
    scheduleOnce(&BattleLoadingLayer::onDelayOpponentJoined, kServiceDelay);
}

void BattleLoadingLayer::onDelayOpponentJoined(float) {
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    showOpponentCard(service->getOpponentName(), "", service->getOpponentAvatar());
}

void BattleLoadingLayer::onOpponentLeft() {
    if (!m_found || m_chosen) return;
    m_found = false;
    m_countdown = kCountdownSeconds;
    if (m_cancel) m_cancel->setEnabled(true);
    scheduleOnce(&BattleLoadingLayer::onDelayOpponentLeft, kServiceDelay);
}

void BattleLoadingLayer::onDelayOpponentLeft(float) {
    if (m_status) m_status->setString("");
    if (m_findingBg) m_findingBg->setVisible(true);
    if (m_opponentAvatar) m_opponentAvatar->removeFromParent();
    m_opponentAvatar = nullptr;
    if (m_cancel) m_cancel->setTexture(kCancelEnabled);
}

void BattleLoadingLayer::onBattleStart(int songNumber) {
    if (m_chosen) return;
    m_chosen = true;
    const int count = SongManager::getInstance()->getSongCount();
    int place = count > 0 ? songNumber % count : 0;
    if (place < 0) place += count;
    SongManager::getInstance()->setCurBattleSongIndex(place);
    scheduleOnce(&BattleLoadingLayer::onDelayBattleStart, kServiceDelay);
}

void BattleLoadingLayer::onDelayBattleStart(float) {
    openBattle(SongManager::getInstance()->getCurBattleSongIndex(), false);
}

void BattleLoadingLayer::onGameMessageReceived(MultiplayerMessage*) {}

void BattleLoadingLayer::exit() { stopTimers(); }

void BattleLoadingLayer::onStartLoadingAni(float) {
    if (m_loadingSpinner) m_loadingSpinner->setRotation(m_loadingSpinner->getRotation() - 45.0f);
}
