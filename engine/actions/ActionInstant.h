// Actions that happen at once: callbacks, removal from the parent, showing and hiding.
#pragma once

#include <functional>
#include <new>

#include "engine/actions/Action.h"

namespace tf {

// Calls a function with no argument.
class CallFunc : public ActionInstant {
  public:
    // Null when func is empty.
    static CallFunc* create(std::function<void()> func);
    CallFunc* clone() const override;
    void update(float t) override;

  protected:
    std::function<void()> m_func;
};

// Calls a function with the node running the action.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> func);
    CallFuncN* clone() const override;
    void update(float t) override;

  protected:
    std::function<void(Node*)> m_func;
};

// Takes the node out of its parent (stopping its actions and timers when cleanup is set).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    void update(float t) override;

  protected:
    bool m_cleanup = true;
};

class Show : public ActionInstant {
  public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;
};

}  // namespace tf
