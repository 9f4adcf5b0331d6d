// The game's button.
#include "frame/MySprite.h"

#include <cmath>
#include <new>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/render/SpriteFrameCache.h"

namespace {
const tf::Color3B kPressedGrey(166, 166, 166);
}  // namespace

template <typename Init>
MySprite* MySprite::build(Init init, const ClickCallback& callback, EClickEffect effect) {
    auto* button = new (std::nothrow) MySprite();
    if (!button || !init(button)) {
        delete button;
        return nullptr;
    }
    button->initWithCallback(callback);
    button->setClickEffect(effect);
    button->autorelease();
    return button;
}

MySprite* MySprite::create(const std::string& fileName, const ClickCallback& callback, EClickEffect effect) {
    return build([&](MySprite* b) { return b->initWithFile(fileName); }, callback, effect);
}

MySprite* MySprite::createWithSpriteFrameName(const std::string& frameName, const ClickCallback& callback,
                                              EClickEffect effect) {
    return build([&](MySprite* b) { return b->initFrameName(frameName); }, callback, effect);
}

MySprite* MySprite::createEmpty(const tf::Size& size, const ClickCallback& callback, EClickEffect effect) {
    return build(
        [&](MySprite* b) {
            if (!b->tf::Sprite::init()) return false;
            b->setContentSize(size);
            b->setTouchAreaSize(size);
            return true;
        },
        callback, effect);
}

MySprite::~MySprite() {
    unschedule(&MySprite::activate);
    stopAllActions();
    unscheduleAllCallbacks();
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener = nullptr;
}

bool MySprite::initWithCallback(const ClickCallback& callback) {
    setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    m_callback = callback;
    m_enabled = true;
    m_selected = false;
    return true;
}

bool MySprite::initFrameName(const std::string& frameName) {
    if (!tf::Sprite::initWithSpriteFrameName(frameName)) return false;
    setTouchAreaSize(getContentSize());
    return true;
}

bool MySprite::initWithFile(const std::string& fileName) {
    if (!tf::Sprite::initWithFile(fileName)) return false;
    setTouchAreaSize(getContentSize());
    m_swallow = true;
    return true;
}

void MySprite::initListener() {
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(m_swallow);
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event* e) { onTouchMoved(t, e); };
    m_listener->onTouchEnded = [this](tf::Touch* t, tf::Event* e) { onTouchEnded(t, e); };
    m_listener->onTouchCancelled = [this](tf::Touch* t, tf::Event* e) { onTouchCancelled(t, e); };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void MySprite::onEnter() {
    tf::Sprite::onEnter();
    initListener();
}

void MySprite::onExit() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener = nullptr;
    // A press cut short by leaving the scene must not leave the button shrunk, grey or blocked.
    if (m_pressing && m_scaleSaved) setScale(m_savedScaleX, m_savedScaleY);
    if (m_pressing && getClickEffect() == CLICK_EFFECT_TINT) setColor(tf::Color3B::WHITE);
    m_scaleSaved = false;
    m_pressing = false;
    m_cancelled = false;
    tf::Sprite::onExit();
}

void MySprite::setVisible(bool visible) {
    tf::Sprite::setVisible(visible);
    m_enabled = visible;
}

void MySprite::setIsSwallowTouch(bool swallow) {
    m_swallow = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

void MySprite::setTouchAreaSizeScale(float scale) { setTouchAreaSizeScale(scale, scale); }

void MySprite::setTouchAreaSizeScale(float scaleX, float scaleY) {
    const tf::Size& size = getContentSize();
    setTouchAreaSize(tf::Size(size.width * scaleX, size.height * scaleY));
}

tf::Rect MySprite::rect() const {
    const tf::Size& size = getContentSize();
    return tf::Rect(getPositionX() - size.width * getAnchorPoint().x,
                    getPositionY() - size.height * getAnchorPoint().y, size.width, size.height);
}

bool MySprite::isInTouchArea(const tf::Vec2& p) const {
    const tf::Size& content = getContentSize();
    const tf::Size& area = getTouchAreaSize();
    const float x = (content.width - area.width) * 0.5f;
    const float y = (content.height - area.height) * 0.5f;
    return p.x >= x && p.x <= x + area.width && p.y >= y && p.y <= y + area.height;
}

void MySprite::pressEffect() {
    switch (getClickEffect()) {
        case CLICK_EFFECT_TINT:
            setColor(kPressedGrey);
            break;
        case CLICK_EFFECT_SCALE:
        case CLICK_EFFECT_SCALE_2:
            m_savedScaleX = getScaleX();
            m_savedScaleY = getScaleY();
            m_scaleSaved = true;
            stopAllActions();
            setScale(1.0f, 1.0f);
            runAction(tf::ScaleTo::create(0.05f, m_savedScaleX * 0.95f, m_savedScaleY * 0.95f));
            break;
        default:
            break;
    }
}

bool MySprite::onTouchBegan(tf::Touch* touch, tf::Event*) {
    if (!m_enabled || !m_callback) return false;
    if (getIsOnlyOnceClick() && getCallbackActiveTimes() >= 1) return false;
    if (m_pressing) return false;
    m_touchBeginPoint = convertToNodeSpace(touch->getLocation());
    if (!isInTouchArea(m_touchBeginPoint)) return false;
    m_cancelled = false;
    m_pressing = true;
    tf::RefPtr<MySprite> keep(this);
    if (m_touchOnCallback) {
        TouchOnCallback onTouch = m_touchOnCallback;
        onTouch(touch->getLocation());
    }
    pressEffect();
    if (m_calledBegin) scheduleOnce(&MySprite::activate, 0.05f);
    return true;
}

void MySprite::onTouchMoved(tf::Touch* touch, tf::Event*) {
    if (m_cancelled) return;
    const tf::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!isInTouchArea(p)) {
        m_cancelled = true;
        restoreOrigin();
        return;
    }
    if (!m_swallow) {
        const float distance = getIsSwallowVertical() ? std::fabs(p.y - m_touchBeginPoint.y)
                                                      : std::fabs(p.x - m_touchBeginPoint.x);
        if (distance > 10.0f) {
            m_cancelled = true;
            restoreOrigin();
        }
    }
}

void MySprite::onTouchEnded(tf::Touch* touch, tf::Event*) {
    if (m_cancelled) return;
    tf::RefPtr<MySprite> keep(this);
    restoreOrigin();
    if (!isInTouchArea(convertToNodeSpace(touch->getLocation())) || m_calledBegin) return;
    setCallbackActiveTimes(getCallbackActiveTimes() + 1);
    if (getClickEffect() == CLICK_EFFECT_TINT) {
        activate(0.0f);
    } else {
        scheduleOnce(&MySprite::activate, 0.01f);
    }
}

void MySprite::onTouchCancelled(tf::Touch*, tf::Event*) {
    stopAllActions();
    if (getClickEffect() == CLICK_EFFECT_TINT) {
        setColor(tf::Color3B::WHITE);
    } else if (m_scaleSaved) {
        setScale(m_savedScaleX, m_savedScaleY);
    }
    m_cancelled = true;
    m_pressing = false;
}

void MySprite::restoreOrigin() {
    switch (getClickEffect()) {
        case CLICK_EFFECT_SCALE:
        case CLICK_EFFECT_SCALE_2:
            stopAllActions();
            runAction(tf::Sequence::create(tf::ScaleTo::create(0.01f, m_savedScaleX, m_savedScaleY),
                                           tf::CallFuncN::create([this](tf::Node*) { onRestoreEnd(this); })));
            break;
        case CLICK_EFFECT_TINT:
            setColor(tf::Color3B::WHITE);
            m_pressing = false;
            break;
        default:
            m_pressing = false;
            break;
    }
}

void MySprite::onRestoreEnd(tf::Ref*) {
    m_pressing = false;
    m_scaleSaved = false;
}

void MySprite::activate(float) {
    if (!m_enabled || !m_callback) return;
    // The callback may replace itself or remove the button: run a copy with the button kept alive.
    tf::RefPtr<MySprite> keep(this);
    ClickCallback callback = m_callback;
    callback(this);
}

MySprite* qor_CreateMySprite(const std::string& name, const MySprite::ClickCallback& callback,
                             EClickEffect effect) {
    MySprite* button = nullptr;
    if (tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        button = MySprite::createWithSpriteFrameName(name, callback, effect);
    } else if (!name.empty()) {
        button = MySprite::create(name, callback, effect);
    }
    if (button) button->setName(name);
    return button;
}

MySprite* qor_Create9ScaleMySprite(const tf::Size& size, tf::Scale9Sprite* sprite,
                                   const MySprite::ClickCallback& callback, EClickEffect effect,
                                   const tf::Color3B& color) {
    MySprite* button = MySprite::createEmpty(size, callback, effect);
    if (!button) return nullptr;
    if (sprite) {
        sprite->setContentSize(size);
        sprite->setPosition(tf::Vec2(size.width / 2, size.height / 2));
        sprite->setColor(color);
        button->addChild(sprite);
    }
    return button;
}
