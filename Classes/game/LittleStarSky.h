// The decisions of the night-sky scene of song 2: which scenery step a played-tile count starts, the star
// step of a count, the meteor formations and their timer, the fireworks with their delays, and the scroll
// of the tall sky. Every random draw comes from the source passed in, one uniform integer a draw.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

namespace tf {
class Random;
}

enum class LittleStarEvent {
    None,
    BigTreesAway,      // the two big trees drift off and go
    ChangeBackground,  // the next background phase
    DeepSky,           // the star particles change, then the next background phase
};

// The step started when the given number of tiles has been scored (None for every other count).
LittleStarEvent littleStarEventAt(int tiles);

// Whether a long tile starting as the given tile opens the city (only the 28th tile does).
bool littleStarCityOpensAt(int tiles);

// The highest star step k (1..6) whose threshold equals tiles exactly; 0 when none does.
int littleStarStarStep(int tiles, const int thresholds[6]);

// Meteors start after star step 2 and keep coming for the rest of the run.
class MeteorClock {
  public:
    // Arms the clock: the first formation comes after (r mod 3) + 3 seconds.
    void start(tf::Random& random);
    bool isStarted() const { return m_started; }
    float getTimer() const { return m_timer; }

    // One frame: while the timer is above 0 it runs down by dt and nothing is due. Otherwise the timer
    // restarts at (r mod 5) + 10 seconds and the points of the formation due now are given: formation
    // r mod 5 of five fixed shapes, offset from (W + (r mod 30), H + (r mod 50)). Nothing before start().
    std::vector<tf::Vec2> step(float dt, tf::Random& random, const tf::Size& win);

  private:
    float m_timer = 0.0f;
    bool m_started = false;
};

// Where a meteor that starts at `from` ends its flight: down and to the left by the window width and its
// own height.
tf::Vec2 meteorTarget(const tf::Vec2& from, float winWidth, float meteorHeight);

struct Firework {
    float delay = 0.0f;  // seconds until it bursts
    tf::Vec2 position;
};

// The fireworks of star step 3: (r mod 3) + 2 of them, each with the delay (r mod 20) x 0.5 + count x 0.2
// seconds and the position ((r mod 620) + 50, (r mod 880) + 400), drawn in that order.
std::vector<Firework> planFireworks(tf::Random& random);

// One frame of the fireworks: every delay runs down by dt; the indices of those whose delay runs out in
// this frame are given. allDone is set once every delay has run out.
std::vector<size_t> fireworksStep(std::vector<Firework>& fireworks, float dt, bool& allDone);

// One frame of the tall sky's scroll: the distance it moves down this frame (speed x 0.35 x dt, never
// more than is left), taken from `remaining`. The scroll is over once `remaining` is 0.
float skyScrollStep(float& remaining, float speed, float dt);
