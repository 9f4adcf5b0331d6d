// The settings switch.
#include "home/Switcher.h"

#include <new>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "frame/QorUtils.h"

Switcher* Switcher::create(SWITCHER_STATUS status) {
    auto* view = new (std::nothrow) Switcher();
    if (!view || !view->initWithStatus(status)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

Switcher::~Switcher() {
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

bool Switcher::initWithStatus(SWITCHER_STATUS status) {
    m_status = status;
    const char* picture = status == SWITCHER_OFF ? kOffPicture : kOnPicture;
    if (!tf::Sprite::initWithSpriteFrameName(picture)) {
        TF_LOGW("Switcher: no picture \"%s\"", picture);
        return false;
    }
    const tf::Size size = getContentSize();
    m_onX = size.width * 0.75f;
    m_offX = size.width * 0.25f;
    m_dot = qor_CreateSprite("person/switch_dot.png");
    m_dot->setPosition(status == SWITCHER_OFF ? m_offX : m_onX, size.height / 2);
    addChild(m_dot);
    return true;
}

bool Switcher::inside(const tf::Vec2& world) const {
    const tf::Vec2 p = convertToNodeSpace(world);
    const tf::Size& size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void Switcher::onEnter() {
    tf::Sprite::onEnter();
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event*) {
        return m_touch.began(inside(t->getLocation()), m_switching);
    };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event*) { m_touch.moved(inside(t->getLocation())); };
    m_listener->onTouchEnded = [this](tf::Touch* t, tf::Event*) {
        if (m_touch.ended(inside(t->getLocation()))) startSwitch();
    };
    m_listener->onTouchCancelled = [this](tf::Touch*, tf::Event*) { m_touch.movedOut = true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void Switcher::onExit() {
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener = nullptr;
    tf::Sprite::onExit();
}

void Switcher::startSwitch() {
    if (!m_dot || m_switching) return;
    const float y = getContentSize().height / 2;
    const float x = m_status == SWITCHER_ON ? m_offX : m_onX;
    m_switching = true;
    m_dot->runAction(tf::Sequence::create(tf::MoveTo::create(kSlideSeconds, tf::Vec2(x, y)),
                                          tf::CallFuncN::create([this](tf::Node*) { onSlideEnd(); })));
}

void Switcher::onSlideEnd() {
    const bool on = m_status != SWITCHER_ON;
    m_status = on ? SWITCHER_ON : SWITCHER_OFF;
    setSpriteFrame(on ? kOnPicture : kOffPicture);
    // The callback may remove the switch: it runs as a copy with the switch kept alive.
    tf::RefPtr<Switcher> keep(this);
    ChangedCallback changed = m_changedCallback;
    if (changed) changed(on);
    m_switching = false;
}
