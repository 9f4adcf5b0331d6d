// Listeners the event dispatcher calls: one-by-one touch listeners and keyboard listeners.
#pragma once

#include <functional>
#include <new>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"

namespace tf {

class Node;
class Touch;

class EventListener : public Ref {
  public:
    enum class Type { TouchOneByOne, Keyboard };
    Type getType() const { return m_type; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The node whose place in the scene gives the order, or null for a fixed priority.
    Node* getSceneGraphNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

  protected:
    explicit EventListener(Type type) : m_type(type) {}

  private:
    friend class EventDispatcher;
    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    unsigned long long m_order = 0;
};

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create() {
        auto* l = new (std::nothrow) EventListenerTouchOneByOne();
        if (l) l->autorelease();
        return l;
    }
    // A swallowing listener that claims a touch stops it from reaching the listeners below. The flag
    // may change while the listener is registered.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    // Returns whether the listener claims the touch; only claimed touches get moved / ended / cancelled.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create() {
        auto* l = new (std::nothrow) EventListenerKeyboard();
        if (l) l->autorelease();
        return l;
    }
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

  private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace tf
