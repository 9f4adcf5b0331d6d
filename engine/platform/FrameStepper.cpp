// The fixed-step accumulator of the desktop loop.
#include "engine/platform/FrameStepper.h"

#include <cmath>

namespace tf {

FrameStepper::FrameStepper(double stepSeconds, int maxSteps)
    : m_step(stepSeconds > 0.0 ? stepSeconds : 1.0 / 60.0), m_maxSteps(maxSteps > 0 ? maxSteps : 1) {}

int FrameStepper::advance(double elapsedSeconds) {
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0.0) elapsedSeconds = 0.0;
    // A little slack so a frame of exactly one step (give or take the timer's rounding) runs one step.
    const double slack = m_step * 1e-3;
    if (elapsedSeconds > m_step * m_maxSteps + slack) {
        m_accumulated = 0.0;
        return 1;
    }
    m_accumulated += elapsedSeconds;
    int steps = static_cast<int>(std::floor((m_accumulated + slack) / m_step));
    if (steps > m_maxSteps) steps = m_maxSteps;
    m_accumulated -= steps * m_step;
    if (m_accumulated < 0.0) m_accumulated = 0.0;
    return steps;
}

}  // namespace tf
