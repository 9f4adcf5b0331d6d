// Turns the wall time between drawn frames into whole game steps of one fixed length, so the game runs
// the same at any drawing rate.
#pragma once

namespace tf {

class FrameStepper {
  public:
    // Steps of `stepSeconds` (1/60 s when 0 or less); at most `maxSteps` game steps per drawn frame.
    explicit FrameStepper(double stepSeconds = 1.0 / 60.0, int maxSteps = 4);

    // Adds the wall time since the previous drawn frame and gives how many steps to run now. A gap longer
    // than `maxSteps` steps is a stall (a debugger, a dragged window, a slow disk): it gets one step and
    // the rest is dropped, so the game never races to catch up. Time left over waits for the next frame.
    // Negative or non-finite times count as no time.
    int advance(double elapsedSeconds);
    // Forgets time that built up (after a pause or a return from the background).
    void reset() { m_accumulated = 0.0; }

    double getStepSeconds() const { return m_step; }
    double getPendingSeconds() const { return m_accumulated; }

  private:
    double m_step;
    int m_maxSteps;
    double m_accumulated = 0.0;
};

}  // namespace tf
