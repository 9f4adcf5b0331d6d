// EventDispatcher: ordering by draw order, claims, swallowing and deferred list changes.
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace tf {
namespace {
// Numbers every node of the tree in drawing order (children below zero, the node, the rest).
void numberInDrawOrder(Node* node, long long& next, std::unordered_map<const Node*, long long>& out) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], next, out);
    out[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], next, out);
}

bool visibleChain(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    m_dispatching = 0;
    removeAllEventListeners();
    compact();
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener) {
        TF_LOGW("EventDispatcher: null listener ignored");
        return;
    }
    if (listener->m_registered) {
        TF_LOGW("EventDispatcher: listener is already registered; ignored");
        return;
    }
    listener->retain();
    listener->m_registered = true;
    listener->m_node = node;
    listener->m_fixedPriority = fixedPriority;
    listener->m_order = ++m_nextOrder;
    ++m_listenerChanges;
    if (node) m_nodeListenerCount[node]++;
    // Listeners added while an event is delivered join the list after the whole delivery (the order
    // number marks them as too new for the current event).
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        TF_LOGW("EventDispatcher: scene-graph listener without a node ignored");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        TF_LOGW("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners; ignored");
        return;
    }
    addListener(listener, nullptr, fixedPriority);
}

void EventDispatcher::releaseListener(EventListener* listener) {
    if (!listener->m_registered) return;
    listener->m_registered = false;
    ++m_listenerChanges;
    if (listener->m_node) {
        auto it = m_nodeListenerCount.find(listener->m_node);
        if (it != m_nodeListenerCount.end() && --it->second <= 0) m_nodeListenerCount.erase(it);
    }
    listener->m_node = nullptr;
    m_needsCompact = true;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->m_registered) return;
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) return;
    releaseListener(listener);
    if (m_dispatching == 0) compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    if (m_nodeListenerCount.count(target)) {
        for (EventListener* l : m_listeners)
            if (l->m_registered && l->m_node == target) releaseListener(l);
    }
    if (recursive)
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
    if (m_dispatching == 0 && m_needsCompact) compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : m_listeners) releaseListener(l);
    m_claims.clear();
    if (m_dispatching == 0) compact();
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    return listener && listener->m_registered &&
           std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

size_t EventDispatcher::getListenerCount() const {
    return static_cast<size_t>(std::count_if(m_listeners.begin(), m_listeners.end(),
                                             [](EventListener* l) { return l->m_registered; }));
}

void EventDispatcher::compact() {
    if (!m_needsCompact) return;
    std::vector<EventListener*> dead;
    auto keep = std::stable_partition(m_listeners.begin(), m_listeners.end(),
                                      [](EventListener* l) { return l->m_registered; });
    dead.assign(keep, m_listeners.end());
    m_listeners.erase(keep, m_listeners.end());
    m_needsCompact = false;
    for (EventListener* l : dead) l->release();
}

bool EventDispatcher::mayReceive(const EventListener* listener, bool requireVisible) const {
    if (!listener->m_registered || !listener->m_enabled) return false;
    const Node* node = listener->m_node;
    if (!node) return true;
    if (!node->isRunning()) return false;
    return !requireVisible || visibleChain(node);
}

const std::unordered_map<const Node*, long long>& EventDispatcher::drawOrder() {
    Director* director = Director::getInstance();
    const Node* scene = director->getRunningScene();
    const unsigned long long tree = Node::getTreeChangeCount();
    if (m_drawOrderValid && tree == m_drawOrderTree && scene == m_drawOrderScene &&
        m_listenerChanges == m_drawOrderStamp)
        return m_drawOrder;
    m_drawOrder.clear();
    long long next = 0;
    if (scene) numberInDrawOrder(const_cast<Node*>(scene), next, m_drawOrder);
    m_drawOrderValid = true;
    m_drawOrderTree = tree;
    m_drawOrderScene = scene;
    m_drawOrderStamp = m_listenerChanges;
    return m_drawOrder;
}

std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Type type, bool requireVisible) {
    static const std::unordered_map<const Node*, long long> kNone;
    bool needOrder = false;
    for (EventListener* l : m_listeners)
        if (l->m_registered && l->m_node && l->getType() == type) needOrder = true;
    const std::unordered_map<const Node*, long long>& order = needOrder ? drawOrder() : kNone;
    struct Entry {
        EventListener* listener;
        int band;        // 0: fixed below 0, 1: scene graph, 2: fixed above 0
        long long rank;  // ascending delivery within a band
    };
    std::vector<Entry> entries;
    for (EventListener* l : m_listeners) {
        if (l->getType() != type || !mayReceive(l, requireVisible)) continue;
        if (l->m_node) {
            auto it = order.find(l->m_node);
            if (it == order.end()) continue;  // not part of the running scene
            entries.push_back({l, 1, -it->second});
        } else {
            entries.push_back({l, l->m_fixedPriority < 0 ? 0 : 2, l->m_fixedPriority});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.listener->m_order < b.listener->m_order;
    });
    std::vector<RefPtr<EventListener>> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.emplace_back(e.listener);
    return out;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, const Vec2& location) {
    ++m_dispatching;
    if (phase == TouchPhase::Began) {
        if (m_touches.count(touchId)) {
            TF_LOGW("EventDispatcher: touch %d began twice; the old one is dropped", touchId);
            m_claims.erase(touchId);
        }
        RefPtr<Touch> touch(new Touch());
        touch->release();  // the RefPtr holds the only reference
        touch->start(touchId, location);
        m_touches[touchId] = touch;
        unsigned long long newest = m_nextOrder;
        EventTouch event(phase);
        m_claims[touchId].clear();
        for (auto& ref : ordered(EventListener::Type::TouchOneByOne, true)) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
            if (l->m_order > newest || !mayReceive(l, true) || !l->onTouchBegan) continue;
            RefPtr<Node> node(l->m_node);
            event.setCurrentTarget(node.get());
            auto began = l->onTouchBegan;  // the listener may drop its own callbacks while running
            bool claimed = began(touch.get(), &event);
            if (claimed && l->m_registered) {
                m_claims[touchId].push_back(ref);
                if (l->isSwallowTouches()) break;
            }
            if (event.isStopped()) break;
        }
    } else {
        auto touchIt = m_touches.find(touchId);
        if (touchIt == m_touches.end()) {
            --m_dispatching;
            return;  // a touch that never began here (or was cancelled with its scene)
        }
        RefPtr<Touch> touch = touchIt->second;
        touch->moveTo(location);
        std::vector<RefPtr<EventListener>> claimed = m_claims[touchId];
        if (phase != TouchPhase::Moved) {
            m_claims.erase(touchId);
            m_touches.erase(touchId);
        }
        EventTouch event(phase);
        for (auto& ref : claimed) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
            if (!mayReceive(l, true)) continue;
            std::function<void(Touch*, Event*)> handler = phase == TouchPhase::Moved   ? l->onTouchMoved
                                                          : phase == TouchPhase::Ended ? l->onTouchEnded
                                                                                       : l->onTouchCancelled;
            if (!handler) continue;
            RefPtr<Node> node(l->m_node);
            event.setCurrentTarget(node.get());
            handler(touch.get(), &event);
            if (event.isStopped()) break;
        }
    }
    if (--m_dispatching == 0) compact();
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    ++m_dispatching;
    unsigned long long newest = m_nextOrder;
    EventKeyboard event(key, pressed);
    for (auto& ref : ordered(EventListener::Type::Keyboard, false)) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        if (l->m_order > newest || !mayReceive(l, false)) continue;
        auto handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (!handler) continue;
        RefPtr<Node> node(l->m_node);
        event.setCurrentTarget(node.get());
        handler(key, &event);
        if (event.isStopped()) break;
    }
    if (--m_dispatching == 0) compact();
}

void EventDispatcher::queueTouch(TouchPhase phase, int touchId, const Vec2& location) {
    QueuedInput in;
    in.phase = phase;
    in.touchId = touchId;
    in.location = location;
    m_queue.push_back(in);
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    QueuedInput in;
    in.isKey = true;
    in.key = key;
    in.pressed = pressed;
    m_queue.push_back(in);
}

void EventDispatcher::queueCancelTouches() {
    QueuedInput in;
    in.cancelAll = true;
    m_queue.push_back(in);
}

void EventDispatcher::dispatchQueued() {
    std::vector<QueuedInput> queue;
    queue.swap(m_queue);
    for (const QueuedInput& in : queue) {
        if (in.cancelAll) {
            // In id order, so every run cancels alike.
            std::vector<std::pair<int, Vec2>> inProgress;
            for (const auto& t : m_touches) inProgress.emplace_back(t.first, t.second->getLocation());
            std::sort(inProgress.begin(), inProgress.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& t : inProgress) dispatchTouch(TouchPhase::Cancelled, t.first, t.second);
        } else if (in.isKey)
            dispatchKey(in.key, in.pressed);
        else
            dispatchTouch(in.phase, in.touchId, in.location);
    }
}

void EventDispatcher::cancelAllTouches() {
    m_claims.clear();
    m_touches.clear();
}

}  // namespace tf
