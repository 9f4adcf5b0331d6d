// The playing scene on a headless stage: a tiny catalogue (a trial row and a twelve-tile song) over the
// shipped pictures and strings, the desktop host's stand-ins for the Java side, a clock that moves with
// the frames, and the autoplayer driving the real play field through the event dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>

#include "PlayFieldFixture.h"
#include "data/LevelInfoManager.h"
#include "data/ToturialManager.h"
#include "desktop/host/DesktopHost.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/TextureCache.h"
#include "frame/CStrinCfg.h"
#include "frame/DataDecode.h"
#include "game/GameOverDataManager.h"
#include "game/GameReliveDialog.h"
#include "game/GameScene.h"
#include "game/GameOverScene.h"
#include "game/SpecialBlockNodeDataManager.h"
#include "game/ThemeSelectSlider.h"
#include "home/HomeScene.h"
#include "home/HomeScenes.h"
#include "myad/AHAEventsManager.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "support/PlayerDataReset.h"
#include "support/HostedStage.h"

namespace tftest {

// Twelve one-row quarter notes at 120 beats a minute: stars at 4, 8 and 12 tiles.
constexpr const char* kTwelveNotes =
    "c1[L],d1[L],e1[L],f1[L],g1[L],a1[L],b1[L],c2[L],d2[L],e2[L],f2[L],g2[L]";
// Short tiles with long ones among them.
constexpr const char* kLongNotes = "c2[K],c1[JK],d1[K],e1[K],f1[JK],g1[K],a1[K],b1[JK],c2[K],d2[K]";
constexpr int kSongId = 7;
constexpr int kTrialId = 1;

inline std::string initJson(const std::string& costs) {
    return "{\"gold_for_first_play\":3,\"diamond_for_first_play\":1,\"revive_downtime_sec\":5,"
           "\"revive_max_times\":3,\"revive_score_least\":10,\"revive_twice_score_least\":30,"
           "\"revive_diamond_cost\":" +
           costs + "}\n";
}

class ScenePlay : public HostedStage {
  protected:
    void SetUp() override {
        HostedStage::SetUp();
        useCatalogue(initJson("[5,10,20]"));
    }

    // The tiny catalogue and these economy constants, with the shipped assets behind them.
    void useCatalogue(const std::string& init) {
        m_assets.reset();
        m_assets = std::make_unique<TempAssets>();
        m_assets->write("data/song_list.csv",
                        "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
                        "0,1,trial.json,0,0,100,100,120,1,0,0,0\n"
                        "1,7,tiny.json,0,0,12,12,120,1,0,0,0\n"
                        "2,8,long.json,0,0,12,20,120,1,0,0,0\n"
                        "3,9,missing.json,0,0,12,12,120,1,0,0,0\n");
        const std::string song =
            std::string("{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"") +
            kTwelveNotes + "\",\"second\":\"\"}]}]}";
        m_assets->write("song/tiny.json", song);
        m_assets->write("song/trial.json", song);
        m_assets->write("song/long.json",
                        std::string("{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"") +
                            kLongNotes + "\",\"second\":\"\"}]}]}");
        m_assets->write("data/init.json", init);
        tf::FileUtils::getInstance()->addSearchPath(TF_ASSETS_DIR);
        qor_InstallDataDecode();
        SongManager::destroyInstance();
        GameInitManager::getInstance()->reload();
        resetData();
    }
    // The tiny catalogue's trial row followed by the shipped catalogue's rows of these songs, which then
    // play their shipped files.
    void useShippedSongs(std::initializer_list<int> ids) {
        std::ifstream in(std::string(TF_ASSETS_DIR) + "/data/song_list.csv");
        std::string csv =
            "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
            "0,1,trial.json,0,0,100,100,120,1,0,0,0\n";
        int index = 1;
        for (std::string line; std::getline(in, line);) {
            const size_t first = line.find(',');
            const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
            if (second == std::string::npos) continue;
            const std::string id = line.substr(first + 1, second - first - 1);
            for (int wanted : ids)
                if (id == std::to_string(wanted)) csv += std::to_string(index++) + line.substr(first) + "\n";
        }
        ASSERT_EQ(index, static_cast<int>(ids.size()) + 1) << "the shipped catalogue lacks a song asked for";
        m_assets->write("data/song_list.csv", csv);
        SongManager::destroyInstance();
        resetData();
    }
    // The stage, the atlases the scene draws from and the host; settings() may be changed before.
    void stage() {
        if (m_harness) return;
        installHomeScenes();
        m_harness = std::make_unique<tf::TestHarness>(tf::Size(720.0f, 1280.0f), m_frameSize);
        if (m_pictureRenderer) m_harness->director()->setRenderer(m_pictureRenderer);
        for (const char* atlas : {"img/game.plist", "img/game_2.plist", "img/home_3.plist", "img/block.plist",
                                  "img/block1.plist", "img/first_song.plist", "img/gameover.plist",
                                  "img/home.plist", "img/home_2.plist", "img/fadeblock.plist"}) {
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        }
        addFixtureFrame("block_black_long_press_top0.png", 180, 60);
        m_host = std::make_unique<tf::DesktopHost>(m_settings, m_hostDir);
        m_host->start();
        SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
        m_harness->runScene(tf::Scene::create());
    }

    // Starts the song through the game's entry and waits for the view and the play field.
    GameScene* startSong(int id = kSongId, bool fromFirstSong = false) {
        stage();
        SongRecordManager::getInstance()->startGamePlay(id, fromFirstSong);
        GameScene* scene = nullptr;
        frames(1);
        for (int i = 0; i < 120 && !(scene && scene->getIsViewBuilt()); ++i) {
            scene = dynamic_cast<GameScene*>(m_harness->runningScene());
            frames(1);
        }
        if (!scene || !scene->getIsViewBuilt()) return nullptr;
        frames(15);  // the field shows 0.2 s after the view
        return scene;
    }
    // Autoplays (host included) until pred holds or the limit passes.
    template <typename Pred>
    bool playUntil(AutoPlayer& player, Pred pred, int limitFrames = 60 * 60) {
        for (int i = 0; i < limitFrames; ++i) {
            if (pred()) return true;
            m_host->update(tf::TestHarness::kFrame);
            player.frame();
        }
        return pred();
    }
    GameReliveDialog* reliveDialog() const { return m_harness->findByType<GameReliveDialog>(); }
    bool onResult() const { return dynamic_cast<GameOverScene*>(m_harness->runningScene()) != nullptr; }
    // Plays from the start tile until the field fails after count tiles (no relive taken yet).
    void playThenMiss(GameScene* scene, AutoPlayer& player, int tiles) {
        ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= tiles; }));
        player.playing = false;
    }
};

}  // namespace tftest
