// The desktop frame loop's game side: each drawn frame runs the whole fixed game steps that are due, and
// only the last of them draws.
#pragma once

#include <functional>

#include "engine/platform/FrameStepper.h"

namespace tf {

class Director;

class GameLoop {
  public:
    // Steps of `stepSeconds` on `director` (not owned); at most four steps per drawn frame.
    explicit GameLoop(Director* director, double stepSeconds = 1.0 / 60.0);

    // Called after every game step with the step's length (the desktop host's timers ride on it).
    void setStepHook(std::function<void(float)> hook) { m_stepHook = std::move(hook); }

    // One drawn frame, `elapsedSeconds` of wall time after the previous one: runs the steps due (none when
    // less than a step went by; then nothing is drawn either) and gives how many ran.
    int runFrame(double elapsedSeconds);
    // Exactly one step, drawn: headless runs and tests advance the game one step per frame.
    void runOneStep();

    const FrameStepper& getStepper() const { return m_stepper; }

  private:
    void step(bool draw);

    Director* m_director;
    FrameStepper m_stepper;
    std::function<void(float)> m_stepHook;
};

// Waits out the rest of a frame on a precise clock: a coarse sleep, then a short spin to the deadline.
// Deadlines are absolute (each one interval after the last), so rounding never adds up to a faster or
// slower rate; a frame that overran starts a new schedule from now instead of rushing to catch up.
class FramePacer {
  public:
    explicit FramePacer(double intervalSeconds = 1.0 / 60.0);
    // Waits for the next deadline and gives the wall time since the previous call. With `vsync` the swap
    // already waited for the display, so it waits only when the last frame came back much too early (a
    // driver that agrees to vertical sync without honouring it).
    double wait(bool vsync);

  private:
    double now() const;

    double m_interval;
    double m_frequency;
    double m_last;
    double m_deadline;
};

}  // namespace tf
