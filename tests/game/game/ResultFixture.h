// The result screen on the headless stage of the playing-scene tests: a catalogue with locked video songs
// and the first song's follow-up, a hand-off record filled as the playing scene fills it, and recording
// stand-ins for the screens above the game (top bar, like button, dialogs), restored afterwards.
#pragma once

#include <string>
#include <vector>

#include "ScenePlayFixture.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/GameOverLinks.h"
#include "game/GameOverScene.h"

namespace tftest {

constexpr int kLockedVideoA = 20;
constexpr int kLockedVideoB = 21;

// A dialog stand-in: a named node that keeps the callbacks it was given.
class FakeDialog : public tf::Node {
  public:
    static FakeDialog* make(const std::string& name) {
        FakeDialog* dialog = new FakeDialog();
        dialog->init();
        dialog->autorelease();
        dialog->setName(name);
        return dialog;
    }
    GameOverLinks::SenderAction onConfirm;
    GameOverLinks::SenderAction onDismiss;
    GameOverLinks::SongAction onSongSelect;
    GameOverLinks::Action onDestroyed;
};

class ResultPlay : public ScenePlay {
  protected:
    void SetUp() override {
        ScenePlay::SetUp();
        m_savedLinks = GameOverLinks::get();
        m_assets->write("data/song_list.csv",
                        "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
                        "0,1,trial.json,0,0,100,100,120,1,0,0,0\n"
                        "1,7,tiny.json,0,0,12,12,120,1,0,0,0\n"
                        "2,8,long.json,0,0,12,20,120,1,0,0,0\n"
                        "3,20,tiny.json,3,1,12,12,120,2,1,0,0\n"
                        "4,21,tiny.json,3,1,12,12,120,3,2,0,0\n"
                        "5,323,tiny.json,1,0,12,12,120,4,0,0,0\n");
        SongManager::destroyInstance();
        resetData();
        installFakes();
    }
    void TearDown() override {
        GameOverLinks::get() = m_savedLinks;
        ScenePlay::TearDown();
    }

    // Records what the screen asks of the screens above it.
    void installFakes() {
        GameOverLinks& links = GameOverLinks::get();
        links = GameOverLinks();
        links.createTopBar = [this] {
            tf::Node* bar = tf::Node::create();
            bar->setContentSize(tf::Size(720, 120));
            bar->setName("top_bar");
            return bar;
        };
        links.setLevelBadgeCallback = [this](tf::Node*, GameOverLinks::Action action) {
            m_levelBadge = std::move(action);
        };
        links.createLevelUpDialog = [this](GameOverLinks::SongAction select,
                                           GameOverLinks::SenderAction dismiss,
                                           GameOverLinks::Action destroyed) {
            FakeDialog* dialog = FakeDialog::make("level");
            dialog->onSongSelect = std::move(select);
            dialog->onDismiss = std::move(dismiss);
            dialog->onDestroyed = std::move(destroyed);
            return dialog;
        };
        links.createUnlockSongDialog = [this](SongRecordModel* song, GameOverLinks::SenderAction confirm) {
            m_previewed = song;
            FakeDialog* dialog = FakeDialog::make("unlock");
            dialog->onConfirm = std::move(confirm);
            return dialog;
        };
        links.createRateDialog = [this](GameOverLinks::Action destroyed) {
            ++m_rateDialogs;
            FakeDialog* dialog = FakeDialog::make("dialog_rate");
            dialog->onDestroyed = std::move(destroyed);
            return dialog;
        };
        links.rateShouldShow = [this] { return m_rateAllowed; };
        links.rateIsIgnore = [this] { return m_rateIgnored; };
        links.createCollectRewardDialog = [this](int type, int count, bool topBar) {
            m_collected.push_back({type, count});
            m_collectTopBar = topBar;
            return FakeDialog::make("collect");
        };
    }

    struct Run {
        int song = kSongId;
        int score = 12;
        int tiles = 12;
        int crownNum = 3;
        int gold = 15;
        int diamonds = 0;
        int experience = 20;
        bool newRecord = false;
        bool levelUp = false;
        int levelUpGold = 0;  // what the playing scene paid for the levels reached
        int levelUpDiamond = 0;
    };
    // The result screen of that run, running; the hand-off record filled in the playing scene's order.
    GameOverScene* showResult(const Run& run) {
        stage();
        for (const char* name :
             {"diamond_up", "gold_up", "level_up", "level_add_red", "level_remove_red", "toturial_show"})
            m_harness->recordNotification(name);
        GameOverDataManager* handOff = GameOverDataManager::getInstance();
        handOff->setScore(run.score);
        handOff->setTiles(run.tiles);
        handOff->setRecord(SongRecordManager::getInstance()->getRecord(run.song));
        handOff->setCrownNum(run.crownNum);
        handOff->setRewardDiamond(run.diamonds);
        handOff->setRewardGold(run.gold);
        handOff->setRewardEXP(run.experience);
        handOff->setIsFromFirstSong(false);
        handOff->setIsTaskSong(false);
        handOff->setIsNewRecord(run.newRecord);
        handOff->setIsLevelUp(run.levelUp);
        handOff->setLevelUpGold(run.levelUpGold);
        handOff->setLevelUpDiamond(run.levelUpDiamond);
        GameOverScene* scene = GameOverScene::create();
        if (!scene) return nullptr;
        tf::Director::getInstance()->replaceScene(scene);
        frames(1);
        return scene;
    }
    bool countUpDone(GameOverScene* scene) {
        return waitUntil([&] { return scene->getIsCountUpDone(); }, 60 * 30);
    }
    // A later game than the very first one: the home and replay buttons show.
    void playedBefore() {
        GameData::getInstance()->SyncPlayIndexCount(tftest::kTrialId);
        GameData::getInstance()->SyncPlayIndexCount(kSongId);
    }

    tf::NullAudioBackend* audio() const {
        return dynamic_cast<tf::NullAudioBackend*>(tf::AudioEngine::getInstance()->getBackend());
    }
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> out;
        for (const tf::AudioCall& call : audio()->getCalls("playEffect")) out.push_back(call.path);
        return out;
    }
    std::vector<int> notified(const std::string& name) const {
        std::vector<int> out;
        for (const auto& n : m_harness->notificationsNamed(name)) out.push_back(n.value);
        return out;
    }
    template <typename T>
    T* running() const {
        return dynamic_cast<T*>(m_harness->runningScene());
    }

    GameOverLinks m_savedLinks;
    GameOverLinks::Action m_levelBadge;
    SongRecordModel* m_previewed = nullptr;
    int m_rateDialogs = 0;
    bool m_rateAllowed = true;
    bool m_rateIgnored = true;
    std::vector<std::pair<int, int>> m_collected;
    bool m_collectTopBar = false;
};

}  // namespace tftest
