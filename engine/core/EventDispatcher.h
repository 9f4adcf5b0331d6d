// Delivers touches and keys to listeners: topmost node first, swallowing, and safe against listeners that
// are added or removed (or whose nodes are destroyed) while an event is being delivered.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace tf {

class Node;
class Touch;

class EventDispatcher {
  public:
    EventDispatcher();
    ~EventDispatcher();

    // Registers listener (retaining it) with the order of node in the running scene: nodes drawn later
    // are offered events first. A listener that is already registered, or a null node, is refused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Fixed priorities: below 0 before every scene-graph listener, above 0 after them; 0 is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A listener removed during a dispatch is not called again, not even later in the same dispatch.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    bool hasEventListener(const EventListener* listener) const;
    size_t getListenerCount() const;

    // Delivers at once. Locations are in design points. Listeners added meanwhile wait for the next event.
    void dispatchTouch(TouchPhase phase, int touchId, const Vec2& location);
    void dispatchKey(KeyCode key, bool pressed);

    // Gathers input until the director's input step of the next frame delivers it.
    void queueTouch(TouchPhase phase, int touchId, const Vec2& location);
    void queueKey(KeyCode key, bool pressed);
    // In turn with the queued input: every touch then in progress is cancelled (its listeners get
    // onTouchCancelled at its last location) and later phases of it are ignored.
    void queueCancelTouches();
    void dispatchQueued();
    size_t getQueuedCount() const { return m_queue.size(); }
    // Forgets touches in progress and queued input (the scene they belonged to is gone).
    void cancelAllTouches();

  private:
    struct Candidate {
        EventListener* listener;
        long long rank;
    };
    struct QueuedInput {
        bool isKey = false;
        bool cancelAll = false;
        TouchPhase phase = TouchPhase::Began;
        int touchId = 0;
        Vec2 location;
        KeyCode key = KeyCode::KEY_NONE;
        bool pressed = false;
    };
    void addListener(EventListener* listener, Node* node, int fixedPriority);
    void releaseListener(EventListener* listener);
    // Listeners of the given type in delivery order.
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type, bool requireVisible);
    bool mayReceive(const EventListener* listener, bool requireVisible) const;
    void compact();

    std::vector<EventListener*> m_listeners;
    std::unordered_map<const Node*, int> m_nodeListenerCount;
    std::unordered_map<int, RefPtr<Touch>> m_touches;
    std::unordered_map<int, std::vector<RefPtr<EventListener>>> m_claims;
    std::vector<QueuedInput> m_queue;
    unsigned long long m_nextOrder = 0;
    // The running scene numbered in draw order, made again only when the scene, its tree or the set of
    // listeners changed since (so at most once a frame while the game plays, not once a touch).
    const std::unordered_map<const Node*, long long>& drawOrder();
    std::unordered_map<const Node*, long long> m_drawOrder;
    bool m_drawOrderValid = false;
    unsigned long long m_drawOrderTree = 0;
    const Node* m_drawOrderScene = nullptr;
    unsigned long long m_drawOrderStamp = 0;
    unsigned long long m_listenerChanges = 0;
    int m_dispatching = 0;
    bool m_needsCompact = false;
};

}  // namespace tf
