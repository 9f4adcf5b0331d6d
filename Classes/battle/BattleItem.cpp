// The battle card's view and its refresh.
#include "battle/BattleItem.h"

#include <cstdio>

#include "battle/BattleCardRules.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/ProgressTouchDialog.h"
#include "frame/QorUtils.h"
#include "frame/SlashOnNode.h"
#include "myad/FunctionLibrary.h"
#include "myad/GameCenterPlatform.h"

namespace {

constexpr float kTallScreenShift = 70.0f;
const char* const kStartPicture = "img/battle/btn_start_bg.png";

tf::Label* valueLabel() {
    tf::Label* label =
        tf::Label::createWithTTF("0", MultiLanguageManager::getInstance()->getLanguageFont(), 42);
    if (label) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setAlignment(tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
    }
    return label;
}

}  // namespace

BattleItem::BattleItem() {
    tf::NotificationCenter::getInstance()->addObserver(this, &BattleItem::onRankDialogRemoved,
                                                       kRankDialogName);
}

BattleItem::~BattleItem() {
    unscheduleAllCallbacks();
    tf::NotificationCenter::getInstance()->removeObserver(this, kRankDialogName);
}

bool BattleItem::init() {
    if (!tf::Layer::init()) return false;
    buildView();
    return true;
}

void BattleItem::buildView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    setContentSize(win);
    FunctionLibrary* functions = FunctionLibrary::getInstance();
    const float t = functions && functions->isDeviceIPhoneX() ? kTallScreenShift : 0.0f;

    if (MultiLangLabelTTF* title = MultiLangLabelTTF::create("home_battle_title", 54, tf::Color3B::WHITE)) {
        title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        title->setPosition(win.width * 0.5f, win.height * 0.89f - t);
        addChild(title);
    }
    buildCup(t);

    m_rankLabel = tf::LabelAtlas::create("0", "img/number/battle_item_rank.png", 52, 78, '0');
    if (m_rankLabel) {
        m_rankLabel->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_rankLabel->setPosition(win.width * 0.5f, win.height * 0.5f);
        addChild(m_rankLabel);
    }
    m_rankCaption = MultiLangLabelTTF::create("home_battle_rank", 36, tf::Color3B::WHITE);
    if (m_rankCaption) {
        m_rankCaption->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_rankCaption->setPosition(win.width * 0.5f, win.height * 0.44f);
        addChild(m_rankCaption);
    }
    m_rankArrow = tf::Sprite::createWithSpriteFrameName("battle/rank_change.png");
    if (m_rankArrow && m_rankLabel) {
        m_rankArrow->setVisible(false);
        m_rankLabel->addChild(m_rankArrow);
    }
    buildRecordStrip();

    m_rankButton = MySprite::create(
        "img/battle/rank_icon.png", [this](tf::Ref* sender) { onRankClicked(sender); }, CLICK_EFFECT_SCALE);
    if (m_rankButton) {
        m_rankButton->setPosition(m_rankButton->getContentSize().width * 0.5f + 20, win.height * 0.9f - t);
        m_rankButton->setTouchAreaSizeScale(1.3f);
        addChild(m_rankButton);
    }
    m_startButton = MySprite::create(
        kStartPicture, [this](tf::Ref* sender) { onStartClicked(sender); }, CLICK_EFFECT_SCALE);
    if (m_startButton) {
        m_startButton->setPosition(win.width * 0.5f, win.height * 0.2f);
        addChild(m_startButton);
        if (MultiLangLabelTTF* start =
                MultiLangLabelTTF::create("home_battle_start", 45, tf::Color3B(254, 139, 46))) {
            start->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            qor_ToNodeCenter(start, m_startButton);
            m_startButton->addChild(start, 1);
        }
    }
    updateView();
    if (m_startButton)
        createSlashOnNode(m_startButton, kStartPicture, "img/battle/start_slash.png", 0.9f, 0.01f, true, 2.0f,
                          0.01f);
}

void BattleItem::buildCup(float t) {
    const tf::Size win = getContentSize();
    const tf::Vec2 at(win.width * 0.5f, win.height * 0.7f - t);
    if (tf::Sprite* glow = qor_CreateSprite("img/battle/challenge_cup_bg.png")) {
        glow->setPosition(at);
        glow->runAction(tf::RepeatForever::create(tf::RotateBy::create(3.0f, 180.0f)));
        addChild(glow);
    }
    tf::Sprite* cup = qor_CreateSprite("img/battle/challenge_cup.png");
    if (!cup) return;
    cup->setPosition(at);
    addChild(cup);
    tf::Sprite* first = qor_CreateSprite("img/battle/battle_Light0.png");
    m_secondLight = qor_CreateSprite("img/battle/battle_Light0.png");
    tf::Sprite* still = qor_CreateSprite("img/battle/battle_Light1.png");
    if (first) {
        first->setPosition(73, 300);
        first->setOpacity(0);
        cup->addChild(first);
        twinkle(first);
    }
    if (m_secondLight) {
        m_secondLight->setPosition(317, 96);
        m_secondLight->setOpacity(0);
        cup->addChild(m_secondLight);
        scheduleOnce(&BattleItem::onDelayStarAni, 1.0f);
    }
    if (still) {
        still->setPosition(120, 270);
        cup->addChild(still);
    }
}

void BattleItem::buildRecordStrip() {
    const tf::Size win = getContentSize();
    tf::Sprite* strip = qor_CreateSprite("img/battle/record_bg.png");
    if (!strip) return;
    strip->setPosition(win.width * 0.5f, win.height * 0.358f);
    addChild(strip);
    const float b = strip->getContentSize().width;
    struct Column {
        const char* key;
        tf::Color3B colour;
        float x;
        tf::Label** value;
    };
    const Column columns[] = {
        {"home_battle_wins", tf::Color3B(169, 255, 47), 0.166f, &m_winsLabel},
        {"home_battle_points", tf::Color3B(255, 247, 22), 0.5f, &m_pointsLabel},
        {"home_battle_win_rate", tf::Color3B(97, 250, 252), 0.833f, &m_winRateLabel},
    };
    for (const Column& column : columns) {
        if (MultiLangLabelTTF* caption = MultiLangLabelTTF::create(column.key, 30, column.colour)) {
            caption->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            caption->setPosition(column.x * b, 92);
            strip->addChild(caption);
        }
        *column.value = valueLabel();
        if (*column.value) {
            (*column.value)->setPosition(column.x * b, 38);
            strip->addChild(*column.value);
        }
    }
}

void BattleItem::twinkle(tf::Sprite* light) {
    light->runAction(tf::RepeatForever::create(
        tf::Sequence::create(tf::Spawn::create(tf::FadeIn::create(0.6f), tf::ScaleTo::create(0.6f, 1.0f)),
                             tf::DelayTime::create(0.5f),
                             tf::Spawn::create(tf::FadeOut::create(0.9f), tf::ScaleTo::create(0.9f, 0.2f)),
                             tf::DelayTime::create(1.0f))));
}

void BattleItem::onDelayStarAni(float) {
    if (m_secondLight) twinkle(m_secondLight);
}

void BattleItem::updateView() {
    GameData* data = GameData::getInstance();
    GameCenterPlatform* services = GameCenterPlatform::getInstance();
    const std::string reported = services ? services->getRank(kBattleLeaderboardId) : std::string();
    const RankView view = rankViewFor(reported, data->getBattleRank());
    if (view.store) data->setBattleRank(view.rank, view.remember);
    if (m_rankLabel) m_rankLabel->setString(view.text);
    if (m_rankArrow && m_rankLabel) {
        m_rankArrow->setVisible(view.arrow != RankArrow::Hidden);
        m_rankArrow->setFlippedY(view.arrow == RankArrow::UpsideDown);
        const tf::Size box = m_rankLabel->getContentSize();
        m_rankArrow->setPosition(box.width * 1.1f, box.height * 0.9f);
    }
    const int total = data->getBattleTotalTimes();
    const int wins = data->getBattleWinTimes();
    if (m_winRateLabel) m_winRateLabel->setString(winRateText(wins, total));
    if (m_pointsLabel) m_pointsLabel->setString(std::to_string(data->getBattlePointsSec()));
    if (m_winsLabel) m_winsLabel->setString(std::to_string(wins));
}

void BattleItem::onStartClicked(tf::Ref*) {
    if (m_startCallback) {
        StartCallback callback = m_startCallback;
        callback(this);
    }
}

void BattleItem::onRankClicked(tf::Ref*) {
    if (GameCenterPlatform* services = GameCenterPlatform::getInstance())
        services->showLeaderboard(kBattleLeaderboardId);
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    ProgressTouchDialog* busy = ProgressTouchDialog::create();
    if (!busy) return;
    busy->setTimeoutSeconds(kRankDialogSeconds);
    busy->setName(kRankDialogName);
    scene->addChild(busy, 101);
}

void BattleItem::onRankDialogRemoved(tf::Ref*) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (tf::Node* busy = scene->getChildByName(kRankDialogName)) busy->removeFromParent();
}
