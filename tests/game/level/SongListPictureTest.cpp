// The song list drawn by the real renderer with the shipped pictures: each tab, a locked and an unlocked
// cell of every unlock type, and the tutorial spotlight. Each picture is saved for a look and checked
// where it must show something.
#include "SongListFixture.h"
#include "engine/base/Integer.h"
#include "engine/render/Image.h"
#include "game/StarCrownView.h"
#include "level/BaseToturialDialog.h"
#include "level/RewardSongSelectItem.h"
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

}  // namespace
