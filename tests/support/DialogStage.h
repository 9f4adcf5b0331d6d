// The dialogs of the song list and the home screens on a headless stage: a small catalogue (one song of
// each unlock kind, level songs on levels 2 and 3) over the shipped pictures, strings and data tables, the
// desktop host's stand-ins for the Java side, a clock that moves with the frames and a scripted random
// source. Every player-data singleton is rebuilt for each test and by restart().
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SoundNotePlayer.h"
#include "data/ThemeManager.h"
#include "data/ToturialManager.h"
#include "desktop/host/DesktopHost.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/platform/Random.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/TestHarness.h"
#include "frame/DataDecode.h"
#include "frame/MultiLanguageManager.h"
#include "myad/AHAEventsManager.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "support/TempAssets.h"

namespace tftest {

// Song ids of the small catalogue.
enum DialogSong {
    kFreeSong = 1,
    kGoldSong = 10,     // 50 gold
    kDiamondSong = 11,  // 20 diamonds
    kVideoSong = 12,    // video, or 40 gold
    kLevelSong2 = 13,   // level 2
    kLevelSong3 = 14,   // level 3
    kRewardSong = 15,   // the reward song of level 3
    kLevelSong3b = 16,  // level 3
};

// A clock whose monotonic time is the frames stepped so far.
class StageClock : public tf::ManualClock {
  public:
    std::int64_t monotonicMillis() const override {
        return static_cast<std::int64_t>(tf::Director::getInstance()->getTotalFrames() * 1000ULL / 60ULL);
    }
};

// Records every post of a notification with its boxed value (or the marker for no payload).
class NoticeRecorder : public tf::Ref {
  public:
    static constexpr int kNoPayload = -99999;
    explicit NoticeRecorder(std::vector<std::string> names) {
        for (const std::string& name : names) {
            tf::NotificationCenter::getInstance()->addObserver(
                this,
                [this, name](tf::Ref* payload) {
                    auto* box = dynamic_cast<tf::Integer*>(payload);
                    posts.push_back({name, box ? box->getValue() : kNoPayload});
                },
                name);
        }
    }
    ~NoticeRecorder() override { tf::NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<int> values(const std::string& name) const {
        std::vector<int> out;
        for (const auto& p : posts)
            if (p.first == name) out.push_back(p.second);
        return out;
    }
    std::vector<std::pair<std::string, int>> posts;
};

class DialogStage : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        tf::GameThreadQueue::getInstance()->clear();
        m_previousClock = tf::Clock::setInstance(&m_clock);
        m_clock.setEpochSeconds(m_clock.epochOfLocal(2026, 6, 15, 12, 0, 0));
        m_previousRandom = tf::Random::setInstance(&m_random);
        tf::AudioEngine::getInstance()->start(std::make_unique<tf::NullAudioBackend>());
        m_hostDir = ::testing::TempDir() + "tf_dialogs_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        tf::FileUtils::getInstance()->createDirectory(m_hostDir);
        m_assets = std::make_unique<TempAssets>();
        const std::string song =
            "{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"c1[L],d1[L],e1[L],f1[L]\","
            "\"second\":\"\"}]}]}";
        m_assets->write("data/song_list.csv",
                        "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
                        "0,1,s.json,0,0,4,4,120,1,0,0,0\n"
                        "1,10,s.json,1,50,4,4,120,1,0,0,0\n"
                        "2,11,s.json,2,20,4,4,120,1,0,0,0\n"
                        "3,12,s.json,3,40,4,4,120,1,0,0,0\n"
                        "4,13,s.json,4,2,4,4,120,1,0,0,0\n"
                        "5,14,s.json,4,3,4,4,120,1,0,0,0\n"
                        "6,16,s.json,4,3,4,4,120,1,0,0,0\n"
                        "7,15,s.json,5,0,4,4,120,1,0,0,0\n");
        m_assets->write("song/s.json", song);
        tf::FileUtils::getInstance()->addSearchPath(TF_ASSETS_DIR);
        qor_InstallDataDecode();
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
        restart();
    }
    void TearDown() override {
        VideoAdsHandler::getInstance()->cleanVideoCallbacks();
        FullAdsHandler::getInstance()->cleanFullCallbacks();
        MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
        m_harness.reset();
        m_host.reset();
        tf::SpriteFrameCache::destroyInstance();
        tf::AnimationCache::destroyInstance();
        tf::TextureCache::destroyInstance();
        dropData();
        m_assets.reset();
        tf::FileUtils::getInstance()->setDataDecodeFun(nullptr);
        tf::NotificationCenter::getInstance()->removeAll();
        tf::AudioEngine::getInstance()->end();
        tf::JniHelper::setBackend(nullptr);
        tf::GameThreadQueue::getInstance()->clear();
        tf::Random::setInstance(m_previousRandom);
        tf::Clock::setInstance(m_previousClock);
        tf::UserDefault::destroyInstance();
    }

    void dropData() {
        SongRecordManager::destroyInstance();
        LevelRewardManager::destroyInstance();
        ThemeManager::destroyInstance();
        LevelInfoManager::destroyInstance();
        ToturialManager::destroyInstance();
        AHAEventsManager::destroyInstance();
        GameData::destroyInstance();
        SongManager::destroyInstance();
        SoundNotePlayer::destroyInstance();
    }
    // A fresh install: an empty store, every manager read again.
    void freshPlayer() {
        m_harness.reset();
        m_host.reset();
        tf::UserDefault::destroyInstance();
        restart();
    }
    // Every manager read again from the store, as a restart of the game does.
    void restart() {
        dropData();
        GameInitManager::getInstance()->reload();
        SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
        GameData::getInstance()->setIsVoiceEnable(true);
        SongRecordManager::getInstance();
    }

    // The stage with the atlases the dialogs draw from, the host and an empty running scene.
    void stage() {
        if (m_harness) return;
        m_harness = std::make_unique<tf::TestHarness>(tf::Size(720.0f, 1280.0f), m_frameSize);
        if (m_pictureRenderer) m_harness->director()->setRenderer(m_pictureRenderer);
        for (const char* atlas : {"img/game.plist", "img/game_2.plist", "img/home.plist", "img/home_2.plist",
                                  "img/home_3.plist", "shopstore/shopstore.plist"}) {
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        }
        m_host = std::make_unique<tf::DesktopHost>(m_settings, m_hostDir);
        m_host->start();
        m_harness->runScene(tf::Scene::create());
    }
    tf::Scene* scene() const { return m_harness->runningScene(); }
    tf::HostSettings& settings() { return m_host ? m_host->settings() : m_settings; }
    // One frame as the program runs it: the host's timelines, then the game's frame.
    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            m_host->update(tf::TestHarness::kFrame);
            m_harness->step();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    template <typename Pred>
    bool waitUntil(Pred pred, int limitFrames = 60 * 20) {
        for (int i = 0; i < limitFrames; ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }
    void setBalances(int gold, int diamonds) {
        GameData::getInstance()->setGoldNum(gold, "TEST", "TEST");
        GameData::getInstance()->setDiamondNum(diamonds, "TEST", "TEST");
    }
    int gold() const { return GameData::getInstance()->getGoldNum(); }
    int diamonds() const { return GameData::getInstance()->getDiamondNum(); }
    SongRecordModel* record(int id) const { return SongRecordManager::getInstance()->getRecord(id); }
    // Experience that takes a level-1 player exactly to the start of level `level`.
    int experienceTo(int level) const {
        int total = 0;
        for (int l = 1; l < level; ++l)
            total += LevelInfoManager::getInstance()->getLevelInfo(l)->getUpgradeXP();
        return total;
    }
    int alerts(const std::string& text) {
        int n = 0;
        for (const auto& c : m_host->functions().calls())
            if (c.method == "alert" && !c.args.empty() && c.args[0] == text) ++n;
        return n;
    }
    int thinkingEvents(const std::string& name) {
        int n = 0;
        for (const auto& e : m_host->analytics().events())
            if (e.sdk == "ThinkingAnalyticsLibrary" && e.name == name) ++n;
        return n;
    }

    StageClock m_clock;
    tf::Clock* m_previousClock = nullptr;
    tf::ScriptedRandom m_random{7};
    tf::Random* m_previousRandom = nullptr;
    std::unique_ptr<TempAssets> m_assets;
    std::string m_hostDir;
    tf::HostSettings m_settings;
    std::unique_ptr<tf::DesktopHost> m_host;
    std::unique_ptr<tf::TestHarness> m_harness;
    tf::Size m_frameSize;
    tf::Renderer* m_pictureRenderer = nullptr;
};

}  // namespace tftest
