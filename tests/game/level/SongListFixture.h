// The song list on a headless stage: a small catalogue of every unlock type (levels 1, 2 and 4, so level 3
// is a gap) over the shipped pictures and strings, the desktop host's stand-ins for the Java side, a clock
// that moves with the frames, and helpers to find and tap the list's cells.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>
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
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/platform/Random.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/TableView.h"
#include "frame/AdsViewManager.h"
#include "frame/DataDecode.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/qorUITableView.h"
#include "game/game/AutoPlayer.h"
#include "level/LevelLayer.h"
#include "level/LevelSongGroupItem.h"
#include "level/SongSelectItem.h"
#include "level/TabRankChartControl.h"
#include "myad/AHAEventsManager.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "support/PlayerDataReset.h"
#include "support/TempAssets.h"
#include "support/HostedStage.h"

namespace tftest {

// Twelve one-row quarter notes: stars at 4, 8 and 12 tiles.
constexpr const char* kTinySong =
    "{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"c1[L],d1[L],e1[L],f1[L],g1[L],a1[L]"
    ","
    "b1[L],c2[L],d2[L],e2[L],f2[L],g2[L]\",\"second\":\"\"}]}]}";

// id, unlock type, unlock value.
struct CatalogueSong {
    int id;
    int type;
    int value;
};

// The trial song, one song of each paid kind, level songs on levels 1, 2 and 4 with a reward song on level 1.
inline std::vector<CatalogueSong> smallCatalogue() {
    return {{1, 0, 0},  {10, 1, 100}, {11, 2, 20}, {12, 3, 50}, {13, 4, 1}, {14, 4, 1}, {15, 4, 1},
            {16, 5, 0}, {17, 4, 2},   {18, 4, 2},  {19, 4, 4},  {20, 1, 0}, {21, 0, 0}};
}

class SongListStage : public HostedStage {
  protected:
    void SetUp() override {
        HostedStage::SetUp();
        m_settings.rewarded.load = tf::AdLoadMode::Instant;
        useCatalogue(smallCatalogue());
    }
    void TearDown() override {
        m_page = nullptr;
        HostedStage::TearDown();
    }

    // A catalogue of these songs (every song the twelve-tile tune) with a gift on level 2 needing 2 stars.
    void useCatalogue(const std::vector<CatalogueSong>& songs) {
        m_assets.reset();
        m_assets = std::make_unique<TempAssets>();
        std::string csv = "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n";
        for (size_t i = 0; i < songs.size(); ++i) {
            const CatalogueSong& s = songs[i];
            csv += std::to_string(i) + "," + std::to_string(s.id) + ",tiny.json," + std::to_string(s.type) +
                   "," + std::to_string(s.value) + ",12,12,120," + std::to_string(i % 6) + "," +
                   std::to_string(i % 4) + ",0," + (i == 2 ? "1" : "0") + "\n";
        }
        m_assets->write("data/song_list.csv", csv);
        m_assets->write("song/tiny.json", kTinySong);
        m_assets->write("data/level_reward_list.json",
                        "[{\"id\":1,\"lv\":2,\"need_type\":0,\"need_val\":2}]");
        tf::FileUtils::getInstance()->addSearchPath(TF_ASSETS_DIR);
        qor_InstallDataDecode();
        SongManager::destroyInstance();
        GameInitManager::getInstance()->reload();
        resetData();
    }

    // The stage with the atlases and the host; settings() may be changed before.
    void stage() {
        if (m_harness) return;
        m_harness = std::make_unique<tf::TestHarness>(tf::Size(720.0f, 1280.0f), m_frameSize);
        if (m_pictureRenderer) m_harness->director()->setRenderer(m_pictureRenderer);
        MultiLanguageManager::getInstance()->init("data/language_support.json");
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
        for (const char* atlas :
             {"img/game.plist", "img/game_2.plist", "img/home.plist", "img/home_2.plist", "img/home_3.plist",
              "img/block.plist", "img/block1.plist", "img/gameover.plist"})
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        m_host = std::make_unique<tf::DesktopHost>(m_settings, m_hostDir);
        m_host->start();
        SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
        m_harness->runScene(tf::Scene::create());
    }

    // The page alone on the running scene, as the home scene adds it.
    LevelLayer* showPage() {
        stage();
        auto* page = new LevelLayer();
        if (!page->init()) {
            delete page;
            return nullptr;
        }
        page->autorelease();
        m_harness->runningScene()->addChild(page);
        m_page = page;
        frames(1);
        return page;
    }
    void selectTab(int tab) {
        TabRankChartControl* tabs = m_page->getTabControl();
        const float third = tabs->getContentSize().width / 3;
        const int zone = tab == SONG_RANK_LEVEL ? 0 : tab == SONG_RANK_SONGS ? 1 : 2;
        m_harness->tap(
            tabs->convertToWorldSpace(tf::Vec2(third * (zone + 0.5f), tabs->getContentSize().height / 2)));
        frames(1);
    }
    tf::TableView* table() const { return m_page->getTable()->getTableView(); }
    // Every song cell shown by the list (in group rows too), in row order.
    std::vector<SongSelectItem*> songCells() const {
        std::vector<SongSelectItem*> out;
        for (SongSelectItem* cell : m_harness->findAllByType<SongSelectItem>(m_page)) out.push_back(cell);
        return out;
    }
    SongSelectItem* cellOf(int songId) const {
        for (SongSelectItem* cell : songCells())
            if (cell->getRecord() && cell->getRecord()->getID() == songId) return cell;
        return nullptr;
    }
    // Scrolls the list so that the cell is in the middle of the view.
    void bringIntoView(int songId) {
        for (int tries = 0; tries < 40; ++tries) {
            SongSelectItem* cell = cellOf(songId);
            const float viewTop = m_page->getTableHeight();
            if (cell) {
                const float y = cell->convertToWorldSpace(tf::Vec2(0, cell->getContentSize().height / 2)).y;
                if (y > 200 && y < viewTop - 100) return;
                const tf::Vec2 offset = table()->getContentOffset();
                table()->setContentOffset(offset + tf::Vec2(0, viewTop / 2 - y), false);
            } else {
                table()->setContentOffset(table()->getContentOffset() + tf::Vec2(0, 400), false);
            }
            frames(1);
        }
    }
    bool tapFirstButton(int songId) {
        bringIntoView(songId);
        SongSelectItem* cell = cellOf(songId);
        if (!cell || !cell->getFirstButton()->isVisible()) return false;
        m_harness->tapNode(cell->getFirstButton());
        frames(1);
        return true;
    }
    bool tapSecondButton(int songId) {
        bringIntoView(songId);
        SongSelectItem* cell = cellOf(songId);
        if (!cell || !cell->getSecondButton()->isVisible()) return false;
        m_harness->tapNode(cell->getSecondButton());
        frames(1);
        return true;
    }
    LevelLayer* m_page = nullptr;
};

}  // namespace tftest
