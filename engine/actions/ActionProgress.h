// Progress-timer actions: move a progress timer's percentage over time.
#pragma once

#include "engine/actions/Action.h"

namespace tf {

// From the percentage the timer shows when the action starts to `to`.
class ProgressTo : public ActionInterval {
  public:
    static ProgressTo* create(float duration, float to);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_from = 0.0f;
    float m_to = 0.0f;
    bool m_isTimer = false;
};

// From `from` to `to`, whatever the timer showed before.
class ProgressFromTo : public ProgressTo {
  public:
    static ProgressFromTo* create(float duration, float from, float to);
    ProgressFromTo* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    float m_start = 0.0f;
};

}  // namespace tf
