// The computer opponent's timed score.
#include "battle/AIScoreModel.h"

#include <cmath>

#include "engine/platform/Random.h"

namespace {

// A row measure cut to an integer; anything not a finite number at or above 0 counts as 0, and a value
// past any board's size is held at kMaxCount.
constexpr float kMaxCount = 1000.0f;

int cutToCount(float value) {
    if (!std::isfinite(value) || value <= 0.0f) return 0;
    return static_cast<int>(std::fmin(value, kMaxCount));
}

}  // namespace

float AIScoreModel::rowsTime(int rows, float unitHeight, float speed) {
    if (speed <= 0.0f || unitHeight <= 0.0f) return 0.0f;
    return unitHeight * static_cast<float>(rows) / speed;
}

void AIScoreModel::start(float unitHeight, float speed) {
    m_running = true;
    m_timer = rowsTime(kFirstStepRows, unitHeight, speed);
}

bool AIScoreModel::update(float dt, float unitHeight, float speed, const NextRowSource& nextRow,
                          tf::Random& random) {
    if (!m_running) return false;
    if (m_timer > 0.0f) {
        m_timer -= dt;
        return false;
    }
    m_score += m_increment;
    const AINextRow row = nextRow ? nextRow() : AINextRow();
    if (row.present) {
        // A row is a whole number of tile rows; the small lift keeps a quotient such as 2.9999 at 3.
        m_stepRows = unitHeight > 0.0f ? cutToCount(row.height / unitHeight + 1e-4f) : 1;
        if (m_stepRows >= 2 && static_cast<double>(random.rand()) / 2147483648.0 > kLongRowChance) {
            m_increment = m_stepRows + 1;
        } else {
            m_increment = cutToCount(row.tiles);
        }
    } else {
        m_stepRows = static_cast<int>(static_cast<unsigned>(random.nextInt()) % 2u) + 1;
    }
    m_timer = rowsTime(m_stepRows, unitHeight, speed);
    if (m_score >= m_destScore) {
        m_finished = true;
        m_running = false;
    }
    return true;
}
