// A soak of whole runs: songs started through the game's entry and autoplayed on the real scenes, headless,
// run after run for TF_SOAK_SECONDS (120 unless set). After two warm-up runs (caches fill), the number of
// live engine objects must come back to the same figure after every run, and the heap in use must not
// climb from run to run.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "game/game/ScenePlayFixture.h"

namespace {

using tftest::AutoPlayer;
using tftest::ScenePlay;

class Soak : public ScenePlay {
  protected:
    // One run of a song from its start tile to the result, the autoplayer missing after `tiles` tiles.
    bool oneRun(int songId, int tiles) {
        GameScene* scene = startSong(songId);
        if (!scene) return false;
        AutoPlayer player(*m_harness, scene->getBlocksLayer());
        if (!playUntil(player, [&] { return scene->getTiles() >= tiles || onResult(); })) return false;
        player.playing = false;
        return waitUntil([&] { return onResult(); }, 60 * 60);
    }
    // The records of the calls the stand-ins received (the host's are bounded but fill for longer than a
    // soak lasts, the silent sound backend's keep everything) are emptied after each run, so that only the
    // game's own memory is measured.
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
    const char* limit = std::getenv("TF_SOAK_SECONDS");
    const double seconds = limit ? std::atof(limit) : 120.0;
    const auto start = std::chrono::steady_clock::now();
    const int songs[] = {tftest::kSongId, 8};
    std::vector<long> objects;
    std::vector<size_t> heap;
    for (int run = 0;; ++run) {
        // Fewer tiles than a relive offer needs, so every run ends at its result.
        ASSERT_TRUE(oneRun(songs[run % 2], 3 + run % 6)) << "run " << run << " did not reach its result";
        frames(2);
        forgetHostCalls();
        tf::AutoreleasePool::getInstance()->clear();
        objects.push_back(tf::Ref::getLiveCount());
        heap.push_back(heapInUse());
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (run >= 12 && elapsed >= seconds) break;
    }
    // Warm-up: the first two of each song fill the caches.
    const size_t warm = 4;
    ASSERT_GT(objects.size(), warm + 8);
    long mostObjects = 0;
    for (size_t i = warm; i < objects.size(); ++i) mostObjects = std::max(mostObjects, objects[i]);
    EXPECT_LE(mostObjects, objects[warm - 1] + 2) << "live objects climb from run to run";
    // Heap: the average of the last quarter of runs against that of the first quarter after warm-up, per
    // run in between. Allocator noise is a few kilobytes; a node left per run is over a kilobyte.
    const size_t n = objects.size() - warm;
    const size_t quarter = n / 4;
    double first = 0, last = 0;
    for (size_t i = 0; i < quarter; ++i) {
        first += static_cast<double>(heap[warm + i]);
        last += static_cast<double>(heap[heap.size() - 1 - i]);
    }
    const double growthPerRun = (last - first) / quarter / static_cast<double>(n - quarter);
    EXPECT_LT(growthPerRun, 1024.0) << "the heap grows by " << growthPerRun << " bytes a run over " << n
                                    << " runs (" << heap[warm] << " bytes after the warm-up, " << heap.back()
                                    << " at the end)";
}

}  // namespace
