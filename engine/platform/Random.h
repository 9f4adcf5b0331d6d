// Random: the engine-wide random source (a shared MT19937 and a separate rand()-style stream), seedable
// and replaceable so tests get the draws they script.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <random>

namespace tf {

class Random {
  public:
    // The largest value of nextInt() and rand(), as with a 31-bit rand().
    static constexpr int kMax = 2147483647;

    // Seeded from the system's entropy until seed() is called.
    Random();
    virtual ~Random();

    // One draw of the shared MT19937 through a uniform integer distribution over [0, kMax].
    virtual int nextInt();
    // One draw of the shared MT19937, uniform over [low, high] (both included); low when high < low.
    virtual int nextIntInRange(int low, int high);
    // One value of the rand()-style stream, uniform over [0, kMax]. It has its own generator, so these
    // draws never shift the MT19937 sequence.
    virtual int rand();
    // Reseeds both streams: the same seed gives the same draws on every run (--seed).
    virtual void seed(std::uint32_t value);

    // The source in use: the engine's own unless a test installed another. setInstance(nullptr) restores
    // the engine's own; the caller keeps ownership of what it installs. Gives the previous source.
    static Random* getInstance();
    static Random* setInstance(Random* source);

  private:
    std::mutex m_mutex;
    std::mt19937 m_mt;
    std::minstd_rand m_rand;
};

// A source that gives queued values first (in order, per stream), then falls back to its own seeded
// generators. Queued values are handed out as given, so tests can reach any branch.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::uint32_t seedValue = 1) { seed(seedValue); }

    // Values for nextInt() and nextIntInRange() (the latter clamps them into its range).
    void queueInts(std::initializer_list<int> values);
    void queueRands(std::initializer_list<int> values);

    int nextInt() override;
    int nextIntInRange(int low, int high) override;
    int rand() override;

  private:
    bool popInt(int& out);
    std::mutex m_queueMutex;
    std::deque<int> m_ints;
    std::deque<int> m_rands;
};

}  // namespace tf
