// Actions that take time: moves, scales, turns, fades, tints, blinks, jumps, delays and their combinators.
#pragma once

#include <initializer_list>
#include <new>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

namespace tf {

// Collects a variadic action list up to the first null.
std::vector<FiniteTimeAction*> collectActions(std::initializer_list<FiniteTimeAction*> list);

// Runs its steps one after another; a step that ends inside a frame hands the rest of that frame to the
// next step, and zero-duration steps complete inside the same frame.
class Sequence : public ActionInterval {
  public:
    // Null when the list is empty. The list ends at the first null (so a trailing nullptr is allowed).
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return create(collectActions({first, static_cast<FiniteTimeAction*>(rest)...}));
    }
    ~Sequence() override;
    Sequence* clone() const override;
    bool isDone() const override { return m_current >= m_actions.size(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Progress set from outside (an easing around the sequence): steps forward to t of the duration.
    void update(float t) override;
    double getOvershoot() const override { return m_overshoot; }

  protected:
    Sequence() = default;
    std::vector<FiniteTimeAction*> m_actions;
    size_t m_current = 0;
    bool m_currentStarted = false;
    double m_overshoot = 0.0;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return create(collectActions({first, static_cast<FiniteTimeAction*>(rest)...}));
    }
    ~Spawn() override;
    Spawn* clone() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

  protected:
    Spawn() = default;
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

// Runs an action a given number of times.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    Repeat* clone() const override;
    bool isDone() const override { return m_loopsDone >= m_times; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    double getOvershoot() const override { return m_overshoot; }
    FiniteTimeAction* getInnerAction() const { return m_inner; }

  protected:
    Repeat() = default;
    FiniteTimeAction* m_inner = nullptr;
    double m_overshoot = 0.0;
    bool m_innerStarted = false;
    unsigned int m_times = 0;
    unsigned int m_loopsDone = 0;
};

// Runs an action again and again; never done. A zero-duration inner action runs once per frame.
class RepeatForever : public ActionInterval {
  public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return m_inner; }

  protected:
    RepeatForever() = default;
    ActionInterval* m_inner = nullptr;
};

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
};

// Moves by a delta; moves of the same node made meanwhile by others are kept (they stack).
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    Vec2 m_end;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_endX = 1.0f, m_endY = 1.0f;
    float m_startX = 1.0f, m_startY = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    float m_byX = 1.0f, m_byY = 1.0f;
};

// Turns to an angle the short way round.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_end = 0.0f;
    float m_start = 0.0f;
    float m_diff = 0.0f;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_by = 0.0f;
    float m_start = 0.0f;
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Color3B m_to;
    Color3B m_from;
};

class TintBy : public ActionInterval {
  public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    int16_t m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    Color3B m_from;
};

// Toggles visibility `times` times over the duration; restores the original visibility when it stops.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, int times);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    int m_times = 1;
    bool m_originalVisible = true;
};

// Parabolic hops covering delta; stacks with other moves like MoveBy.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 m_delta;
    float m_height = 0.0f;
    int m_jumps = 1;
    Vec2 m_start;
    Vec2 m_previous;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    Vec2 m_end;
};

}  // namespace tf
