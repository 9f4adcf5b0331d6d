// Fixed game steps per drawn frame, and the precise pacing of the window's frames.
#include "engine/platform/GameLoop.h"

#include <SDL2/SDL.h>

#include "engine/core/Director.h"

namespace tf {

GameLoop::GameLoop(Director* director, double stepSeconds) : m_director(director), m_stepper(stepSeconds) {}

int GameLoop::runFrame(double elapsedSeconds) {
    int steps = m_stepper.advance(elapsedSeconds);
    for (int i = 0; i < steps; ++i) step(i == steps - 1);
    return steps;
}

void GameLoop::runOneStep() { step(true); }

void GameLoop::step(bool draw) {
    const float dt = static_cast<float>(m_stepper.getStepSeconds());
    if (m_director) {
        if (draw)
            m_director->tick(dt);
        else
            m_director->update(dt);
    }
    if (m_stepHook) m_stepHook(dt);
}

FramePacer::FramePacer(double intervalSeconds)
    : m_interval(intervalSeconds > 0.0 ? intervalSeconds : 1.0 / 60.0),
      m_frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {
    m_last = now();
    m_deadline = m_last + m_interval;
}

double FramePacer::now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / m_frequency; }

double FramePacer::wait(bool vsync) {
    double t = now();
    const bool early = t - m_last < m_interval * 0.5;
    if (!vsync || early) {
        // Sleep in whole milliseconds to about a millisecond before the deadline, then spin the rest.
        for (double left = m_deadline - t; left > 0.002; left = m_deadline - t) {
            SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
            t = now();
        }
        while (t < m_deadline) t = now();
    }
    // An overrun of more than a frame starts a fresh schedule; a small one keeps the old beat.
    m_deadline = t > m_deadline + m_interval ? t + m_interval : m_deadline + m_interval;
    double elapsed = t - m_last;
    m_last = t;
    return elapsed;
}

}  // namespace tf
