// Random: the shared MT19937, the rand()-style stream, and the scripted source for tests.
#include "engine/platform/Random.h"

#include <algorithm>
#include <atomic>

namespace tf {

namespace {

std::atomic<Random*> s_installed{nullptr};

Random* ownSource() {
    static Random s_own;
    return &s_own;
}

}  // namespace

Random::Random() {
    std::random_device entropy;
    m_mt.seed(entropy());
    m_rand.seed(entropy());
}

Random::~Random() = default;

int Random::nextInt() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::uniform_int_distribution<int>(0, kMax)(m_mt);
}

int Random::nextIntInRange(int low, int high) {
    if (high <= low) return low;
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::uniform_int_distribution<int>(low, high)(m_mt);
}

int Random::rand() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::uniform_int_distribution<int>(0, kMax)(m_rand);
}

void Random::seed(std::uint32_t value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mt.seed(value);
    // minstd_rand treats a seed of 0 (mod its modulus) as 1; mixing keeps seeds 0 and 1 apart.
    m_rand.seed(value ^ 0x9E3779B9u);
}

Random* Random::getInstance() {
    Random* r = s_installed.load();
    return r ? r : ownSource();
}

Random* Random::setInstance(Random* source) {
    Random* previous = s_installed.exchange(source);
    return previous ? previous : ownSource();
}

void ScriptedRandom::queueInts(std::initializer_list<int> values) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_ints.insert(m_ints.end(), values.begin(), values.end());
}

void ScriptedRandom::queueRands(std::initializer_list<int> values) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_rands.insert(m_rands.end(), values.begin(), values.end());
}

bool ScriptedRandom::popInt(int& out) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_ints.empty()) return false;
    out = m_ints.front();
    m_ints.pop_front();
    return true;
}

int ScriptedRandom::nextInt() {
    int v = 0;
    return popInt(v) ? v : Random::nextInt();
}

int ScriptedRandom::nextIntInRange(int low, int high) {
    int v = 0;
    if (!popInt(v)) return Random::nextIntInRange(low, high);
    if (high <= low) return low;
    return std::clamp(v, low, high);
}

int ScriptedRandom::rand() {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_rands.empty()) {
            int v = m_rands.front();
            m_rands.pop_front();
            return v;
        }
    }
    return Random::rand();
}

}  // namespace tf
