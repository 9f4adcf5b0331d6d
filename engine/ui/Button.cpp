// Widget button: pictures by state, the touch listener, and click delivery.
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"

namespace tf {

namespace {
// A frame of the sprite-frame cache, else a picture file; null when neither exists.
Sprite* pictureNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return Sprite::createWithSpriteFrame(frame);
    return Sprite::create(name);
}
}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button == nullptr || !button->loadTextures(normal, pressed, disabled)) return nullptr;
    return button;
}

Button::~Button() {
    if (m_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        safeRelease(m_listener);
    }
}

bool Button::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    Sprite* n = pictureNamed(normal);
    if (n == nullptr) {
        TF_LOGW("Button: picture \"%s\" missing", normal.c_str());
        return false;
    }
    Sprite* p = pictureNamed(pressed);
    if (p == nullptr && !pressed.empty()) TF_LOGW("Button: pressed picture \"%s\" missing", pressed.c_str());
    Sprite* d = pictureNamed(disabled);
    if (d == nullptr && !disabled.empty())
        TF_LOGW("Button: disabled picture \"%s\" missing", disabled.c_str());
    for (Sprite* old : {m_normal, m_pressed, m_disabled})
        if (old) old->removeFromParent();
    m_normal = n;
    m_pressed = p;
    m_disabled = d;
    setContentSize(n->getContentSize());
    for (Sprite* s : {m_normal, m_pressed, m_disabled}) {
        if (s == nullptr) continue;
        s->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(s, -1);
    }
    refresh();
    return true;
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) setHighlighted(false);
    refresh();
}

void Button::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

void Button::refresh() {
    Sprite* shown = m_normal;
    if (!m_enabled && m_disabled) shown = m_disabled;
    if (m_enabled && m_highlighted && m_pressed) shown = m_pressed;
    float zoom = m_enabled && m_highlighted && m_pressedAction ? 1.0f + m_zoomScale : 1.0f;
    for (Sprite* s : {m_normal, m_pressed, m_disabled}) {
        if (s == nullptr) continue;
        s->setVisible(s == shown);
        s->setScale(zoom);
    }
}

void Button::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    refresh();
}

bool Button::hit(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    if (!Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p)) return false;
    // Where a scroll view clips the button away, it cannot be touched either.
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(n))
            if (view->isClippingToBounds() && !view->getViewRect().containsPoint(worldPoint)) return false;
    return true;
}

bool Button::insideDraggedScrollView() const {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(n))
            if (view->isTouchMoved() || view->isDragging()) return true;
    return false;
}

void Button::registerListener() {
    if (m_listener) return;
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->retain();
    m_listener->setSwallowTouches(m_swallow);
    m_listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!m_enabled || !hit(touch->getLocation())) return false;
        m_cancelled = false;
        setHighlighted(true);
        return true;
    };
    m_listener->onTouchMoved = [this](Touch* touch, Event*) {
        if (m_cancelled) return;
        if (insideDraggedScrollView()) {
            m_cancelled = true;
            setHighlighted(false);
            return;
        }
        setHighlighted(hit(touch->getLocation()));
    };
    m_listener->onTouchEnded = [this](Touch* touch, Event*) {
        bool click = m_highlighted && !m_cancelled && m_enabled && hit(touch->getLocation()) &&
                     !insideDraggedScrollView();
        setHighlighted(false);
        if (!click || !m_onClick) return;
        // A copy, so the callback may replace itself; the button outlives its own callback.
        ClickCallback callback = m_onClick;
        RefPtr<Button> keep(this);
        callback(this);
    };
    m_listener->onTouchCancelled = [this](Touch*, Event*) {
        m_cancelled = true;
        setHighlighted(false);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Button::onEnter() {
    Node::onEnter();
    registerListener();
}

void Button::onExit() {
    if (m_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        safeRelease(m_listener);
    }
    m_highlighted = false;
    m_cancelled = false;
    refresh();
    Node::onExit();
}

}  // namespace tf
