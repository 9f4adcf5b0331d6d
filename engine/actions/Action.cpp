// Action bases: start, stop and time stepping.
#include "engine/actions/Action.h"

#include <algorithm>

namespace tf {

// A subclass that keeps this version counts as finished before its first step.
bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

// m_originalTarget is left set; a null m_target tells a running step that the action was stopped.
void Action::stop() { m_target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    // Negative durations become 0, which step treats as complete at once.
    m_duration = duration > 0.0f ? duration : 0.0f;
    m_elapsed = 0.0;
    return true;
}

// Summed frame times may fall just short: 0.9999995 of 1.0 already counts as done.
bool ActionInterval::isDone() const { return m_elapsed + kTimeEpsilon >= m_duration; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    if (m_duration <= 0.0f || m_elapsed + kTimeEpsilon >= m_duration) {
        update(1.0f);
    } else {
        update(static_cast<float>(std::max(0.0, m_elapsed / m_duration)));
    }
}

// With a duration of 1.0 and 1.25 elapsed, 0.25 is left over.
double ActionInterval::getOvershoot() const { return std::max(0.0, m_elapsed - m_duration); }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
    m_overshoot = 0.0;
}

void ActionInstant::step(float dt) {
    if (m_done) return;
    // Set before update, because a callback run there may stop this action.
    m_done = true;
    m_overshoot = dt > 0.0f ? dt : 0.0;
    update(1.0f);
}

}  // namespace tf
