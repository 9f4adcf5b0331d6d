// The song list page: its three lists and their offsets, the play-or-unlock flow with gold, diamonds and
// videos, the like heart, level groups and their gift rows, through the page's own cells on a headless
// stage with the desktop host's stand-ins.
#include <algorithm>

#include "SongListFixture.h"
#include "frame/CStrinCfg.h"
#include "engine/base/Integer.h"
#include "game/GameScene.h"
#include "game/LikeButton.h"
#include "frame/MySprite.h"
#include "home/PurchaseDialog.h"
#include "home/RateUsDialogC.h"
#include "level/LevelRewardItem.h"
#include "level/RewardSongSelectItem.h"
#include "level/BaseToturialDialog.h"
#include "level/UnlockSongDialog.h"

namespace {

using tftest::SongListStage;

// The helpers read m_page, which stays null until showPage() has run, so a test calls that first.
// restart() and raiseLevelTo() work on the data singletons alone and can also run before the page
// exists.
class SongListPage : public SongListStage {
  protected:
    // Turns the page's row models into plain numbers, so one comparison covers which rows there
    // are and their order. A null row gives 0, a song gives its id and a level group its negated
    // level: levels 1, 2 and 4 read as -1, -2, -4. A model of another type adds nothing, so the
    // result can be shorter than the row list.
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (BaseDataModel* model : m_page->getRows()) {
            if (!model) {
                ids.push_back(0);
            } else if (model->getModelType() == DATA_MODEL_SONG_RECORD) {
                ids.push_back(static_cast<SongRecordModel*>(model)->getID());
            } else if (model->getModelType() == DATA_MODEL_LEVEL_SONG_GROUP) {
                ids.push_back(-static_cast<LevelSongGroupModel*>(model)->getLevelIndex());
            }
        }
        return ids;
    }
    float offset() const { return table()->getContentOffset().y; }
    // The offset at which the first row touches the top of the view. It is negative when the
    // content is taller than the view; adding to it scrolls towards the end, which is reached at
    // 0. It depends on the content of the tab now shown, so it has to be read again after a
    // switch.
    float top() const { return m_page->getTableHeight() - table()->getContentSize().height; }
    void raiseLevelTo(int level) {
        LevelInfoManager* levels = LevelInfoManager::getInstance();
        // Adds experience in large steps until the level is reached, giving up after 20 additions
        // so that a level that stops rising cannot hang the test.
        for (int i = 0; i < 20 && levels->getLevelNum() < level; ++i) levels->addLevelXPValue(100000);
        // Also catches a step that jumped past the wanted level. A failed ASSERT leaves only this
        // helper; the calling test runs on, already marked as failed.
        ASSERT_EQ(levels->getLevelNum(), level);
    }
    bool onPlayingScene() const { return dynamic_cast<GameScene*>(m_harness->runningScene()) != nullptr; }
    // The run of the song just asked for has started (its scene comes in at the next frame).
    bool songStarted(int id) {
        frames(2);
        return onPlayingScene() && SongManager::getInstance()->getCurSongID() == id;
    }
    // Reads the stored state back as a restart would.
    void restart() {
        // Only these two singletons are dropped; the page and the song catalogue stay. Record
        // pointers fetched earlier belong to the destroyed manager, so the tests ask getInstance()
        // for the record again afterwards.
        SongRecordManager::destroyInstance();
        GameData::destroyInstance();
    }
};

TEST_F(SongListPage, OpensOnTheBuyableSongsAndEveryTabListsItsRows) {
    ASSERT_NE(showPage(), nullptr);
    EXPECT_EQ(m_page->getTabControl()->getRankType(), SONG_RANK_SONGS);
    EXPECT_EQ(GameData::getInstance()->getLevelRankType(), SONG_RANK_SONGS);
    // The songs of types 1, 2 and 3, including song 20 with its price of 0. The trial songs 1 and
    // 21, the level songs and the reward song 16 are left out.
    EXPECT_EQ(rowIds(), (std::vector<int>{10, 11, 12, 20}));
    EXPECT_EQ(m_page->getTable()->cellCount, 5u) << "the rows and a spacer";
    EXPECT_FLOAT_EQ(offset(), top());

    // Levels 1, 2 and 4: the empty level 3 leaves no row and loses nothing.
    selectTab(SONG_RANK_LEVEL);
    EXPECT_EQ(rowIds(), (std::vector<int>{-1, -2, -4}));
    // The group heights fit 55 plus 180 for each song cell plus 84 for a gift row: level 1 has
    // three songs and the reward song, 55 + 4 * 180 = 775; level 2 has two songs and the gift, 55
    // + 360 + 84 = 499; level 4 has one song, 235. The last 180 lies outside the groups.
    EXPECT_FLOAT_EQ(table()->getContentSize().height, 775 + 499 + 235 + 180);
    EXPECT_FLOAT_EQ(offset(), top()) << "a level-1 player starts at the top";
    // Every level song shows in its group's row, at the top of the list and at its end.
    std::vector<int> inGroups;
    // A table need not hold cells for rows out of sight, so the songs are gathered at both ends of
    // the list. A group visible from both stops is collected twice.
    for (float at : {top(), 0.0f}) {
        table()->setContentOffset(tf::Vec2(0, at), false);
        frames(1);
        for (SongSelectItem* cell : songCells()) inGroups.push_back(cell->getRecord()->getID());
    }
    // std::unique drops only neighbouring duplicates, so the ids are sorted first.
    std::sort(inGroups.begin(), inGroups.end());
    inGroups.erase(std::unique(inGroups.begin(), inGroups.end()), inGroups.end());
    EXPECT_EQ(inGroups, (std::vector<int>{13, 14, 15, 17, 18, 19}));
    // Back to the top, since the reward cell sits in level 1's group and the loop ended at the
    // other end of the list.
    table()->setContentOffset(tf::Vec2(0, top()), false);
    frames(1);
    auto* reward = m_harness->findByType<RewardSongSelectItem>(m_page);
    ASSERT_NE(reward, nullptr) << "level 1's reward song has its own cell";
    EXPECT_EQ(reward->getRecord()->getID(), 16);

    // Nothing liked: the missing house ad's row and the spacer.
    selectTab(SONG_RANK_FAVORITE);
    EXPECT_EQ(rowIds(), (std::vector<int>{0}));
    EXPECT_EQ(m_page->getTable()->cellCount, 2u);
    // The like goes through the manager and is also set on the record in memory. The tab is then
    // selected again, because its rows were built while nothing was liked.
    SongRecordManager::getInstance()->saveIsLike(19, true);
    SongRecordManager::getInstance()->getRecord(19)->setIsLiked(true);
    SongRecordManager::getInstance()->saveIsLike(10, true);
    SongRecordManager::getInstance()->getRecord(10)->setIsLiked(true);
    selectTab(SONG_RANK_FAVORITE);
    // Song 19 was liked before song 10 but comes after it: the rows don't follow the order of
    // liking.
    EXPECT_EQ(rowIds(), (std::vector<int>{0, 10, 19}));
    // A locked level song shows its heart on the liked tab only, and as a level cell.
    SongSelectItem* levelSong = cellOf(19);
    ASSERT_NE(levelSong, nullptr);
    EXPECT_EQ(levelSong->getItemType(), SONG_ITEM_LEVEL);
    EXPECT_TRUE(levelSong->getLikeButton()->isVisible());
    EXPECT_TRUE(levelSong->getLevelRequireLabel()->isVisible());
}

// The level is raised before the tab is opened, since the tab picks its starting offset from it.
// Only 235 + 180 = 415 of content lies from level 4's top edge down, so the expected offset is the
// table height minus 415. In a view taller than that it is above 0, past the usual end of the
// list, so this start is not clamped to the end.
TEST_F(SongListPage, TheLevelTabScrollsToTheCurrentLevelAcrossAGap) {
    raiseLevelTo(4);
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_LEVEL);
    // Levels 1 (775 high) and 2 (499) scroll out of sight: level 4's group is the first row shown.
    EXPECT_FLOAT_EQ(offset(), 775 + 499 + top());
    LevelSongGroupItem* level4 = nullptr;
    for (LevelSongGroupItem* row : m_harness->findAllByType<LevelSongGroupItem>(m_page))
        if (row->getLevelGroupModel()->getLevelIndex() == 4) level4 = row;
    ASSERT_NE(level4, nullptr);
    // The group's upper left corner in world coordinates. It must meet the top edge of the view,
    // give or take one unit for rounding.
    const float rowTop = level4->convertToWorldSpace(tf::Vec2(0, level4->getContentSize().height)).y;
    EXPECT_NEAR(rowTop, m_page->getTableHeight(), 1.0f);
}

TEST_F(SongListPage, EachTabKeepsItsOffsetAndTheLikedTabAlwaysOpensAtItsTop) {
    // Twenty more gold songs make the list long enough to scroll by 900. This has to come before
    // the likes below, because useCatalogue() also resets the player data, and before the page,
    // which builds its rows from the catalogue.
    useCatalogue([] {
        std::vector<tftest::CatalogueSong> songs = tftest::smallCatalogue();
        for (int i = 0; i < 20; ++i) songs.push_back({100 + i, 1, 100});
        return songs;
    }());
    for (int i = 0; i < 20; ++i) {
        SongRecordManager::getInstance()->saveIsLike(100 + i, true);
        SongRecordManager::getInstance()->getRecord(100 + i)->setIsLiked(true);
    }
    ASSERT_NE(showPage(), nullptr);
    // Kept in a variable because top() answers for the tab being shown, and the liked list has a
    // different height.
    const float songsTop = top();
    table()->setContentOffset(tf::Vec2(0, songsTop + 900), false);
    selectTab(SONG_RANK_FAVORITE);
    EXPECT_FLOAT_EQ(offset(), top());
    // Moves the liked list away from its top, so that the later return to the tab can tell a
    // forgotten offset from one that was never changed.
    table()->setContentOffset(tf::Vec2(0, top() + 500), false);
    selectTab(SONG_RANK_SONGS);
    EXPECT_FLOAT_EQ(offset(), songsTop + 900) << "the songs tab comes back where it was left";
    selectTab(SONG_RANK_SONGS);  // the tab already shown reloads at its remembered offset
    EXPECT_FLOAT_EQ(offset(), songsTop + 900);
    selectTab(SONG_RANK_FAVORITE);
    EXPECT_FLOAT_EQ(offset(), top()) << "the liked list forgets its offset";

    // A remembered offset beyond the top of a list that got shorter is clamped to the top.
    GameData::getInstance()->m_songListOffsets[SONG_RANK_SONGS] = songsTop - 3000;
    // The planted offset is 3000 below the top one; used as it is, it would leave a gap of 3000
    // above the first row.
    selectTab(SONG_RANK_SONGS);
    EXPECT_FLOAT_EQ(offset(), top());
}

TEST_F(SongListPage, GoldUnlockChargesThePriceStoresItAndStartsTheSong) {
    // 130 covers the price of 100 and leaves 30, so a missing charge and a double one would both
    // show in the balance.
    GameData::getInstance()->setGoldNum(130, "", "");
    ASSERT_NE(showPage(), nullptr);
    SongSelectItem* cell = cellOf(10);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getGoldIcon()->isVisible());
    EXPECT_EQ(m_harness->textOf(cell->getPriceLabel()), "x 100");
    ASSERT_TRUE(tapSecondButton(10));
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 30);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(10)->getIsUnlcoked());
    // The source and the scene are noted along with the start: "coin" for gold and "song" for the
    // songs tab, where a start from the level tab gives "level".
    EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "coin");
    EXPECT_EQ(SongRecordManager::getInstance()->getFormScene(), "song");
    EXPECT_TRUE(songStarted(10));
    // Both halves of the purchase are read back from storage: a stored unlock without the charge,
    // or the reverse, would fail one of the two checks below.
    restart();
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 30);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(10)->getIsUnlcoked());
}

TEST_F(SongListPage, DiamondUnlockOfTodaysDiscountSongChargesTheDiscountPrice) {
    // Song 11 costs 20 in the catalogue and 10 today. From 25 diamonds the discount leaves 15,
    // while the full price would leave 5.
    GameData::getInstance()->setDiamondNum(25, "", "");
    GameData::getInstance()->setDiscountSongId(11);
    GameData::getInstance()->setDiscountSongValue(10);
    ASSERT_NE(showPage(), nullptr);
    SongSelectItem* cell = cellOf(11);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getDiscountBadge()->isVisible());
    EXPECT_TRUE(cell->getDiamondIcon()->isVisible());
    EXPECT_EQ(m_harness->textOf(cell->getPriceLabel()), "x 10");
    ASSERT_TRUE(tapSecondButton(11));
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 15);
    EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "diamond");
    EXPECT_TRUE(songStarted(11));
    restart();
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 15);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(11)->getIsUnlcoked());
}

TEST_F(SongListPage, TooLittleGoldOpensTheGoldPurchaseAndSpendsNothing) {
    // One gold short of song 10's price of 100, the closest balance that must still be refused.
    // The 5 diamonds are likewise too few for song 11.
    GameData::getInstance()->setGoldNum(99, "", "");
    GameData::getInstance()->setDiamondNum(5, "", "");
    ASSERT_NE(showPage(), nullptr);
    ASSERT_TRUE(tapSecondButton(10));
    frames(1);
    EXPECT_NE(m_harness->runningScene()->getChildByName("purchase_gold"), nullptr);
    EXPECT_EQ(alerts(getLocalString("no_enough_gold")), 1);
    // The gold dialog is taken away so that it does not lie over the list when the diamond button
    // is tapped.
    m_harness->runningScene()->removeChildByName("purchase_gold");
    ASSERT_TRUE(tapSecondButton(11));
    EXPECT_NE(m_harness->runningScene()->getChildByName("purchase_diamond"), nullptr);
    EXPECT_EQ(alerts(getLocalString("no_enough_diamond")), 1);
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 99);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 5);
    EXPECT_FALSE(SongRecordManager::getInstance()->getRecord(10)->getIsUnlcoked());
    EXPECT_FALSE(onPlayingScene());
}

TEST_F(SongListPage, AVideoUnlocksTheSongAndStartsItWhenWatched) {
    ASSERT_NE(showPage(), nullptr);
    SongSelectItem* cell = cellOf(12);
    ASSERT_NE(cell, nullptr);
    // A video song is playable by the catalogue's rule, but until unlocked it offers the video and gold.
    EXPECT_TRUE(cell->getVideoIcon()->isVisible());
    EXPECT_TRUE(cell->getSecondButton()->isVisible());
    ASSERT_TRUE(tapFirstButton(12));
    EXPECT_EQ(m_page->getVideoSongId(), 12);
    EXPECT_FALSE(SongRecordManager::getInstance()->getRecord(12)->getIsUnlcoked()) << "only once watched";
    ASSERT_TRUE(waitUntil([&] { return onPlayingScene(); }, 60 * 8));
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(12)->getIsUnlcoked());
    EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "ad");
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), 12);
}

TEST_F(SongListPage, ACancelledVideoUnlocksNothing) {
    // Settings are changed before showPage(), because stage() builds the desktop host from them
    // there.
    m_settings.rewarded.outcome = "cancel";
    ASSERT_NE(showPage(), nullptr);
    ASSERT_TRUE(tapFirstButton(12));
    // That nothing happened can only be judged once the video has had time to run and be
    // cancelled.
    seconds(6);
    EXPECT_FALSE(SongRecordManager::getInstance()->getRecord(12)->getIsUnlcoked());
    EXPECT_FALSE(onPlayingScene());
}

TEST_F(SongListPage, APlayableSongPlaysAsItIs) {
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_LEVEL);
    // Song 13 belongs to level 1, where a new player starts, so it can be played without any
    // unlock.
    ASSERT_TRUE(tapFirstButton(13));
    EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "normal");
    EXPECT_EQ(SongRecordManager::getInstance()->getFormScene(), "level");
    EXPECT_TRUE(songStarted(13));
}

TEST_F(SongListPage, ATapThatEndsADragStartsNothing) {
    GameData::getInstance()->setGoldNum(500, "", "");
    ASSERT_NE(showPage(), nullptr);
    SongSelectItem* cell = cellOf(10);
    ASSERT_NE(cell, nullptr);
    const tf::Vec2 at = cell->getSecondButton()->convertToWorldSpace(tf::Vec2(89, 25));
    // The finger moves 30 up and returns to 5 from where it began, so it is lifted close to its
    // starting point. Only the movement in between tells this from a tap. With 500 gold the
    // purchase would succeed, so an unchanged balance shows that the button did not act.
    m_harness->touchBegan(at);
    m_harness->touchMoved(at + tf::Vec2(0, 30));
    m_harness->touchMoved(at + tf::Vec2(0, 5));
    m_harness->touchEnded(at + tf::Vec2(0, 5));
    frames(2);
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 500);
    EXPECT_FALSE(onPlayingScene());
}

TEST_F(SongListPage, TheHeartStoresTheLikeAcrossARestart) {
    ASSERT_NE(showPage(), nullptr);
    SongSelectItem* cell = cellOf(12);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->getLikeButton()->isVisible());
    m_harness->tapNode(cell->getLikeButton());
    frames(1);
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(12)->getIsLiked());
    restart();
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(12)->getIsLiked());
}

// Dot 1 belongs to the songs tab, the middle zone in selectTab(). Song 20 is priced 0 and in the
// list from the start, yet the dot still shows; one stored unlock of a paid song puts it out after
// updateView().
TEST_F(SongListPage, TheSongsTabDotShowsUntilAPaidSongIsUnlocked) {
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_LEVEL);
    m_page->updateView();
    EXPECT_TRUE(m_page->getTabControl()->getDot(1)->isVisible());
    SongRecordManager::getInstance()->saveUnlock(10, true);
    m_page->updateView();
    EXPECT_FALSE(m_page->getTabControl()->getDot(1)->isVisible());
}

// The gift asks for level 2 and 2 stars. The tune gives stars at 4, 8 and 12 tiles, so a best
// score of 8 on song 17 earns exactly two and the label reads "2/2".
TEST_F(SongListPage, AnOpenedGiftLeavesItsGroupAndTheGroupShrinks) {
    raiseLevelTo(2);
    // Two stars on a level-2 song make the gift open-able.
    SongRecordManager::getInstance()->saveBestScore(17, 8, 8);
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_LEVEL);
    LevelRewardItem* gift = m_harness->findByType<LevelRewardItem>(m_page);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->getGiftButton()->isVisible());
    EXPECT_FALSE(gift->getGreyGift()->isVisible());
    EXPECT_EQ(m_harness->textOf(gift->getProgressLabel()), "2/2");
    const float before = table()->getContentSize().height;
    m_harness->recordNotification("lottery_finish");
    // Asked before the gift is opened, because opening it may change the answer. The test accepts
    // either answer as long as the dialog agrees with it.
    const bool ratePrompt = RateUsDialogC::shouldShow(RATE_TYPE_LEVEL_REWARD);
    gift->onGiftOpened();
    EXPECT_EQ(m_harness->runningScene()->getChildByName("dialog_rate") != nullptr, ratePrompt);
    frames(1);
    ASSERT_EQ(m_harness->notificationsNamed("lottery_finish").size(), 1u);
    EXPECT_EQ(m_harness->notificationsNamed("lottery_finish")[0].value, 2);
    EXPECT_EQ(m_harness->findByType<LevelRewardItem>(m_page), nullptr);
    // The gift's row was 84 high, so level 2's group goes from 499 to 415.
    EXPECT_FLOAT_EQ(table()->getContentSize().height, before - 84);
    EXPECT_EQ(tf::UserDefault::getInstance()->getStringForKey("lv_red", ""), "1,1;");
}

TEST_F(SongListPage, AGiftIsGreyUntilItsLevelAndStarsAreReached) {
    LevelRewardModel gift;
    gift.setLevel(3);
    gift.setNeedStarNum(4);
    struct Case {
        int level, stars;
        bool openable;
    };
    // In turn: enough stars but a level too low, one star short, both exactly met, and a level
    // above the one needed. Both bounds are inclusive and neither makes up for the other.
    for (const Case& c : {Case{2, 9, false}, Case{3, 3, false}, Case{3, 4, true}, Case{5, 4, true}})
        EXPECT_EQ(LevelRewardItem::isOpenable(&gift, c.level, c.stars), c.openable)
            << c.level << " " << c.stars;
    // With no stars needed the level alone decides, even for a player with 0 stars.
    gift.setNeedStarNum(0);
    EXPECT_TRUE(LevelRewardItem::isOpenable(&gift, 3, 0));
}

}  // namespace

namespace {

TEST_F(SongListPage, TheListenButtonOpensThePreviewWhoseButtonPlaysTheSong) {
    ASSERT_NE(showPage(), nullptr);
    SongSelectItem* cell = cellOf(20);  // a gold song priced 0: playable
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->getListenButton()->isVisible());
    m_harness->tapNode(cell->getListenButton());
    frames(2);
    auto* dialog = dynamic_cast<UnlockSongDialog*>(m_harness->runningScene()->getChildByName("unlock"));
    ASSERT_NE(dialog, nullptr);
    // The very same record object, not just one with an equal id.
    EXPECT_EQ(dialog->getRecord(), SongRecordManager::getInstance()->getRecord(20));
    seconds(0.5f);
    ASSERT_TRUE(m_harness->tapNode(dialog->getConfirmButton()));
    EXPECT_TRUE(songStarted(20));
}

}  // namespace

namespace {

TEST_F(SongListPage, TheBuySpotlightFinishesOnItsButtonAndStartsThatCellsVideo) {
    ASSERT_NE(showPage(), nullptr);
    frames(2);
    // The notification takes a raw pointer, so the RefPtr keeps the number alive; the same holder
    // is reused for the later steps.
    tf::RefPtr<tf::Integer> step(tf::Integer::create(4));
    tf::NotificationCenter::getInstance()->postNotification("toturial_show", step.get());
    frames(1);
    auto* dialog = m_harness->findByType<BaseToturialDialog>();
    ASSERT_NE(dialog, nullptr);
    // The spotlight sits on the first row's first button (song 10's video button).
    SongSelectItem* first = cellOf(10);
    ASSERT_NE(first, nullptr);
    // getPlayBtnPos() is in the cell's own coordinates, while the stencil and the taps use world
    // coordinates.
    const tf::Vec2 button = first->convertToWorldSpace(first->getPlayBtnPos());
    EXPECT_TRUE(dialog->getStencilRect().containsPoint(button));
    m_harness->tap(tf::Vec2(360, 200));  // outside: forced, nothing happens
    seconds(0.2f);
    ASSERT_EQ(m_harness->findByType<BaseToturialDialog>(), dialog);
    // One tap has to do two things: finish the spotlight, which marks step 4 as done, and reach
    // the cell's button beneath it.
    m_harness->tap(button);
    seconds(0.2f);
    EXPECT_EQ(m_harness->findByType<BaseToturialDialog>(), nullptr);
    EXPECT_TRUE(ToturialManager::getInstance()->isToturial(4));
    EXPECT_EQ(m_page->getVideoSongId(), 10) << "the cell's video button did its work";
    // Step 3 lays a free spotlight on the tabs and then shows the songs tab; other steps show nothing.
    selectTab(SONG_RANK_LEVEL);
    step.reset(tf::Integer::create(6));
    tf::NotificationCenter::getInstance()->postNotification("toturial_show", step.get());
    EXPECT_EQ(m_harness->findByType<BaseToturialDialog>(), nullptr);
    step.reset(tf::Integer::create(3));
    tf::NotificationCenter::getInstance()->postNotification("toturial_show", step.get());
    frames(1);
    ASSERT_NE(m_harness->findByType<BaseToturialDialog>(), nullptr);
    // The same point that the forced spotlight ignored closes this free one. The level tab was
    // chosen earlier so that ending on the songs tab is a real change.
    m_harness->tap(tf::Vec2(360, 200));
    seconds(0.2f);
    EXPECT_TRUE(ToturialManager::getInstance()->isToturial(3));
    EXPECT_EQ(m_page->getTabControl()->getRankType(), SONG_RANK_SONGS);
}

}  // namespace

namespace {

// The preview of a video song hands its confirm to the page, which runs the song's video; the watched
// video closes the preview, unlocks the song and starts it. With no video loaded yet the player is told and
// the handler waits for one.
TEST_F(SongListPage, APreviewedVideoSongUnlocksThroughThePagesVideoAndTheWatchedVideoClosesThePreview) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "video loaded" : "video loads while the handler waits");
        if (loaded) {
            // A fresh stage and fresh player data for the second round.
            TearDown();
            // stage() does nothing while a harness exists, so the first round's stage has to be
            // torn down before a new one can be built. SetUp() also puts the ad loading back to
            // Instant, which is why the delay is set after it in each round.
            SetUp();
        }
        m_settings.rewarded.load = tf::AdLoadMode::Delay;
        m_settings.rewarded.loadSeconds = 1.0;
        ASSERT_NE(showPage(), nullptr);
        if (loaded) {
            // In this round the ad is requested and ready before the confirm, so the video can
            // start at once and no alert is expected.
            MobileAdsLibrary::getInstance()->requestRewardedAds();
            ASSERT_TRUE(waitUntil([] { return MobileAdsLibrary::getInstance()->isRewardedAdLoaded(); }));
        }
        m_page->showUnlockDialog(SongRecordManager::getInstance()->getRecord(12));
        frames(2);
        tf::Node* dialog = m_harness->runningScene()->getChildByName("unlock");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(m_harness->tapNode(static_cast<UnlockSongDialog*>(dialog)->getConfirmButton()));
        frames(1);
        EXPECT_EQ(m_harness->runningScene()->getChildByName("unlock"), dialog) << "open while the video runs";
        EXPECT_EQ(m_page->getVideoSongId(), 12);
        EXPECT_EQ(alerts(getLocalString("video_not_available")), loaded ? 0 : 1);

        // The viewed callback runs in the frame that unlocks the song; the playing scene comes a frame later.
        ASSERT_TRUE(waitUntil([] { return SongRecordManager::getInstance()->getRecord(12)->getIsUnlcoked(); },
                              60 * 8));
        // Checked before any further frame runs: the preview closes in the same frame as the
        // unlock. songStarted() then supplies the frames the playing scene needs.
        EXPECT_EQ(m_harness->runningScene()->getChildByName("unlock"), nullptr);
        EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "ad");
        EXPECT_TRUE(songStarted(12));

        std::vector<std::string> songEvents;
        bool openedForTheSong = false;
        for (const auto& e : m_host->analytics().events()) {
            // rfind with position 0 matches only at the start of the name, so it is a prefix test.
            // Other SDKs' events are passed over, since this checks one library's sequence.
            if (e.sdk == "ThinkingAnalyticsLibrary" && e.name.rfind("ad_reward_", 0) == 0) {
                songEvents.push_back(e.name);
                EXPECT_EQ(e.params, (std::vector<std::pair<std::string, std::string>>{
                                        {"reward_scenario", "unlocksong"}, {"reward_song", "12"}}));
            }
            // Each such event overwrites the flag, so the last one decides.
            if (e.name == "REWARDED_OPEN")
                openedForTheSong = !e.params.empty() && e.params[0].second == "LEVEL_VIDEO_SONG";
        }
        // With no video ready at the click, the sequence has no "ad_reward_show" although the
        // reward is given later.
        EXPECT_EQ(songEvents,
                  loaded ? (std::vector<std::string>{"ad_reward_click", "ad_reward_show", "ad_reward_given"})
                         : (std::vector<std::string>{"ad_reward_click", "ad_reward_given"}));
        EXPECT_TRUE(openedForTheSong);
    }
}

}  // namespace

namespace {

// A first active day as the retention milestones see it, answering for as long as it lives.
class FirstDay : public ActiveDaySource {
  public:
    // Registers itself for its own lifetime; the destructor clears the pointer so that
    // AHAEventsManager is not left with a dead object. As a local in the test it is gone before
    // the fixture's TearDown() runs.
    FirstDay() { AHAEventsManager::setActiveDaySource(this); }
    ~FirstDay() override { AHAEventsManager::setActiveDaySource(nullptr); }
    bool isActiveFirstDay() override { return true; }
    bool isActiveSecondDay() override { return false; }
};

TEST_F(SongListPage, ShowingTheSongsTabMarksItsRetentionMilestone) {
    FirstDay day;
    ASSERT_NE(showPage(), nullptr);
    EXPECT_FALSE(AHAEventsManager::getInstance()->isTracked(1)) << "opening on the songs tab is no switch";
    // A switch to another tab must not mark the milestone either; only the switch back to the
    // songs tab does.
    selectTab(SONG_RANK_LEVEL);
    EXPECT_FALSE(AHAEventsManager::getInstance()->isTracked(1));
    selectTab(SONG_RANK_SONGS);
    EXPECT_TRUE(AHAEventsManager::getInstance()->isTracked(1));
}

TEST_F(SongListPage, ThePagesOpacityReachesEveryRowAndTheTabs) {
    ASSERT_NE(showPage(), nullptr);
    m_page->setOpacity(90);
    SongSelectItem* cell = cellOf(10);
    ASSERT_NE(cell, nullptr);
    // The nodes have different types, so the list names their common base, tf::Node*. They range
    // from the page through a tab icon and a cell down to the cell's own label and button, so a
    // level that fails to pass the opacity on is noticed.
    for (tf::Node* node :
         std::initializer_list<tf::Node*>{m_page, m_page->getTabControl()->getMusicIcon(), cell,
                                          cell->getTitleLabel(), cell->getFirstButton()})
        EXPECT_EQ(node->getOpacity(), 90);
}

}  // namespace
