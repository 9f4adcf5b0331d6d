// Node: tree maintenance, transforms, life cycle, drawing order and the per-node timer and action helpers.
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Scene.h"

namespace tf {

unsigned long long Node::s_globalOrderOfArrival = 0;
unsigned long long Node::s_treeChanges = 0;

Node::Node() = default;

Node::~Node() {
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A node that forgot to stop observing must never be called after its death.
    NotificationCenter::getInstance()->removeAllObservers(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    safeRelease(m_userObject);
}

bool Node::init() { return true; }

// ---------------------------------------------------------------------------------------------- children

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        TF_LOGW("Node::addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        TF_LOGW("Node::addChild: child \"%s\" already has a parent; ignored", child->m_name.c_str());
        return;
    }
    if (child == this) {
        TF_LOGW("Node::addChild: a node cannot be its own child");
        return;
    }
    child->retain();
    child->m_parent = this;
    insertChild(child, localZOrder);
    if (m_cascadeOpacity) child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColor) child->updateDisplayedColor(m_displayedColor);
    if (m_running) {
        child->onEnter();
        if (child->m_parent == this && m_running) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->m_name = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++s_globalOrderOfArrival;
    ++s_treeChanges;
    // Arrival numbers only grow, so the new child goes after every sibling of the same z.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(pos, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->m_parent != this) return;
    // Kept alive until the detach is complete, even if the exit hook drops other references.
    RefPtr<Node> keep(child);
    if (m_running && child->m_running) child->onExit();
    if (cleanupChild) child->cleanup();
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;  // already detached by its own exit hook
    m_children.erase(it);
    ++s_treeChanges;
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanupChild);
}

void Node::removeChildByName(const std::string& name, bool cleanupChild) {
    Node* child = getChildByName(name);
    if (child) removeChild(child, cleanupChild);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    for (auto& child : childrenSnapshot()) removeChild(child.get(), cleanupChildren);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    if (m_parent) {
        m_parent->reorderChild(this, localZOrder);
    } else {
        m_localZOrder = localZOrder;
    }
}

std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
    return std::vector<RefPtr<Node>>(m_children.begin(), m_children.end());
}

void Node::setUserObject(Ref* object) { safeAssign(m_userObject, object); }

// -------------------------------------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& position) {
    m_position = position;
    m_transformDirty = true;
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = m_position.x;
    if (y) *y = m_position.y;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    m_transformDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_transformDirty = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_transformDirty = true;
}

void Node::setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
void Node::setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    m_transformDirty = true;
}

void Node::setVisible(bool visible) { m_visible = visible; }

// -------------------------------------------------------------------------------------- opacity, colour

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    uint8_t parentOpacity = (m_parent && m_parent->m_cascadeOpacity) ? m_parent->m_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_displayedOpacity = static_cast<uint8_t>(m_opacity * parentOpacity / 255);
    if (m_cascadeOpacity)
        for (Node* c : m_children) c->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    m_color = color;
    Color3B parentColor =
        (m_parent && m_parent->m_cascadeColor) ? m_parent->m_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    m_displayedColor.r = static_cast<uint8_t>(m_color.r * parentColor.r / 255);
    m_displayedColor.g = static_cast<uint8_t>(m_color.g * parentColor.g / 255);
    m_displayedColor.b = static_cast<uint8_t>(m_color.b * parentColor.b / 255);
    if (m_cascadeColor)
        for (Node* c : m_children) c->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled) return;
    m_cascadeOpacity = enabled;
    uint8_t mine = enabled ? m_displayedOpacity : 255;
    for (Node* c : m_children) c->updateDisplayedOpacity(mine);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColor == enabled) return;
    m_cascadeColor = enabled;
    Color3B mine = enabled ? m_displayedColor : Color3B::WHITE;
    for (Node* c : m_children) c->updateDisplayedColor(mine);
}

// ------------------------------------------------------------------------------------------ transforms

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!m_transformDirty) return m_transform;
    float rad = degreesToRadians(m_rotation);
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    AffineTransform t;
    // Clockwise rotation in a y-up space, after scaling.
    t.a = cs * m_scaleX;
    t.b = -sn * m_scaleX;
    t.c = sn * m_scaleY;
    t.d = cs * m_scaleY;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 pos = m_position;
    if (m_ignoreAnchorPointForPosition) pos += anchor;
    t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
    m_transform = t;
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// ----------------------------------------------------------------------------------------- life cycle

void Node::onEnter() {
    m_running = true;
    resume();
    for (auto& child : childrenSnapshot())
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : childrenSnapshot())
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pause();
    m_running = false;
    for (auto& child : childrenSnapshot())
        if (child->m_parent == this && child->m_running) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : childrenSnapshot()) child->cleanup();
}

// ------------------------------------------------------------------------------------------- drawing

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!m_visible) return;
    AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visit(renderer, world, parentDirty);
    draw(renderer, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, world, parentDirty);
}

void Node::draw(Renderer* renderer, const AffineTransform& transform) {}

// ------------------------------------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        TF_LOGW("Node::runAction: null action ignored");
        return nullptr;
    }
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ------------------------------------------------------------------------------------------ schedule

void Node::scheduleKeyed(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                         const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running,
                                                      key);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
    scheduleKeyed(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    scheduleKeyed(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduleKeyed(callback, interval, repeat, delay, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    scheduleKeyed(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority,
                                                            !m_running);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::pause() {
    Director* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
}

void Node::pauseSubtree() {
    pause();
    for (Node* c : m_children) c->pauseSubtree();
}

void Node::resumeSubtree() {
    resume();
    for (Node* c : m_children) c->resumeSubtree();
}

}  // namespace tf
