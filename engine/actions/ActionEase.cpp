// Easing curves.
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Log.h"

namespace tf {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

// On null nothing has been retained yet, so create can simply delete the new object; the
// destructor accepts a null m_inner.
bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        TF_LOGW("ActionEase: null inner action");
        return false;
    }
    initWithDuration(action->getDuration());
    action->retain();
    m_inner = action;
    return true;
}

// The inner action is started so that it reads its start values from the target. After that this
// class drives it through update alone and does not step it.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// The end is passed on as exactly 1, so rounding in a curve cannot leave the inner action short of
// its final state. Before that, a back easing may hand on values below 0 or above 1.
void ActionEase::update(float t) { m_inner->update(t >= 1.0f ? 1.0f : ease(t)); }

// The new object retains the inner action through initWithAction. A clone wraps a clone of the
// inner action, so the two wrappers share no running state.
#define TF_DEFINE_RATE_EASE(Name)                            \
    Name* Name::create(ActionInterval* action, float rate) { \
        auto* a = new (std::nothrow) Name();                 \
        if (!a || !a->initWithAction(action)) {              \
            delete a;                                        \
            return nullptr;                                  \
        }                                                    \
        a->m_rate = rate;                                    \
        a->autorelease();                                    \
        return a;                                            \
    }                                                        \
    Name* Name::clone() const { return withTag(create(m_inner->clone(), m_rate), m_tag); }

#define TF_DEFINE_EASE(Name)                     \
    Name* Name::create(ActionInterval* action) { \
        auto* a = new (std::nothrow) Name();     \
        if (!a || !a->initWithAction(action)) {  \
            delete a;                            \
            return nullptr;                      \
        }                                        \
        a->autorelease();                        \
        return a;                                \
    }                                            \
    Name* Name::clone() const { return withTag(create(m_inner->clone()), m_tag); }

TF_DEFINE_RATE_EASE(EaseIn)
TF_DEFINE_RATE_EASE(EaseOut)
TF_DEFINE_RATE_EASE(EaseInOut)
TF_DEFINE_EASE(EaseSineIn)
TF_DEFINE_EASE(EaseSineOut)
TF_DEFINE_EASE(EaseSineInOut)
TF_DEFINE_EASE(EaseBackIn)
TF_DEFINE_EASE(EaseBackOut)

float EaseIn::ease(float t) const { return std::pow(t, m_rate); }

// A rate of 0 has no reciprocal, so it yields 1 for every t.
float EaseOut::ease(float t) const { return m_rate != 0.0f ? std::pow(t, 1.0f / m_rate) : 1.0f; }

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
float EaseInOut::ease(float t) const {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, m_rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, m_rate);
}

float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2.0f); }

float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2.0f); }

float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

// The curve first runs backwards: t = 0.5 gives about -0.088.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

// Mirror image of EaseBackIn, reached by shifting t to the range -1 to 0: t = 0.5 gives about
// 1.088, then it settles at 1.
float EaseBackOut::ease(float t) const {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

}  // namespace tf
