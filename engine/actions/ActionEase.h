// Easings: wrap a timed action and bend its progress curve.
#pragma once

#include <new>

#include "engine/actions/Action.h"

namespace tf {

class ActionEase : public ActionInterval {
  public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }
    // The eased progress for t in [0, 1].
    virtual float ease(float t) const = 0;

  protected:
    bool initWithAction(ActionInterval* action);
    ActionInterval* m_inner = nullptr;
};

// Rate-based easings: in = t^rate, out = t^(1/rate), in-out joins the two halves.
class EaseRateAction : public ActionEase {
  public:
    float getRate() const { return m_rate; }

  protected:
    float m_rate = 2.0f;
};

#define TF_DECLARE_RATE_EASE(Name)                               \
    class Name : public EaseRateAction {                         \
      public:                                                    \
        static Name* create(ActionInterval* action, float rate); \
        Name* clone() const override;                            \
        float ease(float t) const override;                      \
    };

#define TF_DECLARE_EASE(Name)                        \
    class Name : public ActionEase {                 \
      public:                                        \
        static Name* create(ActionInterval* action); \
        Name* clone() const override;                \
        float ease(float t) const override;          \
    };

TF_DECLARE_RATE_EASE(EaseIn)
TF_DECLARE_RATE_EASE(EaseOut)
TF_DECLARE_RATE_EASE(EaseInOut)
TF_DECLARE_EASE(EaseSineIn)
TF_DECLARE_EASE(EaseSineOut)
TF_DECLARE_EASE(EaseSineInOut)
// Back easings overshoot slightly (by the usual 1.70158 factor) before settling.
TF_DECLARE_EASE(EaseBackIn)
TF_DECLARE_EASE(EaseBackOut)

#undef TF_DECLARE_RATE_EASE
#undef TF_DECLARE_EASE

}  // namespace tf
