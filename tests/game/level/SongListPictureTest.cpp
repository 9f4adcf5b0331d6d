// The song list drawn by the real renderer with the shipped pictures: each tab, a locked and an unlocked
// cell of every unlock type, and the tutorial spotlight. Each picture is saved for a look and checked
// where it must show something.
#include "SongListFixture.h"
#include "engine/base/Integer.h"
#include "engine/render/Image.h"
#include "game/StarCrownView.h"
#include "frame/AdsViewModel.h"
#include "level/BaseToturialDialog.h"
#include "level/RewardSongSelectItem.h"
#include "level/SongAdsViewItem.h"
#include "level/SpecialSongItemFade.h"
#include "level/SpecialSongItemLittleStar.h"
#include "support/PictureOf.h"

namespace {

using tftest::SongListStage;

class SongListPicture : public tftest::PictureOf<SongListStage> {
  protected:
    void settle() { frames(20); }
};

TEST_F(SongListPicture, EachTab) {
    SongRecordManager* records = SongRecordManager::getInstance();
    for (int id : {10, 13, 19}) {
        records->saveIsLike(id, true);
        records->getRecord(id)->setIsLiked(true);
    }
    records->saveBestScore(21, 12, 12);
    ASSERT_NE(showPage(), nullptr);
    for (int tab : {SONG_RANK_SONGS, SONG_RANK_LEVEL, SONG_RANK_FAVORITE}) {
        selectTab(tab);
        settle();
        const tf::Image image = shot("songlist_tab_" + std::to_string(tab));
        EXPECT_GT(marks(image, m_page->getTabControl()->getHighlight(tab == 0 ? 0 : tab == 2 ? 1 : 2)), 20);
        const std::vector<SongSelectItem*> cells = songCells();
        ASSERT_FALSE(cells.empty());
        for (SongSelectItem* cell : cells) {
            if (cell->convertToWorldSpace(tf::Vec2()).y < 0) continue;
            EXPECT_GT(marks(image, cell->getCover()), 20) << "song " << cell->getRecord()->getID();
        }
    }
}

TEST_F(SongListPicture, LockedAndUnlockedCellsOfEveryUnlockType) {
    stage();
    SongRecordManager* records = SongRecordManager::getInstance();
    // Free, gold, diamonds, video, level, level reward; then the same songs unlocked and played.
    const int ids[] = {21, 10, 11, 12, 17};
    for (bool unlocked : {false, true}) {
        tf::Scene* scene = tf::Scene::create();
        m_harness->runScene(scene);
        std::vector<SongSelectItem*> cells;
        float y = 1280 - 110;
        for (int id : ids) {
            SongRecordModel* record = records->getRecord(id);
            if (unlocked) {
                record->setIsUnlcoked(true);
                records->saveBestScore(id, 9, 9);
            }
            SongSelectItem* cell = SongSelectItem::create(record, tf::Size(666, 164), SONG_ITEM_NORMAL);
            cell->setPosition(360, y);
            scene->addChild(cell);
            cells.push_back(cell);
            y -= 200;
        }
        // The level reward song (level 1), with its stars short or its video unlock done.
        if (unlocked) {
            for (int id : {13, 14, 15}) records->saveBestScore(id, 12, 12);
            records->getRecord(16)->setIsUnlcoked(true);
            records->saveBestScore(16, 9, 9);
        }
        RewardSongSelectItem* reward =
            RewardSongSelectItem::create(records->getRecord(16), tf::Size(666, 164));
        reward->setPosition(360, y);
        scene->addChild(reward);
        settle();
        const tf::Image image = shot(unlocked ? "songlist_cells_unlocked" : "songlist_cells_locked");
        EXPECT_GT(
            marks(image, unlocked ? static_cast<tf::Node*>(reward->getButton()) : reward->getCountLabel()),
            5);
        for (SongSelectItem* cell : cells) {
            SCOPED_TRACE(cell->getRecord()->getID());
            EXPECT_GT(marks(image, cell->getCover()), 20);
            EXPECT_GT(marks(image, cell->getTitleLabel()), 5);
            for (tf::Node* part : {static_cast<tf::Node*>(cell->getFirstButton()),
                                   static_cast<tf::Node*>(cell->getSecondButton()),
                                   static_cast<tf::Node*>(cell->getStarView())}) {
                if (part->isVisible()) {
                    EXPECT_GT(marks(image, part), 10);
                }
            }
        }
    }
}

TEST_F(SongListPicture, TheTutorialSpotlight) {
    ASSERT_NE(showPage(), nullptr);
    settle();
    tf::RefPtr<tf::Integer> step(tf::Integer::create(4));
    tf::NotificationCenter::getInstance()->postNotification("toturial_show", step.get());
    settle();
    auto* dialog = m_harness->findByType<BaseToturialDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getIsForcelyGuide());
    const tf::Image image = shot("songlist_tutorial");
    // Dimmed outside the spotlight, bright inside it (the first row's play button).
    const tf::Rect spot = dialog->getStencilRect();
    const tf::Vec2 inside(spot.origin.x + spot.size.width / 2, spot.origin.y + spot.size.height / 2);
    EXPECT_GT(brightness(pixelAt(image, inside)), brightness(pixelAt(image, tf::Vec2(360, 200))));
}

// Song 2's night sky with a meteor shower crossing it, the fading song's cell collecting stars, offering
// its video and unlocked, the reward song's video button and the house-ad row.
TEST_F(SongListPicture, TheSpecialCells) {
    useCatalogue(
        {{1, 0, 0}, {2, 4, 1}, {13, 4, 1}, {14, 4, 1}, {15, 4, 1}, {91, 5, 0}, {17, 4, 2}, {16, 5, 0}});
    stage();
    SongRecordManager* records = SongRecordManager::getInstance();
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    for (int i = 0; i < 5 && levels->getLevelNum() < 2; ++i) levels->addLevelXPValue(100000);
    records->saveBestScore(2, 12, 12);
    records->saveBestScore(13, 4, 4);
    tf::Scene* scene = tf::Scene::create();
    m_harness->runScene(scene);
    std::vector<tf::Node*> cells;
    auto place = [&](tf::Node* cell) {
        cell->setPosition(360, 1280 - 110 - 200 * static_cast<float>(cells.size()));
        scene->addChild(cell);
        cells.push_back(cell);
    };
    // The first shower after 3 s: five meteors from just beyond the corner.
    m_random.queueInts({0, 0, 0, 10, 10});
    auto* sky = SpecialSongItemLittleStar::create(records->getRecord(2), tf::Size(666, 164));
    place(sky);
    place(SpecialSongItemFade::create(records->getRecord(91), tf::Size(666, 164)));  // 4 of 7 stars
    records->saveBestScore(15, 12, 12);
    auto* video = SpecialSongItemFade::create(records->getRecord(91), tf::Size(666, 164));
    place(video);
    records->saveUnlock(91, true);
    records->saveBestScore(91, 9, 9);
    place(SpecialSongItemFade::create(records->getRecord(91), tf::Size(666, 164)));
    auto* reward = RewardSongSelectItem::create(records->getRecord(16), tf::Size(666, 164));
    place(reward);
    AdsViewModel ad;
    ad.setAppName("Snowbird");
    ad.setAppIcon("img/avatar/avatar_03.png");
    auto* row = SongAdsViewItem::create(tf::Size(666, 164), &ad);
    row->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    place(row);
    seconds(3.8f);
    ASSERT_FALSE(sky->getSkyLayer()->getChildren().empty());
    const tf::Image image = shot("songlist_special_cells");
    for (tf::Node* cell : cells) {
        EXPECT_GT(marks(image, cell), 40) << cell->getPositionY();
    }
    EXPECT_GT(marks(image, sky->getPlayButton()), 10);
    EXPECT_GT(marks(image, video->getButton()), 10);
    EXPECT_GT(marks(image, row->getIcon()), 20);
    EXPECT_GT(marks(image, row->getPlayButton()), 10);
    scene->removeAllChildren();
}

// The level tab of a catalogue with song 2 and the fading song in level 1: both themed cells in their group.
TEST_F(SongListPicture, TheLevelTabWithTheThemedCells) {
    useCatalogue({{1, 0, 0}, {2, 4, 1}, {13, 4, 1}, {14, 4, 1}, {91, 5, 0}, {17, 4, 2}, {16, 5, 0}});
    SongRecordManager::getInstance()->saveBestScore(13, 12, 12);
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_LEVEL);
    table()->setContentOffset(tf::Vec2(0, table()->minContainerOffset().y), false);
    settle();
    const tf::Image image = shot("songlist_level_tab_themed");
    auto* sky = m_harness->findByType<SpecialSongItemLittleStar>(m_page);
    auto* fade = m_harness->findByType<SpecialSongItemFade>(m_page);
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(fade, nullptr);
    EXPECT_GT(marks(image, sky->getPlayButton()), 10);
    EXPECT_GT(marks(image, fade->getProgressGroup()->getCountLabel()), 5);
}

}  // namespace
