// The song list over its life: a 300-song list scrolled from end to end on a bounded set of cells, a
// video unlock whose page leaves the scene before and while the video reports (run it under the
// sanitizers), and a song started from a cell on the home scene whose result leads back to the list at
// the offset it was left at.
#include <map>
#include <set>

#include "SongListFixture.h"
#include "data/SignInManager.h"
#include "frame/SceneRoutes.h"
#include "game/GameScene.h"
#include "home/HomeScene.h"
#include "home/HomeScenes.h"

namespace {

using tftest::AutoPlayer;
using tftest::CatalogueSong;
using tftest::SongListStage;

// The trial song and 299 songs for gold, diamonds or a video.
std::vector<CatalogueSong> longCatalogue() {
    std::vector<CatalogueSong> songs = {{1, 0, 0}};
    for (int i = 0; i < 299; ++i) songs.push_back({1000 + i, 1 + i % 3, 50 + i});
    return songs;
}

class SongListRun : public SongListStage {
  protected:
    bool onPlayingScene() const { return dynamic_cast<GameScene*>(m_harness->runningScene()) != nullptr; }
};

TEST_F(SongListRun, AThreeHundredSongListScrollsEndToEndOnABoundedSetOfCells) {
    useCatalogue(longCatalogue());
    ASSERT_NE(showPage(), nullptr);
    ASSERT_EQ(m_page->getRows().size(), 299u);
    tf::TableView* view = table();
    const float top = view->getContentOffset().y;
    ASSERT_LT(top, -50000.0f);
    std::set<int> shown;
    // Every cell seen, held so that its address cannot be taken by a later one.
    std::map<SongSelectItem*, tf::RefPtr<SongSelectItem>> cells;
    size_t mostInTree = 0;
    // 3,000 points a second at 60 frames a second, down to the end and back up.
    for (int pass = 0; pass < 2; ++pass) {
        for (float y = top; y <= 0.0f; y += 50.0f) {
            view->setContentOffset(tf::Vec2(0, pass == 0 ? y : top - y), false);
            frames(1);
            const std::vector<SongSelectItem*> now = songCells();
            mostInTree = std::max(mostInTree, now.size());
            for (SongSelectItem* cell : now) {
                cells.emplace(cell, tf::RefPtr<SongSelectItem>(cell));
                shown.insert(cell->getRecord()->getID());
            }
        }
    }
    EXPECT_EQ(shown.size(), 299u) << "every song came into view";
    // The view holds about seven rows of 180: every cell is reused, none is made per row.
    EXPECT_LE(mostInTree, 9u);
    EXPECT_LE(cells.size(), 12u);
    EXPECT_LE(view->getVisibleCells().size() + view->getQueuedCellCount(), 12u);

    // Nothing else keeps the cells once the page is gone.
    m_page->removeFromParent();
    m_page = nullptr;
    frames(2);
    for (const auto& seen : cells) EXPECT_EQ(seen.second->getReferenceCount(), 1u);
}

TEST_F(SongListRun, AVideoThatEndsAfterThePageLeftUnlocksAndStartsNothing) {
    // The video loads at once and reports after 3 s; the page leaves the scene first.
    ASSERT_NE(showPage(), nullptr);
    m_page->unlockSong(SongRecordManager::getInstance()->getRecord(12), 1);
    frames(10);
    m_harness->runScene(tf::Scene::create());
    m_page = nullptr;
    frames(2);
    seconds(5);
    EXPECT_FALSE(SongRecordManager::getInstance()->getRecord(12)->getIsUnlcoked());
    EXPECT_FALSE(onPlayingScene());
}

TEST_F(SongListRun, AVideoThatStartsItsSongWhileThePageLeavesUsesNothingFreed) {
    ASSERT_NE(showPage(), nullptr);
    m_page->unlockSong(SongRecordManager::getInstance()->getRecord(12), 1);
    // The viewed report starts the song; the playing scene replaces the page's scene in the next frame,
    // the page is destroyed with it and the handler's flow ends after the callback.
    ASSERT_TRUE(waitUntil([&] { return onPlayingScene(); }, 60 * 8));
    m_page = nullptr;
    frames(60);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(12)->getIsUnlcoked());
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), 12);
    EXPECT_EQ(m_harness->findByName(VideoAdsHandler::kBanLayerName), nullptr);
}

TEST_F(SongListRun, ASongStartedFromACellPlaysAndItsResultLeadsBackToTheListWhereItWas) {
    useCatalogue(longCatalogue());
    stage();
    installHomeScenes();
    // Signed in today: no sign-in card covers the list.
    SignInManager::getInstance()->signIn();
    SceneRoutes::replaceWithHome();
    frames(3);
    auto* home = dynamic_cast<HomeScene*>(m_harness->runningScene());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(waitUntil([&] { return home->getLevelLayer() != nullptr; }));
    m_page = home->getLevelLayer();
    frames(30);
    // Scroll a way down the songs list, then play a song of the new view (unlock it for its price).
    const float left = table()->getContentOffset().y + 2000;
    table()->setContentOffset(tf::Vec2(0, left), false);
    frames(1);
    SongSelectItem* cell = nullptr;
    for (SongSelectItem* c : songCells())
        if (!cell || c->getPositionY() > cell->getPositionY()) cell = c;
    ASSERT_NE(cell, nullptr);
    const int id = cell->getRecord()->getID();
    GameData::getInstance()->setGoldNum(10000, "", "");
    GameData::getInstance()->setDiamondNum(10000, "", "");
    bringIntoView(id);
    const float leftAt = table()->getContentOffset().y;
    ASSERT_TRUE(tapSecondButton(id));
    ASSERT_TRUE(waitUntil([&] { return onPlayingScene(); }));
    auto* scene = dynamic_cast<GameScene*>(m_harness->runningScene());
    m_page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return scene->getIsViewBuilt() && scene->getBlocksLayer(); }));
    frames(15);
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), id);

    // Play a few tiles, then miss: the run ends and its result shows.
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    for (int i = 0; i < 60 * 10 && scene->getTiles() < 5; ++i) {
        m_host->update(tf::TestHarness::kFrame);
        player.frame();
    }
    EXPECT_GE(scene->getTiles(), 5);
    player.playing = false;
    ASSERT_TRUE(waitUntil([&] { return !onPlayingScene(); }, 60 * 30));
    // The result's home button leads home; the list is where it was left.
    SceneRoutes::replaceWithHome();
    frames(3);
    home = dynamic_cast<HomeScene*>(m_harness->runningScene());
    ASSERT_NE(home, nullptr);
    m_page = home->getLevelLayer();
    ASSERT_NE(m_page, nullptr);
    frames(2);
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, leftAt);
    EXPECT_GT(SongRecordManager::getInstance()->getRecord(id)->getPlayStartTimes(), 0);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(id)->getIsUnlcoked());
}

}  // namespace
