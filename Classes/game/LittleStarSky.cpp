// Decisions of the night-sky scene (see the header).
#include "game/LittleStarSky.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace {

// r mod n of one fresh draw, never negative whatever the source hands out.
int draw(tf::Random& random, int modulus) {
    return static_cast<int>(static_cast<unsigned>(random.nextInt()) % static_cast<unsigned>(modulus));
}

}  // namespace

LittleStarEvent littleStarEventAt(int tiles) {
    switch (tiles) {
        case 15:
            return LittleStarEvent::BigTreesAway;
        case 22:
            return LittleStarEvent::ChangeBackground;
        case 110:
            return LittleStarEvent::DeepSky;
        default:
            return LittleStarEvent::None;
    }
}

bool littleStarCityOpensAt(int tiles) { return tiles == 28; }

int littleStarStarStep(int tiles, const int thresholds[6]) {
    int step = 0;
    for (int k = 1; k <= 6; ++k)
        if (thresholds[k - 1] == tiles) step = k;
    return step;
}

void MeteorClock::start(tf::Random& random) {
    m_timer = static_cast<float>(draw(random, 3) + 3);
    m_started = true;
}

std::vector<tf::Vec2> MeteorClock::step(float dt, tf::Random& random, const tf::Size& win) {
    if (!m_started) return {};
    if (m_timer > 0.0f) {
        m_timer -= dt;
        return {};
    }
    static const std::vector<tf::Vec2> kFormations[5] = {
        {{0, 0}, {100, 0}, {50, 150}}, {{0, 0}, {150, 0}},
        {{0, 0}, {-100, 20}},          {{0, 0}, {100, 0}, {50, 150}, {20, -150}},
        {{0, 0}, {-100, 100}},
    };
    m_timer = static_cast<float>(draw(random, 5) + 10);
    const std::vector<tf::Vec2>& shape = kFormations[draw(random, 5)];
    const float x = win.width + static_cast<float>(draw(random, 30));
    const float y = win.height + static_cast<float>(draw(random, 50));
    std::vector<tf::Vec2> points;
    points.reserve(shape.size());
    for (const tf::Vec2& offset : shape) points.push_back(tf::Vec2(x, y) + offset);
    return points;
}

tf::Vec2 meteorTarget(const tf::Vec2& from, float winWidth, float meteorHeight) {
    return tf::Vec2(from.x - winWidth - meteorHeight, from.y - winWidth - meteorHeight);
}

std::vector<Firework> planFireworks(tf::Random& random) {
    const int count = draw(random, 3) + 2;
    std::vector<Firework> out(static_cast<size_t>(count));
    for (Firework& f : out) {
        f.delay = static_cast<float>(draw(random, 20)) * 0.5f + static_cast<float>(count) * 0.2f;
        const float x = static_cast<float>(draw(random, 620) + 50);
        const float y = static_cast<float>(draw(random, 880) + 400);
        f.position = tf::Vec2(x, y);
    }
    return out;
}

std::vector<size_t> fireworksStep(std::vector<Firework>& fireworks, float dt, bool& allDone) {
    std::vector<size_t> due;
    allDone = true;
    for (size_t i = 0; i < fireworks.size(); ++i) {
        Firework& f = fireworks[i];
        // A delay that lands exactly on 0 has run out too, so no firework is ever skipped.
        if (f.delay > 0.0f && f.delay - dt <= 0.0f) due.push_back(i);
        f.delay -= dt;
        if (f.delay > 0.0f) allDone = false;
    }
    return due;
}

float skyScrollStep(float& remaining, float speed, float dt) {
    if (remaining <= 0.0f) {
        remaining = 0.0f;
        return 0.0f;
    }
    const float step = std::min(std::max(speed * 0.35f * dt, 0.0f), remaining);
    remaining -= step;
    return step;
}
