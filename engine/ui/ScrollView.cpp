// Scroll view: offsets and their bounds, dragging with a threshold, inertia, bounce and clipping.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"

namespace tf {

namespace {
constexpr float kBounceDuration = 0.15f;
// Inertia keeps this share of its speed per second, and stops below the minimum speed.
constexpr float kInertiaKeptPerSecond = 0.02f;
constexpr float kMinInertiaSpeed = 20.0f;
// Past an end, a drag moves the content by this share of the finger's move.
constexpr float kOverDragShare = 0.5f;
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->init() && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::~ScrollView() {
    if (m_touchListener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        safeRelease(m_touchListener);
    }
}

bool ScrollView::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    m_viewSize = viewSize;
    setContainer(container ? container : Node::create());
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container == m_container) return;
    if (m_container) Node::removeChild(m_container, true);
    m_container = container;
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2::ZERO);
    m_container->setPosition(Vec2::ZERO);
    Node::addChild(m_container, 0);
    Node::setContentSize(m_container->getContentSize());
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    if (!m_bounceable) m_container->setPosition(clampOffset(getContentOffset()));
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (m_container) {
        m_container->setContentSize(size);
        if (!m_bounceable) m_container->setPosition(clampOffset(getContentOffset()));
    }
}

void ScrollView::addChild(Node* child, int localZOrder) {
    if (child == nullptr) return;
    if (child == m_container || m_container == nullptr)
        Node::addChild(child, localZOrder);
    else
        m_container->addChild(child, localZOrder);
}

Vec2 ScrollView::minContainerOffset() const {
    Size content(m_container->getContentSize().width * m_container->getScaleX(),
                 m_container->getContentSize().height * m_container->getScaleY());
    return Vec2(std::min(0.0f, m_viewSize.width - content.width), m_viewSize.height - content.height);
}

Vec2 ScrollView::maxContainerOffset() const {
    Vec2 lo = minContainerOffset();
    return Vec2(0.0f, std::max(0.0f, lo.y));
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::min(hi.x, std::max(lo.x, offset.x)), std::min(hi.y, std::max(lo.y, offset.y)));
}

Vec2 ScrollView::getContentOffset() const { return m_container->getPosition(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    m_animating = false;
    m_container->setPosition(m_bounceable ? offset : clampOffset(offset));
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    if (seconds <= 0.0f) {
        setContentOffset(offset, false);
        return;
    }
    m_scrolling = false;
    m_animating = true;
    m_animFrom = getContentOffset();
    m_animTo = m_bounceable ? offset : clampOffset(offset);
    m_animTime = 0.0f;
    m_animDuration = seconds;
}

void ScrollView::notifyScrolled() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer(bool animated) {
    Vec2 now = getContentOffset();
    Vec2 target = clampOffset(now);
    if (target.equals(now)) return;
    if (animated)
        setContentOffsetInDuration(target, kBounceDuration);
    else
        setContentOffset(target, false);
}

void ScrollView::update(float dt) {
    if (m_animating) {
        m_animTime += dt;
        float t = std::min(1.0f, m_animTime / m_animDuration);
        // Ease out: quick at first, settling at the end.
        float e = 1.0f - (1.0f - t) * (1.0f - t);
        m_container->setPosition(m_animFrom + (m_animTo - m_animFrom) * e);
        if (t >= 1.0f) m_animating = false;
        notifyScrolled();
        return;
    }
    if (!m_scrolling || dt <= 0.0f) return;
    Vec2 next = getContentOffset() + m_velocity * dt;
    Vec2 clamped = clampOffset(next);
    if (!clamped.equals(next)) {
        // Run past an end: stop there (bounceable views a little beyond, then glide back).
        m_scrolling = false;
        m_velocity = Vec2::ZERO;
        if (m_bounceable) {
            m_container->setPosition(next);
            relocateContainer(true);
        } else {
            m_container->setPosition(clamped);
        }
        notifyScrolled();
        return;
    }
    m_container->setPosition(next);
    m_velocity = m_velocity * std::pow(kInertiaKeptPerSecond, dt);
    if (m_velocity.length() < kMinInertiaSpeed) {
        m_scrolling = false;
        m_velocity = Vec2::ZERO;
    }
    notifyScrolled();
}

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!m_visible) return;
    if (!m_clipping || renderer == nullptr) {
        Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    renderer->pushScissor(world.applyToRect(Rect(0, 0, m_viewSize.width, m_viewSize.height)));
    Node::visit(renderer, parentTransform, parentDirty);
    renderer->popScissor();
}

void ScrollView::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (m_touchListener) {
        dispatcher->removeEventListener(m_touchListener);
        safeRelease(m_touchListener);
    }
    m_touchWanted = enabled;
    m_touchId = -1;
    m_dragging = false;
    if (!enabled || !isRunning()) return;
    m_touchListener = EventListenerTouchOneByOne::create();
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (m_touchWanted) setTouchEnabled(true);
}

void ScrollView::onExit() {
    bool wanted = m_touchWanted;
    setTouchEnabled(false);
    m_touchWanted = wanted;
    m_scrolling = false;
    Node::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (m_touchId != -1 || m_direction == Direction::NONE) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    m_touchId = touch->getId();
    m_touchStart = touch->getLocation();
    m_dragging = false;
    m_touchMoved = false;
    m_scrolling = false;
    m_animating = false;
    m_velocity = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch->getId() != m_touchId) return;
    Vec2 delta = touch->getDelta();
    if (!m_touchMoved) {
        Vec2 travel = touch->getLocation() - m_touchStart;
        float along = m_direction == Direction::HORIZONTAL ? std::fabs(travel.x)
                      : m_direction == Direction::VERTICAL ? std::fabs(travel.y)
                                                           : travel.length();
        if (along < kDragThreshold) return;
        m_touchMoved = true;
        m_dragging = true;
        delta = travel;  // the way to the threshold is not lost
    }
    if (m_direction == Direction::HORIZONTAL) delta.y = 0.0f;
    if (m_direction == Direction::VERTICAL) delta.x = 0.0f;
    if (m_moveCheck) {
        float along = m_direction == Direction::HORIZONTAL ? delta.x : delta.y;
        if (!m_moveCheck(this, along)) return;
    }
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 now = getContentOffset();
    Vec2 next = now + delta;
    if (m_bounceable) {
        // Beyond an end the content follows the finger only part of the way.
        if (next.x < lo.x || next.x > hi.x) next.x = now.x + delta.x * kOverDragShare;
        if (next.y < lo.y || next.y > hi.y) next.y = now.y + delta.y * kOverDragShare;
    } else {
        next = clampOffset(next);
    }
    m_container->setPosition(next);
    // Speed per frame of the engine's 60 a second, smoothed over the last moves.
    m_velocity = m_velocity * 0.5f + delta * (60.0f * 0.5f);
    notifyScrolled();
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != m_touchId) return;
    m_touchId = -1;
    bool wasDragging = m_dragging;
    m_dragging = false;
    if (wasDragging && m_velocity.length() >= kMinInertiaSpeed) {
        m_scrolling = true;
    } else {
        m_velocity = Vec2::ZERO;
        relocateContainer(true);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (touch->getId() != m_touchId) return;
    m_touchMoved = m_touchMoved || m_dragging;
    onTouchEnded(touch, event);
}

}  // namespace tf
