// The top bar of counters and its manager.
#include "home/TopBarLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/core/NotificationCenter.h"
#include "home/PurchaseDialog.h"
#include "level/LevelInfoDialog.h"

namespace {

constexpr int kGlyphWidth = 19;
constexpr int kGlyphHeight = 30;
constexpr float kNumberScale = 0.9f;
constexpr int kDialogZ = 101;

const tf::Integer* boxed(tf::Ref* payload) { return dynamic_cast<tf::Integer*>(payload); }

tf::Sprite* frameSprite(const std::string& name) {
    tf::Sprite* sprite = tf::Sprite::createWithSpriteFrameName(name);
    if (!sprite) TF_LOGW("TopBarLayer: no sprite frame \"%s\"", name.c_str());
    return sprite;
}

}  // namespace

std::string TopBarLayer::changeText(int change) {
    if (change > 0) return "." + std::to_string(change);
    // The magnitude is taken in 64 bits so that the lowest int has one too.
    return "/" + std::to_string(std::llabs(static_cast<long long>(change)));
}

float TopBarLayer::expBarWidth(float minWidth, float range, int current, int total) {
    if (total <= 0 || !(range > 0.0f)) return minWidth;
    const float share = std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
    return minWidth + range * share;
}

TopBarLayer::TopBarLayer() {
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->addObserver(this, &TopBarLayer::onDiamondUpdated, "diamond_up");
    centre->addObserver(this, &TopBarLayer::onGoldUpdated, "gold_up");
    centre->addObserver(this, &TopBarLayer::onLevelUpdated, "level_up");
    centre->addObserver(this, &TopBarLayer::onAddRedInLevel, "level_add_red");
    centre->addObserver(this, &TopBarLayer::onRemoveRedInLevel, "level_remove_red");
}

TopBarLayer::~TopBarLayer() {
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    for (const char* name : {"diamond_up", "gold_up", "level_up", "level_add_red", "level_remove_red"})
        centre->removeObserver(this, name);
    TopBarManager* manager = TopBarManager::getInstance();
    if (manager->getTopBarLayer() == this) manager->setTopBarLayer(nullptr);
}

MySprite* TopBarLayer::addCounter(const tf::Vec2& anchor, float x, void (TopBarLayer::*click)(tf::Ref*)) {
    MySprite* bg = MySprite::createWithSpriteFrameName(
        "top/gold_bg.png", [this, click](tf::Ref* sender) { (this->*click)(sender); }, CLICK_EFFECT_NONE);
    if (!bg) {
        TF_LOGW("TopBarLayer: no sprite frame \"top/gold_bg.png\"");
        return nullptr;
    }
    bg->setAnchorPoint(anchor);
    bg->setTouchAreaSize(tf::Size(bg->getContentSize().width, kHeight));
    bg->setPosition(x, kHeight / 2);
    addChild(bg);
    return bg;
}

tf::LabelAtlas* TopBarLayer::addNumber(tf::Node* parent, int value) {
    tf::LabelAtlas* label =
        tf::LabelAtlas::create(std::to_string(value), kNumberFont, kGlyphWidth, kGlyphHeight, '.');
    if (!label || !parent) return label;
    label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    label->setScale(kNumberScale);
    label->setPosition(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
    parent->addChild(label, 2);
    return label;
}

bool TopBarLayer::init() {
    if (!tf::Node::init()) return false;
    const float width = tf::Director::getInstance()->getWinSize().width;
    setContentSize(tf::Size(width, kHeight));

    // Level badge with the experience bar, the level icon and the level number.
    m_levelBg = addCounter(tf::Vec2(0.0f, 0.5f), 0.034f * width, &TopBarLayer::onLevelCallback);
    if (m_levelBg) {
        const tf::Size badge = m_levelBg->getContentSize();
        m_expBar = tf::Scale9Sprite::createWithSpriteFrameName("top/lv_front.png", tf::Rect(20, 19, 4, 1));
        if (m_expBar) {
            m_expBar->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            m_expBar->setPosition(0.0f, badge.height / 2);
            m_expBar->setContentSize(badge);
            m_levelBg->addChild(m_expBar, 0);
        }
        m_expMinWidth = 40.0f;
        m_expRange = badge.width - 40.0f;
        m_levelIcon = frameSprite("top/lv.png");
        if (m_levelIcon) {
            m_levelIcon->setPosition(18.0f, badge.height / 2);
            m_levelBg->addChild(m_levelIcon, 1);
        }
        m_levelLabel = addNumber(m_levelIcon, LevelInfoManager::getInstance()->getLevelNum());
    }

    GameData* data = GameData::getInstance();
    m_diamondBg = addCounter(tf::Vec2(1.0f, 0.5f), 0.966f * width, &TopBarLayer::onDiamondCallback);
    m_goldBg = addCounter(tf::Vec2(0.5f, 0.5f), 0.5f * width, &TopBarLayer::onGoldCallback);
    struct Counter {
        MySprite* bg;
        const char* icon;
        float iconX;
        tf::Sprite** iconOut;
        tf::LabelAtlas** labelOut;
        int value;
    };
    for (const Counter& counter :
         {Counter{m_diamondBg, "top/diamond.png", 14.0f, &m_diamondIcon, &m_diamondLabel,
                  data->getDiamondNum()},
          Counter{m_goldBg, "top/gold.png", 15.0f, &m_goldIcon, &m_goldLabel, data->getGoldNum()}}) {
        if (!counter.bg) continue;
        const tf::Size size = counter.bg->getContentSize();
        if (tf::Sprite* icon = frameSprite(counter.icon)) {
            icon->setPosition(counter.iconX, size.height / 2);
            counter.bg->addChild(icon, 1);
            *counter.iconOut = icon;
        }
        if (tf::Sprite* plus = frameSprite("top/add.png")) {
            plus->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
            plus->setPosition(size.width - 10.0f, size.height / 2);
            counter.bg->addChild(plus, 1);
        }
        *counter.labelOut = addNumber(counter.bg, counter.value);
    }
    refreshLevel();
    return true;
}

void TopBarLayer::onEnter() {
    tf::Node::onEnter();
    m_isOnEntered = true;
    if (!m_isTemplate) TopBarManager::getInstance()->setTopBarLayer(this);
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* touch, tf::Event*) {
        const tf::Vec2 point = convertToNodeSpace(touch->getLocation());
        const tf::Size& size = getContentSize();
        return tf::Rect(0, 0, size.width, size.height).containsPoint(point);
    };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void TopBarLayer::onExit() {
    m_isOnEntered = false;
    if (m_listener) {
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        m_listener = nullptr;
    }
    tf::Node::onExit();
}

void TopBarLayer::updateView() {
    GameData* data = GameData::getInstance();
    if (m_goldLabel) m_goldLabel->setString(std::to_string(data->getGoldNum()));
    if (m_diamondLabel) m_diamondLabel->setString(std::to_string(data->getDiamondNum()));
    refreshLevel();
}

void TopBarLayer::refreshLevel() {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    if (m_levelLabel) m_levelLabel->setString(std::to_string(levels->getLevelNum()));
    if (m_expBar) {
        const float width = expBarWidth(m_expMinWidth, m_expRange, levels->getNextLevelCurrentXP(),
                                        levels->getNextLevelTotalXP());
        m_expBar->setContentSize(tf::Size(width, m_expBar->getContentSize().height));
    }
}

void TopBarLayer::pulse(tf::Node* number) {
    if (!number) return;
    number->runAction(tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.0f),
                                           tf::ScaleTo::create(0.1f, kNumberScale), nullptr));
}

void TopBarLayer::floatChange(tf::Node* parent, int change) {
    if (!parent || change == 0) return;
    tf::LabelAtlas* text =
        tf::LabelAtlas::create(changeText(change), kNumberFont, kGlyphWidth, kGlyphHeight, '.');
    if (!text) return;
    text->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    text->setScale(0.7f);
    // Every float sits where the diamond number sits on its counter, 25 lower.
    const tf::Vec2 at = m_diamondLabel ? m_diamondLabel->getPosition() : tf::Vec2();
    text->setPosition(at.x, at.y - 25.0f);
    parent->addChild(text, 3);
    text->runAction(tf::Sequence::create(tf::MoveBy::create(1.0f, tf::Vec2(0.0f, -10.0f)),
                                         tf::Spawn::create(tf::MoveBy::create(1.0f, tf::Vec2(0.0f, -4.0f)),
                                                           tf::FadeOut::create(1.0f), nullptr),
                                         tf::RemoveSelf::create(), nullptr));
}

void TopBarLayer::onDiamondUpdated(tf::Ref* payload) {
    const tf::Integer* change = boxed(payload);
    if (change && m_isOnEntered) floatChange(m_diamondBg, change->getValue());
    if (m_diamondLabel) m_diamondLabel->setString(std::to_string(GameData::getInstance()->getDiamondNum()));
    if (change && m_isOnEntered) pulse(m_diamondLabel);
}

void TopBarLayer::onGoldUpdated(tf::Ref* payload) {
    const tf::Integer* change = boxed(payload);
    if (change && m_isOnEntered) floatChange(m_goldBg, change->getValue());
    if (m_goldLabel) m_goldLabel->setString(std::to_string(GameData::getInstance()->getGoldNum()));
    if (change && m_isOnEntered) pulse(m_goldLabel);
}

void TopBarLayer::onLevelUpdated(tf::Ref* payload) {
    const tf::Integer* change = boxed(payload);
    if (change && m_isOnEntered) floatChange(m_levelIcon, change->getValue());
    refreshLevel();
}

void TopBarLayer::onAddRedInLevel(tf::Ref*) {
    if (!m_levelBg) return;
    m_levelBg->removeChildByName("levelRed");
    m_isLevelRed = true;
    if (tf::Sprite* dot = frameSprite("notify_dot.png")) {
        const tf::Size badge = m_levelBg->getContentSize();
        dot->setPosition(badge.width - 8.0f, badge.height - 10.0f);
        m_levelBg->addChild(dot, 99, "levelRed");
    }
}

void TopBarLayer::onRemoveRedInLevel(tf::Ref*) {
    m_isLevelRed = false;
    if (m_levelBg) m_levelBg->removeChildByName("levelRed");
}

void TopBarLayer::onLevelCallback(tf::Ref*) {
    SongManager::getInstance()->playClickEffect();
    if (m_isLevelRed) {
        // The flag stays until "level_remove_red", so every tap runs the callback again.
        if (m_levelRedCallback) {
            std::function<void()> callback = m_levelRedCallback;
            callback();
        }
        if (m_levelBg) m_levelBg->removeChildByName("levelRed");
        return;
    }
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    auto* dialog = new (std::nothrow) LevelInfoDialog();
    if (!dialog) return;
    if (!dialog->init()) {
        delete dialog;
        return;
    }
    dialog->autorelease();
    scene->addChild(dialog, kDialogZ, "level");
}

void TopBarLayer::onGoldCallback(tf::Ref*) {
    if (m_goldHook && m_goldHook()) return;
    SongManager::getInstance()->playClickEffect();
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (PurchaseDialog* dialog = PurchaseDialog::create(PURCHASE_GOLD))
        scene->addChild(dialog, kDialogZ, "purchase_gold");
}

void TopBarLayer::onDiamondCallback(tf::Ref*) {
    if (m_diamondHook && m_diamondHook()) return;
    SongManager::getInstance()->playClickEffect();
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (PurchaseDialog* dialog = PurchaseDialog::create(PURCHASE_DIAMOND))
        scene->addChild(dialog, kDialogZ, "purchase_diamond");
}

TopBarManager* TopBarManager::_instance = nullptr;

TopBarManager* TopBarManager::getInstance() {
    if (!_instance) _instance = new TopBarManager();
    return _instance;
}

tf::Vec2 TopBarManager::getDiamondIconGlobalPos() const {
    if (!m_topBar || !m_topBar->getDiamondBg() || !m_topBar->getDiamondIcon()) return tf::Vec2();
    return m_topBar->getDiamondBg()->convertToWorldSpace(m_topBar->getDiamondIcon()->getPosition());
}

tf::Vec2 TopBarManager::getGoldIconGlobalPos() const {
    if (!m_topBar || !m_topBar->getGoldBg() || !m_topBar->getGoldIcon()) return tf::Vec2();
    return m_topBar->getGoldBg()->convertToWorldSpace(m_topBar->getGoldIcon()->getPosition());
}

tf::Vec2 TopBarManager::getExpIconGlobalPos() const {
    if (!m_topBar || !m_topBar->getLevlBg()) return tf::Vec2();
    MySprite* badge = m_topBar->getLevlBg();
    return badge->convertToWorldSpace(tf::Vec2(15.0f, badge->getContentSize().height / 2));
}
