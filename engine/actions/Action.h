// Action bases: an action changes its target over time; the manager steps it each frame until done.
#pragma once

#include "engine/base/Ref.h"

namespace tf {

class Node;

class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy with the same settings, not started.
    virtual Action* clone() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes or is removed.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) {}
    // Applies progress t (0 = start, 1 = end).
    virtual void update(float t) {}

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Internal: the frame in which the manager received it, and whether a manager runs it now.
    unsigned long long getBirthFrame() const { return m_birthFrame; }
    void setBirthFrame(unsigned long long frame) { m_birthFrame = frame; }
    bool isManaged() const { return m_managed; }
    void setManaged(bool managed) { m_managed = managed; }

  protected:
    Action() = default;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
    unsigned long long m_birthFrame = 0;
    bool m_managed = false;
};

// Gives action (a fresh copy) the tag of the original; null stays null.
template <typename T>
T* withTag(T* action, int tag) {
    if (action) action->setTag(tag);
    return action;
}

// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    // Once done: the part of the last step's time the action did not need (handed on by sequences).
    virtual double getOvershoot() const = 0;

  protected:
    float m_duration = 0.0f;
};

// Time-based action: progress is elapsed / duration. Elapsed time is kept in double so that
// frame-length steps land exactly on the frame where the duration is reached.
class ActionInterval : public FiniteTimeAction {
  public:
    static constexpr double kTimeEpsilon = 1e-6;

    bool initWithDuration(float duration);
    ActionInterval* clone() const override = 0;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return m_elapsed; }
    double getOvershoot() const override;

  protected:
    double m_elapsed = 0.0;
};

// An action that happens at once: its effect is applied by the first step.
class ActionInstant : public FiniteTimeAction {
  public:
    ActionInstant* clone() const override = 0;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getOvershoot() const override { return m_overshoot; }

  protected:
    bool m_done = false;
    double m_overshoot = 0.0;
};

}  // namespace tf
