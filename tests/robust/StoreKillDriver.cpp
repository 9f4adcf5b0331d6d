// The kill test's writer: the real play field autoplayed over the shipped assets, with every scored tile
// booked in the real store (SQLite in the folder given) through the game's own writes: the gold counter and
// the song's best score. After each booking returns, one line "ack <gold>" goes to stdout: from then on the
// write must survive a kill. It plays the song again and again until it is killed.
#include <cstdio>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SoundNotePlayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/testing/TestHarness.h"
#include "game/BlocksLayer.h"
#include "game/game/AutoPlayer.h"

namespace {
constexpr int kSongId = 2;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    tf::setLogSink([](tf::LogLevel, const std::string&) {});
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
    tf::FileUtils::getInstance()->setWritablePath(argv[1]);
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Sqlite);
    if (!tf::UserDefault::getInstance()->isPersistent()) {
        std::fprintf(stderr, "the store in %s does not open\n", argv[1]);
        return 1;
    }
    tftest::FrameClock clock;
    tf::Clock::setInstance(&clock);
    tf::JniHelper::setBackend(std::make_shared<tftest::NoteRecorder>());
    tf::AudioEngine::getInstance()->start(std::make_unique<tf::NullAudioBackend>());
    GameInitManager::getInstance()->reload();
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    GameData* data = GameData::getInstance();
    std::printf("ready %d\n", data->getGoldNum());
    std::fflush(stdout);
    for (;;) {
        SongManager::getInstance()->loadSong(kSongId);
        tf::TestHarness harness;
        tf::Scene* scene = tf::Scene::create();
        const tf::Size win = harness.director()->getWinSize();
        BlocksLayer* field = BlocksLayer::create(win.width, win.height, 4, 4);
        if (!field) return 1;
        bool over = false;
        field->setScoredCallback([&](BlocksLayer*, int score) {
            data->setGoldNum(data->getGoldNum() + 1, "KILL", "TILE");
            SongRecordManager::getInstance()->saveBestScore(kSongId, score, score);
            std::printf("ack %d\n", data->getGoldNum());
            std::fflush(stdout);
        });
        field->setGameOverCallback([&](BlocksLayer*) { over = true; });
        scene->addChild(field, 1);
        harness.runScene(scene);
        tftest::AutoPlayer player(harness, field);
        for (int frame = 0; frame < 60 * 600 && !over; ++frame) player.frame();
    }
}
