// A row of the language list.
#include "home/LanguageListItem.h"

#include <new>

#include "data/SongManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "frame/MultiLanguageManager.h"

LanguageListItem::LanguageListItem() {
    tf::NotificationCenter::getInstance()->addObserver(this, &LanguageListItem::onLanguageNotified,
                                                       "notify_language");
}

LanguageListItem::~LanguageListItem() {
    tf::NotificationCenter::getInstance()->removeObserver(this, "notify_language");
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

LanguageListItem* LanguageListItem::create(int languageType, const std::string& displayName) {
    auto* row = new (std::nothrow) LanguageListItem();
    if (!row) return nullptr;
    row->setLanguageType(languageType);
    row->setLanguageDisplayName(displayName);
    if (!row->initWithSpriteFrameName("language/item_bg.png") || !row->initView()) {
        TF_LOGW("LanguageListItem: no row frame \"language/item_bg.png\"");
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

const char* LanguageListItem::tickFrame(bool current) {
    return current ? "language/item_selected.png" : "language/item_selected_no.png";
}

bool LanguageListItem::initView() {
    const tf::Size size = getContentSize();
    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    m_nameLabel =
        tf::Label::createWithTTF(getLanguageDisplayName(), languages->getLanguageFont(getLanguageType()), 38);
    if (!m_nameLabel) return false;
    m_nameLabel->setTextColor(tf::Color4B(28, 147, 222, 255));
    m_nameLabel->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    m_nameLabel->setPosition(0.047f * size.width, size.height / 2);
    addChild(m_nameLabel);
    m_tick = tf::Sprite::createWithSpriteFrameName(
        tickFrame(getLanguageType() == languages->getCurLanguageType()));
    if (!m_tick) m_tick = tf::Sprite::create();
    m_tick->setPosition(size.width - 72.0f, size.height / 2);
    addChild(m_tick);
    return true;
}

void LanguageListItem::chooseTick() {
    if (m_tick)
        m_tick->setSpriteFrame(
            tickFrame(getLanguageType() == MultiLanguageManager::getInstance()->getCurLanguageType()));
}

void LanguageListItem::updateView(int languageType, const std::string& displayName) {
    setLanguageType(languageType);
    setLanguageDisplayName(displayName);
    if (m_nameLabel) {
        m_nameLabel->setFontFile(MultiLanguageManager::getInstance()->getLanguageFont(languageType));
        m_nameLabel->setString(displayName);
    }
    chooseTick();
}

void LanguageListItem::onLanguageNotified(tf::Ref*) { chooseTick(); }

bool LanguageListItem::inside(const tf::Vec2& world) const {
    const tf::Vec2 p = convertToNodeSpace(world);
    const tf::Size& size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void LanguageListItem::onEnter() {
    tf::Sprite::onEnter();
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(false);
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event*) {
        return m_touch.began(inside(t->getLocation()), convertToNodeSpace(t->getLocation()).y);
    };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event*) {
        m_touch.move(inside(t->getLocation()), convertToNodeSpace(t->getLocation()).y);
    };
    m_listener->onTouchEnded = [this](tf::Touch* t, tf::Event*) {
        if (!m_touch.ended(inside(t->getLocation()))) return;
        tf::RefPtr<LanguageListItem> keep(this);
        SongManager::getInstance()->playClickEffect();
        MultiLanguageManager* languages = MultiLanguageManager::getInstance();
        if (getLanguageType() != languages->getCurLanguageType())
            languages->changeLanguage(getLanguageType());
    };
    m_listener->onTouchCancelled = [this](tf::Touch*, tf::Event*) { m_touch.moved = true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void LanguageListItem::onExit() {
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener = nullptr;
    tf::Sprite::onExit();
}
