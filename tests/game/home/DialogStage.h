// The dialogs of the song list and the home screens on the home screens' stage, with a catalogue of one
// song of each unlock kind and level songs on levels 2 and 3, the shipped economy constants and the English
// strings. restart() reads every player-data manager again from the store; freshPlayer() empties it first.
#pragma once

#include <string>
#include <vector>

#include "data/LevelRewardManager.h"
#include "engine/base/Integer.h"
#include "frame/MultiLanguageManager.h"
#include "game/home/HomeFixture.h"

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

class DialogStage : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        m_clock.setEpochSeconds(m_clock.epochOfLocal(2026, 6, 15, 12, 0, 0));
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
        // The shipped economy constants (the playing scene's fixture writes a short table of its own).
        m_assets->write("data/init.json", tf::FileUtils::getInstance()->getStringFromFile(
                                              std::string(TF_ASSETS_DIR) + "/data/init.json"));
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
        restart();
    }
    void TearDown() override {
        LevelRewardManager::destroyInstance();
        HomeTest::TearDown();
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
        SongManager::destroyInstance();
        LevelRewardManager::destroyInstance();
        GameInitManager::getInstance()->reload();
        resetData();
        SongRecordManager::getInstance();
    }
    // The home atlases on the stage, and an empty running scene.
    void stage() { stageHome(); }
    tf::Scene* scene() const { return m_harness->runningScene(); }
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
    int thinkingEvents(const std::string& name) {
        int n = 0;
        for (const auto& e : m_host->analytics().events())
            if (e.sdk == "ThinkingAnalyticsLibrary" && e.name == name) ++n;
        return n;
    }
};

}  // namespace tftest
