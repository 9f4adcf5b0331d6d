// Input events handed to listeners: touches (one-by-one) and keys, with the engine's key codes.
#pragma once

#include "engine/base/Ref.h"

namespace tf {

class Node;

// Key codes as stored and compared by the game: back 6, menu 18, letters A (124) to Z (149).
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_MENU = 18,
    KEY_A = 124,
    KEY_B,
    KEY_C,
    KEY_D,
    KEY_E,
    KEY_F,
    KEY_G,
    KEY_H,
    KEY_I,
    KEY_J,
    KEY_K,
    KEY_L,
    KEY_M,
    KEY_N,
    KEY_O,
    KEY_P,
    KEY_Q,
    KEY_R,
    KEY_S,
    KEY_T,
    KEY_U,
    KEY_V,
    KEY_W,
    KEY_X,
    KEY_Y,
    KEY_Z,
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Event {
  public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : m_type(type) {}
    virtual ~Event() = default;
    Type getType() const { return m_type; }
    // Stops the event from reaching listeners after the current one.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

  private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

class EventTouch : public Event {
  public:
    explicit EventTouch(TouchPhase phase) : Event(Type::Touch), m_phase(phase) {}
    TouchPhase getPhase() const { return m_phase; }

  private:
    TouchPhase m_phase;
};

class EventKeyboard : public Event {
  public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), m_key(key), m_pressed(pressed) {}
    KeyCode getKeyCode() const { return m_key; }
    bool isPressed() const { return m_pressed; }

  private:
    KeyCode m_key;
    bool m_pressed;
};

}  // namespace tf
