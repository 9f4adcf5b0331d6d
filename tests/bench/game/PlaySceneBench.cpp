// The whole playing scene, frame by frame: a shipped song started through the game's own entry, the HUD,
// the effects, the play field and the test autoplayer tapping through the event dispatcher, drawn by the GL
// renderer on the offscreen driver (each frame waits for its drawing), with the desktop host's stand-ins
// for the Java side. Prints the median, the 99th percentile and the worst frame time over the run, and
// how many frames went over the 16.7 ms a 60 Hz display allows. Not a test: it only measures.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongRecordManager.h"
#include "data/SoundNotePlayer.h"
#include "desktop/host/DesktopHost.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/testing/TestHarness.h"
#include "frame/DataDecode.h"
#include "frame/MultiLanguageManager.h"
#include "game/GameScene.h"
#include "game/game/AutoPlayer.h"
#include "home/HomeScenes.h"
#include "support/OffscreenGL.h"

namespace {

constexpr int kFrames = 60 * 60;  // a minute of play

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    const int songId = argc > 1 ? std::atoi(argv[1]) : 5;
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::UserDefault::destroyInstance();
    tftest::FrameClock clock;
    tf::Clock::setInstance(&clock);
    tf::ScriptedRandom random(7);
    tf::Random::setInstance(&random);
    tf::AudioEngine::getInstance()->start(std::make_unique<tf::NullAudioBackend>());
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
    qor_InstallDataDecode();
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    GameInitManager::getInstance()->reload();
    GameData::getInstance()->setIsVoiceEnable(true);

    tftest::OffscreenGL gl;
    const bool drawn = tftest::OffscreenGL::available() && gl.open(720, 1280);
    installHomeScenes();
    tf::TestHarness harness(tf::Size(720.0f, 1280.0f));
    if (drawn) harness.director()->setRenderer(gl.renderer());
    for (const char* atlas : {"img/game.plist", "img/game_2.plist", "img/home_3.plist", "img/block.plist",
                              "img/block1.plist", "img/first_song.plist"})
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    char dirTemplate[] = "/tmp/tf-playbench-XXXXXX";
    const char* hostDir = mkdtemp(dirTemplate);
    tf::HostSettings settings;
    tf::DesktopHost host(settings, hostDir ? std::string(hostDir) + "/" : std::string("/tmp/"));
    host.start();
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    harness.runScene(tf::Scene::create());

    SongRecordManager::getInstance()->startGamePlay(songId, false);
    GameScene* scene = nullptr;
    for (int i = 0; i < 240 && !(scene && scene->getIsViewBuilt()); ++i) {
        host.update(tf::TestHarness::kFrame);
        harness.step();
        scene = dynamic_cast<GameScene*>(harness.runningScene());
    }
    if (!scene || !scene->getIsViewBuilt() || !scene->getBlocksLayer()) {
        std::printf("song %d did not start in its playing scene: nothing measured\n", songId);
        return 1;
    }
    for (int i = 0; i < 15; ++i) {
        host.update(tf::TestHarness::kFrame);
        harness.step();
    }
    tftest::AutoPlayer player(harness, scene->getBlocksLayer());
    player.tapLine = 0.5f;
    std::vector<double> millis, submitted;
    millis.reserve(kFrames);
    submitted.reserve(kFrames);
    int frames = 0;
    for (; frames < kFrames; ++frames) {
        if (dynamic_cast<GameScene*>(harness.runningScene()) != scene ||
            scene->getBlocksLayer()->getIsGameOver())
            break;
        const auto start = std::chrono::steady_clock::now();
        host.update(tf::TestHarness::kFrame);
        player.frame();
        submitted.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (drawn) glFinish();
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const int over = static_cast<int>(
        std::count_if(millis.begin(), millis.end(), [](double ms) { return ms > 1000.0 / 60.0; }));
    std::printf("playing scene of song %d, %s, autoplayed: %d frames (%d taps)\n", songId,
                drawn ? "drawn by the GL renderer offscreen (each frame waits for its drawing)"
                      : "on the null renderer (no GL here)",
                frames, player.taps);
    std::printf(
        "whole frame (game, drawing and its rasterisation): median %.3f ms  p99 %.3f ms  worst %.3f ms; "
        "%d frames over 16.7 ms\n",
        percentile(millis, 0.5), percentile(millis, 0.99), percentile(millis, 1.0), over);
    std::printf(
        "game thread only (input, update, draw calls handed to GL): median %.3f ms  p99 %.3f ms  worst "
        "%.3f ms\n",
        percentile(submitted, 0.5), percentile(submitted, 0.99), percentile(submitted, 1.0));
    host.stop();
    tf::AudioEngine::getInstance()->end();
    if (hostDir) {
        std::string cleanup = std::string("rm -rf '") + hostDir + "'";
        if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", hostDir);
    }
    return 0;
}
