// A soak of whole runs: songs started through the game's entry and autoplayed on the real scenes, headless,
// TF_SOAK_RUNS runs (48 unless set; more for a longer soak). After the warm-up (caches fill), a run must not
// leave more live engine objects than the run that ended the same way before it, and the heap in use must
// not climb from run to run.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "game/game/ScenePlayFixture.h"

namespace {

using tftest::AutoPlayer;
using tftest::ScenePlay;

class Soak : public ScenePlay {
  protected:
    // The runs repeat every kCycle (two songs, six tile counts); the first kWarmRuns fill the caches.
    static constexpr int kCycle = 6;
    static constexpr int kWarmRuns = 2 * kCycle;

    // One run of a song from its start tile to the result, the autoplayer missing after `tiles` tiles.
    bool oneRun(int songId, int tiles) {
        GameScene* scene = startSong(songId);
        if (!scene) return false;
        AutoPlayer player(*m_harness, scene->getBlocksLayer());
        if (!playUntil(player, [&] { return scene->getTiles() >= tiles || onResult(); })) return false;
        player.playing = false;
        return waitUntil([&] { return onResult(); }, 60 * 60);
    }
    // The records of the calls the stand-ins and the silent sound backend received (bounded, but they fill
    // for longer than a soak lasts) are emptied after each run, so that only the game's own memory is
    // measured.
    void forgetHostCalls() {
        if (auto* audio = dynamic_cast<tf::NullAudioBackend*>(tf::AudioEngine::getInstance()->getBackend()))
            audio->clearCalls();
        m_host->ads().clearCalls();
        m_host->functions().clearCalls();
        m_host->gameServices().clearCalls();
        m_host->analytics().clear();
        m_host->notePlayer().clearPlayed();
    }
    static size_t heapInUse() {
        malloc_trim(0);
        return mallinfo2().uordblks;
    }
};

TEST_F(Soak, RunAfterRunLeavesNoObjectOrHeapBehind) {
    const char* wanted = std::getenv("TF_SOAK_RUNS");
    // Whole cycles, at least four after the warm-up.
    const int runs = std::max(kWarmRuns + 4 * kCycle, wanted ? std::atoi(wanted) : 48) / kCycle * kCycle;
    const int songs[] = {tftest::kSongId, 8};
    std::vector<long> objects;
    std::vector<double> heap;
    for (int run = 0; run < runs; ++run) {
        // Fewer tiles than a relive offer needs, so every run ends at its result; the song and the tile
        // count come round every kCycle runs.
        ASSERT_TRUE(oneRun(songs[run % 2], 3 + run % kCycle)) << "run " << run << " did not reach its result";
        frames(2);
        forgetHostCalls();
        tf::AutoreleasePool::getInstance()->clear();
        objects.push_back(tf::Ref::getLiveCount());
        heap.push_back(static_cast<double>(heapInUse()));
    }
    // Each run is measured on its result screen, which holds more or fewer nodes by the stars and crowns of
    // the run, so a run is compared with runs that ended the same way, a whole number of cycles before. The
    // last cycle against the first after the warm-up: an object left per run adds one per cycle (three or
    // more here), an object made once (a singleton a later screen asks for) at most a couple.
    const size_t first = kWarmRuns;
    ASSERT_EQ(objects.size() % kCycle, 0u);
    const size_t last = objects.size() - kCycle;
    for (size_t p = 0; p < kCycle; ++p) {
        EXPECT_LE(objects[last + p], objects[first + p] + 2)
            << "live objects climb from run " << first + p << " to run " << last + p;
    }
    // The heap: per phase of the cycle, the median of its growth from one cycle to the next. A leak grows it
    // on every cycle (in the phases that leak), while a cache that fills once (a font opened at a new size
    // when a dialog first shows) moves it on one cycle only. Allocator noise is a few hundred bytes a run;
    // a node left per run is over a kilobyte.
    for (size_t p = 0; p < kCycle; ++p) {
        std::vector<double> growth;
        for (size_t i = first + kCycle + p; i < heap.size(); i += kCycle)
            growth.push_back((heap[i] - heap[i - kCycle]) / kCycle);
        ASSERT_GE(growth.size(), 3u);
        std::nth_element(growth.begin(), growth.begin() + static_cast<long>(growth.size() / 2), growth.end());
        const double median = growth[growth.size() / 2];
        EXPECT_LT(median, 1024.0) << "the heap grows by " << median << " bytes a run in phase " << p << " ("
                                  << heap[first + p] << " bytes after the warm-up, " << heap[last + p]
                                  << " at the end)";
    }
}

}  // namespace
