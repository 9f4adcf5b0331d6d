// Endless play with the autoplayer near the top of the speed table, headless on the null renderer: the
// time of one frame (input, the play field's update, the tiles' holds, actions) and the delay in frames
// from a tap to the note being asked of the note player.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongRecordManager.h"
#include "data/SoundNotePlayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Random.h"
#include "game/game/AutoPlayer.h"
#include "support/TempAssets.h"

namespace {

void BM_EndlessFrameAtTopSpeed(benchmark::State& state) {
    tftest::TempAssets scratch;
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::UserDefault::destroyInstance();
    tftest::FrameClock clock;
    tf::Clock* previousClock = tf::Clock::setInstance(&clock);
    tf::ScriptedRandom random(11);
    tf::Random* previousRandom = tf::Random::setInstance(&random);
    auto notes = std::make_shared<tftest::NoteRecorder>();
    tf::JniHelper::setBackend(notes);
    tf::AudioEngine::getInstance()->start(std::make_unique<tf::NullAudioBackend>());
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
    SongManager::destroyInstance();
    GameInitManager::getInstance()->reload();
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);

    SongManager* songs = SongManager::getInstance();
    SongModel* song = songs->getSongAt(songs->getSongCount() > 1 ? 1 : 0);
    songs->loadSong(song->getID());
    SongRecordManager::getInstance()->saveIsPlayed(song->getID(), true);
    {
        tf::TestHarness harness;
        tf::Scene* scene = tf::Scene::create();
        BlocksLayer* layer = BlocksLayer::create(720.0f, 1280.0f, 4, 4);
        scene->addChild(layer, 1);
        harness.runScene(scene);
        tftest::AutoPlayer player(harness, layer);
        player.tapLine = 0.8f;
        if (!player.runUntil([&] { return layer->getGameMode() == GAME_MODE_ENDLESS; }, 60 * 60 * 10)) {
            state.SkipWithError("the song never reached the endless mode");
            return;
        }
        GameData::getInstance()->setBlockMoveSpeed(layer->getUnitHeight() * 7.2f);
        notes->notes.clear();
        notes->frames.clear();
        player.tapFrames.clear();
        player.soundingTapFrames.clear();
        for (auto _ : state) {
            player.frame();
            if (layer->getIsGameOver()) {
                state.SkipWithError("the autoplayer missed a tile");
                break;
            }
        }
        // Each tap's note is asked for in the frame of the tap (0) or later.
        long long worst = 0;
        size_t next = 0;
        for (unsigned long long tap : player.soundingTapFrames) {
            while (next < notes->frames.size() && notes->frames[next] < tap) ++next;
            if (next >= notes->frames.size()) break;
            worst =
                std::max(worst, static_cast<long long>(notes->frames[next]) - static_cast<long long>(tap));
        }
        state.counters["taps"] = static_cast<double>(player.tapFrames.size());
        state.counters["tap_to_note_frames_max"] = static_cast<double>(worst);
        state.counters["rows_per_second"] =
            GameData::getInstance()->getBlockMoveSpeed() / layer->getUnitHeight();
    }
    SongRecordManager::destroyInstance();
    SongManager::destroyInstance();
    tf::AudioEngine::getInstance()->end();
    tf::JniHelper::setBackend(nullptr);
    tf::Random::setInstance(previousRandom);
    tf::Clock::setInstance(previousClock);
}
BENCHMARK(BM_EndlessFrameAtTopSpeed)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
