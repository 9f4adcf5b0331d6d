// The battle page of the home scene.
#include "battle/ChallengeLayer.h"

#include "battle/BattleCardRules.h"
#include "battle/BattleItem.h"
#include "battle/BattleLoadingLayer.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "myad/FunctionLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"

void setChildrenOpacity(tf::Node* node, uint8_t opacity) {
    if (!node) return;
    for (tf::Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        setChildrenOpacity(child, opacity);
    }
}

namespace {

void track(const char* event) {
    if (ThinkingAnalyticsLibrary* analytics = ThinkingAnalyticsLibrary::getInstance())
        analytics->trackEventByName(event);
}

}  // namespace

bool ChallengeLayer::init() {
    if (!tf::Layer::init()) return false;
    m_item = BattleItem::create();
    if (m_item) {
        m_item->setBattleStartCallback([this](tf::Ref* sender) { onBattleStart(sender); });
        addChild(m_item);
    }
    return true;
}

void ChallengeLayer::updateView() {
    if (m_item) m_item->updateView();
    track("pvp_pageenter");
}

void ChallengeLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}

void ChallengeLayer::onBattleStart(tf::Ref*) {
    FunctionLibrary* functions = FunctionLibrary::getInstance();
    if (!functions || !functions->isNetworkConnected()) {
        alertNetError();
        return;
    }
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (BattleLoadingLayer* overlay = BattleLoadingLayer::create())
        scene->addChild(overlay, 101, kMatchingName);
    track("pvp_battleclick");
}

void ChallengeLayer::alertNetError() {
    if (getChildByName(kNetErrorName)) return;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const tf::Size size(624, 146);
    tf::Scale9Sprite* toast =
        tf::Scale9Sprite::create("img/net/pvp_img_neterror.png", tf::Rect(22, 22, 2, 2));
    if (!toast) {
        TF_LOGW("ChallengeLayer: no network-error picture");
        return;
    }
    toast->setContentSize(size);
    toast->setPosition(win.width * 0.5f, size.height * 0.5f + 150);
    toast->setOpacity(204);
    toast->setName(kNetErrorName);
    addChild(toast, 99);
    if (tf::Sprite* icon = qor_CreateSprite("img/net/pvp_ico_neterror.png")) {
        icon->setPosition(icon->getContentSize().width * 0.5f + 72, size.height * 0.5f);
        toast->addChild(icon);
    }
    struct Line {
        const char* key;
        float fontSize;
        float y;
        float width;
    };
    const Line lines[] = {{"pvp_toast_title", 42, 100, 360}, {"pvp_toast_content", 28, 50, 410}};
    for (const Line& line : lines) {
        if (MultiLangLabelTTF* label =
                MultiLangLabelTTF::create(line.key, line.fontSize, tf::Size(line.width, 60),
                                          tf::TextHAlignment::LEFT, tf::TextVAlignment::CENTER)) {
            label->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            label->setPosition(233, line.y);
            toast->addChild(label);
        }
    }
    toast->runAction(tf::Sequence::create(tf::MoveBy::create(0.3f, tf::Vec2(0, 100)),
                                          tf::DelayTime::create(3.0f), tf::RemoveSelf::create()));
}

void ChallengeLayer::onGameServiceConnected(bool connected) {
    MultiplayerServicePlatform::getInstance()->setServiceConnectedCallback(nullptr);
    if (connected) {
        scheduleOnce(&ChallengeLayer::onDelayGameServiceConnected, 0.5f);
        return;
    }
    if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene()) {
        if (tf::Node* progress = scene->getChildByName("dialog_progress")) progress->removeFromParent();
    }
    if (FunctionLibrary* functions = FunctionLibrary::getInstance())
        functions->doAlert("Game Service not available!");
}

void ChallengeLayer::onDelayGameServiceConnected(float) {
    if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene()) {
        if (tf::Node* progress = scene->getChildByName("dialog_progress")) progress->removeFromParent();
    }
    onBattleStart(this);
}

void ChallengeLayer::onBattleLeaderboardSynced(const std::string&, int, int syncedPoints) {
    if (syncedPoints <= 0) return;
    GameData* data = GameData::getInstance();
    const int points = pointsAfterLeaderboardSync(data->getBattlePointsSec(), syncedPoints);
    if (points != data->getBattlePointsSec()) data->setBattlePointsSec(points);
    scheduleOnce(&ChallengeLayer::onDelayLeaderboardSynced, 0.5f);
}

void ChallengeLayer::onDelayLeaderboardSynced(float) { updateView(); }
