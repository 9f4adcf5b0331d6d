// The heart toggle.
#include "game/LikeButton.h"

#include <cmath>
#include <new>

#include "data/SongManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace {
// A finger that slides further than this up or down is scrolling the list, not tapping the heart.
constexpr float kDragSlop = 5.0f;
constexpr int kPulseTag = 0x4c4b;
}  // namespace

LikeButton* LikeButton::create(bool liked, const std::string& likePng, const std::string& likeDisablePng) {
    auto* button = new (std::nothrow) LikeButton();
    if (!button) return nullptr;
    button->m_IsLike = liked;
    button->m_LikeStr = likePng;
    button->m_LikeDisableStr = likeDisablePng;
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

LikeButton::~LikeButton() {
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener.get());
    m_listener.reset();
}

bool LikeButton::init() {
    const std::string& picture = m_IsLike ? m_LikeStr : m_LikeDisableStr;
    if (!tf::Sprite::initWithSpriteFrameName(picture)) {
        TF_LOGW("LikeButton: no picture '%s'", picture.c_str());
        return false;
    }
    m_listener = tf::RefPtr<tf::EventListenerTouchOneByOne>(tf::EventListenerTouchOneByOne::create());
    m_listener->setSwallowTouches(false);
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event* e) { onTouchMoved(t, e); };
    m_listener->onTouchEnded = [this](tf::Touch* t, tf::Event* e) { onTouchEnded(t, e); };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_listener.get(), this);
    return true;
}

void LikeButton::updateIsLike(bool liked) {
    m_IsLike = liked;
    setSpriteFrame(liked ? m_LikeStr : m_LikeDisableStr);
    if (!liked) return;
    stopActionByTag(kPulseTag);
    setScale(1.0f);
    tf::Action* pulse =
        tf::Sequence::create(tf::ScaleTo::create(0.15f, 1.15f), tf::ScaleTo::create(0.1f, 1.0f));
    pulse->setTag(kPulseTag);
    runAction(pulse);
}

void LikeButton::setSwallowTouches(bool swallow) {
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

bool LikeButton::inHitArea(const tf::Vec2& p) const {
    const tf::Size& size = getContentSize();
    const float w = size.width * m_TouchSizeScale;
    const float h = size.height * m_TouchSizeScale;
    return tf::Rect(size.width / 2 - w / 2, size.height / 2 - h / 2, w, h).containsPoint(p);
}

bool LikeButton::onTouchBegan(tf::Touch* touch, tf::Event*) {
    if (!isVisible()) return false;
    m_startPoint = convertTouchToNodeSpace(touch);
    if (!inHitArea(m_startPoint)) return false;
    m_moved = false;
    return true;
}

void LikeButton::onTouchMoved(tf::Touch* touch, tf::Event*) {
    if (m_moved) return;
    const tf::Vec2 p = convertTouchToNodeSpace(touch);
    if (!inHitArea(p) || std::fabs(p.y - m_startPoint.y) > kDragSlop) m_moved = true;
}

void LikeButton::onTouchEnded(tf::Touch*, tf::Event*) {
    if (m_moved) return;
    tf::RefPtr<LikeButton> keep(this);
    const bool liked = !m_IsLike;
    if (liked) SongManager::getInstance()->playClickEffect();
    updateIsLike(liked);
    UpdateCallback callback = m_callback;
    if (callback) callback(this, liked);
}
