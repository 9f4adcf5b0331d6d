// Progress-timer actions.
#include "engine/actions/ActionProgress.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/nodes/ProgressTimer.h"

namespace tf {

// Moves a ProgressTimer's percentage in a straight line from a start value to an end value.
// startWithTarget settles the start value and whether the target is a timer at all; update relies
// on both, so it must not run first. ProgressFromTo shares this path and replaces only the start
// value.
ProgressTo* ProgressTo::create(float duration, float to) {
    auto* a = new (std::nothrow) ProgressTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = to;
    a->autorelease();
    return a;
}

ProgressTo* ProgressTo::clone() const { return withTag(create(m_duration, m_to), m_tag); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_isTimer = timer != nullptr;
    if (!timer) {
        TF_LOGW("ProgressTo: the target \"%s\" is not a progress timer",
                target ? target->getName().c_str() : "");
        return;
    }
    m_from = timer->getPercentage();
}

void ProgressTo::update(float t) {
    // The flag from startWithTarget is what makes this static_cast valid. From 20 to 80, t = 0.25
    // sets 35.
    if (m_isTimer && m_target)
        static_cast<ProgressTimer*>(m_target)->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* a = new (std::nothrow) ProgressFromTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_start = from;
    a->m_to = to;
    a->autorelease();
    return a;
}

ProgressFromTo* ProgressFromTo::clone() const { return withTag(create(m_duration, m_start, m_to), m_tag); }

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Must follow the base call, which has just put the timer's current percentage in m_from.
    m_from = m_start;
}

}  // namespace tf
