// A play field on a headless stage with a recording note player, a clock that moves with the frames, a
// scripted random source, and an autoplayer that taps and holds tiles through the event dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongRecordManager.h"
#include "data/SoundNotePlayer.h"
#include "data/ThemeManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "game/BlocksLayer.h"
#include "game/SpecialBlockNodeDataManager.h"
#include "support/PlayerDataReset.h"
#include "support/TempAssets.h"
#include "game/game/AutoPlayer.h"

namespace tftest {

// The stage, the recorders and the data singletons, rebuilt for every test.
class PlayField : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        m_previousClock = tf::Clock::setInstance(&m_clock);
        m_previousRandom = tf::Random::setInstance(&m_random);
        m_notes = std::make_shared<NoteRecorder>();
        tf::JniHelper::setBackend(m_notes);
        tf::AudioEngine::getInstance()->start(std::make_unique<tf::NullAudioBackend>());
        resetData();
        addFixtureFrame("block_black_long_press_top0.png", 180, 60);
    }
    void TearDown() override {
        m_layer = nullptr;
        m_harness.reset();
        tf::SpriteFrameCache::getInstance()->removeSpriteFrameByName("block_black_long_press_top0.png");
        // Animations cached from this test's pictures must not outlive them.
        tf::AnimationCache::destroyInstance();
        tf::ArmatureDataManager::destroyInstance();
        resetData();
        tf::NotificationCenter::getInstance()->removeAll();
        tf::AudioEngine::getInstance()->end();
        tf::JniHelper::setBackend(nullptr);
        tf::Random::setInstance(m_previousRandom);
        tf::Clock::setInstance(m_previousClock);
        tf::UserDefault::destroyInstance();
        if (!m_previousRoot.empty()) tf::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
    }
    void resetData() { tftest::dropGameState(); }
    // The shipped assets of the build.
    void useShippedAssets() {
        m_previousRoot = tf::FileUtils::getInstance()->getDefaultResourceRootPath();
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
        SongManager::destroyInstance();
        GameInitManager::getInstance()->reload();
        resetData();
    }
    // A catalogue of one song (id 1) with one chapter of the given tokens, in a temporary asset root.
    void useSong(const std::string& main, const std::string& second = "", int baseBeats = 32,
                 const std::string& bpm = "120", const std::string& init = "") {
        m_assets.reset();  // the old root goes first, so the new one stays the resource root
        m_assets = std::make_unique<TempAssets>();
        m_assets->write("data/song_list.csv",
                        "index,id,file,unlock_type,unlock_val,tiles,score,bpm,icon,hard,mall,new\n"
                        "0,1,tiny.json,0,0,100,120," +
                            bpm +
                            ",1,1,0,0\n"
                            "1,2,other.json,0,0,100,120," +
                            bpm + ",1,1,0,0\n");
        const std::string song = "{\"chapters\":[{\"bpm\":90,\"baseBeats\":" + std::to_string(baseBeats) +
                                 ",\"periods\":[{\"main\":\"" + main + "\",\"second\":\"" + second +
                                 "\"}]}]}";
        m_assets->write("song/tiny.json", song);
        m_assets->write("song/other.json", song);
        m_assets->write("data/init.json",
                        init.empty() ? "{\"gold_for_first_play\":3,\"diamond_for_first_play\":1}\n" : init);
        SongManager::destroyInstance();
        GameInitManager::getInstance()->reload();
        resetData();
    }
    // Loads the song and puts a fresh play field on a fresh stage.
    BlocksLayer* start(int songId, EGAME_MODE mode = GAME_MODE_NORMAL) {
        SongManager::getInstance()->loadSong(songId);
        m_expected = expectedTileNotes(SongManager::getInstance());
        m_harness = std::make_unique<tf::TestHarness>();
        tf::Scene* scene = tf::Scene::create();
        const tf::Size win = m_harness->director()->getWinSize();
        m_layer = BlocksLayer::create(win.width, win.height, 4, 4);
        if (mode != GAME_MODE_NORMAL) m_layer->setGameMode(mode);
        m_layer->setScoredCallback([this](BlocksLayer*, int total) { m_scores.push_back(total); });
        m_layer->setGameOverCallback([this](BlocksLayer*) { ++m_gameOvers; });
        m_layer->setGameTouchErrorCallback([this](BlocksLayer*) { ++m_errors; });
        m_layer->setGameChangeCallback([this](BlocksLayer*, EGAME_MODE m) { m_modes.push_back(m); });
        m_layer->setRewardTileCallback([this](BLOCK_TYPE kind, const tf::Vec2&) {
            (kind == BLOCK_TYPE_GOLD ? m_goldPicked : m_diamondsPicked) += 1;
        });
        scene->addChild(m_layer, 1);
        m_harness->runScene(scene);
        m_notes->notes.clear();
        return m_layer;
    }
    AutoPlayer autoplayer() { return AutoPlayer(*m_harness, m_layer); }
    tf::Vec2 centreOf(BlockNode* tile) const {
        return tile->convertToWorldSpace(
            tf::Vec2(tile->getContentSize().width / 2.0f, tile->getContentSize().height / 2.0f));
    }
    // Whether the expected main notes sound in order among everything heard.
    bool mainNotesSoundInOrder(size_t upTo) const {
        size_t next = 0;
        for (const std::string& heard : m_notes->notes) {
            while (next < upTo && next < m_expected.size() && m_expected[next].empty()) ++next;
            if (next >= upTo || next >= m_expected.size()) return true;
            if (heard == "music/" + m_expected[next] + ".mp3") ++next;
        }
        while (next < upTo && next < m_expected.size() && m_expected[next].empty()) ++next;
        return next >= std::min(upTo, m_expected.size());
    }

    FrameClock m_clock;
    tf::Clock* m_previousClock = nullptr;
    tf::ScriptedRandom m_random{7};
    tf::Random* m_previousRandom = nullptr;
    std::shared_ptr<NoteRecorder> m_notes;
    std::unique_ptr<TempAssets> m_assets;
    std::string m_previousRoot;
    std::unique_ptr<tf::TestHarness> m_harness;
    BlocksLayer* m_layer = nullptr;
    std::vector<std::string> m_expected;
    std::vector<int> m_scores;
    std::vector<EGAME_MODE> m_modes;
    int m_gameOvers = 0;
    int m_errors = 0;
    int m_goldPicked = 0;
    int m_diamondsPicked = 0;
};

}  // namespace tftest
