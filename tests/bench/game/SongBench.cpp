// Song pipeline figures: loading and sequencing the longest shipped song, parsing notation tokens, and
// sounding a chord through the note-player bridge.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SoundNotePlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"

namespace {

// Points file access at the built assets and picks the catalogue song with the largest file.
int longestShippedSong() {
    static int id = [] {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_BINARY_DIR "/assets");
        GameInitManager::getInstance()->reload();
        SongManager* songs = SongManager::getInstance();
        int best = 0;
        std::uintmax_t bestSize = 0;
        for (int place = 0; place < songs->getSongCount(); ++place) {
            SongModel* song = songs->getSongAt(place);
            std::error_code error;
            const auto size = std::filesystem::file_size(
                tf::FileUtils::getInstance()->fullPathForFilename("song/" + song->getFileName()), error);
            if (!error && size > bestSize) {
                bestSize = size;
                best = song->getID();
            }
        }
        return best;
    }();
    return id;
}

void BM_LoadAndSequenceLongestSong(benchmark::State& state) {
    const int id = longestShippedSong();
    if (id == 0) {
        state.SkipWithError("no shipped songs under the build's assets");
        return;
    }
    int tiles = 0;
    for (auto _ : state) {
        // A fresh manager reads the catalogue and the song file again each time.
        state.PauseTiming();
        SongManager::destroyInstance();
        SongManager* songs = SongManager::getInstance();
        state.ResumeTiming();
        songs->loadSong(id);
        std::vector<SongNoteModel*> accompaniment;
        SongNoteModel merge;
        tiles = 0;
        while (songs->nextTile(accompaniment, merge)) ++tiles;
        tf::AutoreleasePool::getInstance()->clear();
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_LoadAndSequenceLongestSong)->Unit(benchmark::kMillisecond);

void BM_ParseMillionTokens(benchmark::State& state) {
    const char* tokens[] = {"c1[L]", "(c1&e1&g1)[KL]", "c1~d1~e1[L]", "empty[Q]", "#f2[J]", "(A-2&c5)[GHIJ]"};
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) {
            SongNoteModel* note = SongNoteModel::create(tokens[i % 6]);
            benchmark::DoNotOptimize(note);
            note->release();
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ParseMillionTokens)->Unit(benchmark::kMillisecond);

// Answers every Java call at once, as a loaded phone would.
class SilentJavaSide : public tf::JniBackend {
  public:
    const char* getName() const override { return "silent"; }
    bool callStatic(const std::string&, const std::string&, const std::string&, const tf::JniSignature&,
                    const std::vector<tf::JniArg>&, tf::JniValue&) override {
        return true;
    }
    std::string readString(void*, void*) override { return std::string(); }
};

void BM_PlayChord(benchmark::State& state) {
    tf::setLogSink([](tf::LogLevel, const std::string&) {});
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::JniHelper::setBackend(std::make_shared<SilentJavaSide>());
    GameData::getInstance()->setIsVoiceEnable(true);
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    SongNoteModel* chord = SongNoteModel::create("(c1&e1&g1)[L]");
    for (auto _ : state) SongManager::getInstance()->playNote(chord);
    chord->release();
    tf::JniHelper::setBackend(nullptr);
}
BENCHMARK(BM_PlayChord);

}  // namespace

BENCHMARK_MAIN();
