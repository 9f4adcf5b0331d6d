// The computer opponent's score during a battle: it follows the player's own board, scoring the value of
// the next row still to be played one row-time later, until it reaches its destination score. Time comes
// in as the frame's elapsed seconds and chance from the engine's random source, so a table of frames and
// rows gives the same scores every time.
#pragma once

#include <functional>

namespace tf {
class Random;
}

// What the opponent sees of the player's board: the next unplayed row, if there is one.
struct AINextRow {
    bool present = false;
    float height = 0.0f;  // design units
    float tiles = 0.0f;   // the row's tile count
};

class AIScoreModel {
  public:
    using NextRowSource = std::function<AINextRow()>;

    // The board's row-times the opponent waits before its first step.
    static constexpr int kFirstStepRows = 3;
    // A long row is scored as its length plus one when a rand() draw over 2^31 lies above this.
    static constexpr double kLongRowChance = 0.1;

    // An opponent that stops at destScore; it does not run until start().
    explicit AIScoreModel(int destScore) : m_destScore(destScore) {}

    // Starts the opponent: its first step comes kFirstStepRows row-times from now at this board speed.
    void start(float unitHeight, float speed);

    // One frame of dt seconds. While the wait runs it only counts down. When the wait is over the
    // opponent adds its pending increment, looks at the next row to set the next increment and wait, and
    // stops once its score has reached the destination. Gives whether the score was stepped (the caller
    // shows it). Nothing happens when the opponent is not running.
    bool update(float dt, float unitHeight, float speed, const NextRowSource& nextRow, tf::Random& random);

    bool isRunning() const { return m_running; }
    // The destination has been reached: the opponent has finished its song.
    bool isFinished() const { return m_finished; }
    int getScore() const { return m_score; }
    int getDestScore() const { return m_destScore; }
    int getIncrement() const { return m_increment; }
    int getStepRows() const { return m_stepRows; }
    float getTimer() const { return m_timer; }
    // Stops the opponent where it is (the player's run ended).
    void stop() { m_running = false; }

    // Seconds the board needs to scroll by that many rows; 0 when it does not move (the step comes at once).
    static float rowsTime(int rows, float unitHeight, float speed);

  private:
    int m_destScore;
    int m_score = 0;
    int m_increment = 0;
    int m_stepRows = 0;
    float m_timer = 0.0f;
    bool m_running = false;
    bool m_finished = false;
};
