// The parts of the song list on their own: the song cell's look for every unlock state, the level group
// row's heights and reuse, the tab control's thirds, and the tutorial spotlight's free and forced taps.
#include <algorithm>

#include "SongListFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "game/StarCrownView.h"
#include "game/LikeButton.h"
#include "level/BaseToturialDialog.h"
#include "level/LevelRewardItem.h"
#include "level/RewardSongSelectItem.h"
#include "frame/qorUIProgressBar.h"

namespace {

using tftest::SongListStage;

class SongListParts : public SongListStage {
  protected:
    void SetUp() override {
        SongListStage::SetUp();
        stage();
    }
    SongRecordModel* record(int id) const { return SongRecordManager::getInstance()->getRecord(id); }
    SongSelectItem* cell(int id, int itemType = SONG_ITEM_NORMAL) {
        SongSelectItem* item = SongSelectItem::create(record(id), tf::Size(666, 164), itemType);
        item->setPosition(360, 640);
        m_harness->runningScene()->addChild(item);
        return item;
    }
};

// What the cell shows, as a short text: first button frame, second button frame or "-", icons and texts.
std::string looks(SongSelectItem* c) {
    auto on = [](tf::Node* n) { return n && n->isVisible(); };
    std::string s;
    auto frame = [&](MySprite* b) -> std::string {
        if (!on(b)) return "-";
        for (const char* f :
             {"song/btn_play.png", "song/btn_video.png", "song/btn_gold.png", "song/btn_diamond.png"})
            if (tf::TestHarness::showsFrame(b, f))
                return std::string(f).substr(9, std::string(f).size() - 13);
        return "?";
    };
    s += frame(c->getFirstButton()) + "/" + frame(c->getSecondButton());
    if (on(c->getPlayText())) s += " play";
    if (on(c->getVideoIcon())) s += " video";
    if (on(c->getFreeText())) s += " free";
    if (on(c->getGoldIcon())) s += " gold";
    if (on(c->getDiamondIcon())) s += " diamond";
    if (on(c->getLevelRequireLabel())) s += " level";
    if (on(c->getNoticeDot())) s += " dot";
    if (on(c->getLikeButton())) s += " heart";
    if (on(c->getStarView())) s += " stars";
    if (on(c->getDiscountBadge())) s += " discount";
    return s;
}

struct LookCase {
    const char* what;
    int id;
    bool unlocked;
    int bestScore;
    int playStarts;
    const char* expected;
};

TEST_F(SongListParts, EachUnlockStateHasItsButtons) {
    // 1 trial (free), 10 gold 100, 11 diamonds 20, 12 video, 13 level 1, 17 level 2, 21 free.
    const LookCase cases[] = {
        {"free trial song, never played: no dot", 1, false, 0, 0, "play/- play heart"},
        {"free song never played", 21, false, 0, 0, "play/- play dot heart"},
        {"free song played once", 21, false, 0, 1, "play/- play heart"},
        {"free song with a best score", 21, false, 5, 1, "play/- play heart stars"},
        {"gold song locked", 10, false, 0, 0, "video/gold video free gold"},
        {"gold song unlocked", 10, true, 0, 1, "play/- play heart"},
        {"diamond song locked", 11, false, 0, 0, "video/diamond video free diamond"},
        {"diamond song with a best score is playable", 11, false, 9, 1, "play/- play heart stars"},
        {"video song never unlocked", 12, false, 0, 0, "video/gold video free gold heart"},
        {"video song unlocked", 12, true, 0, 1, "play/- play heart"},
        {"level song reached", 13, false, 0, 1, "play/- play heart"},
        {"level song above the level", 17, false, 0, 0, "-/- level"},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        SongRecordModel* r = record(c.id);
        r->setIsUnlcoked(c.unlocked);
        r->setBestScore(c.bestScore);
        r->setBestTiles(c.bestScore);
        r->setPlayStartTimes(c.playStarts);
        SongSelectItem* fresh = cell(c.id);
        EXPECT_EQ(looks(fresh), c.expected);
        // A reused cell that showed another song looks the same.
        SongSelectItem* reused = cell(c.id == 21 ? 12 : 21);
        reused->updateRecord(r, SONG_ITEM_NORMAL);
        EXPECT_EQ(looks(reused), c.expected);
        fresh->removeFromParent();
        reused->removeFromParent();
    }
}

// A language change reaches every word of a built cell, and the longer words of another language stay on
// the picture they are written on: the difficulty name inside its ribbon, the video button's word between
// its icon and the button's end.
TEST_F(SongListParts, AfterALanguageChangeEveryWordIsTheNewOneAndStaysOnItsPicture) {
    const int kRussian = 7;
    std::vector<SongSelectItem*> cells;
    for (int id : {10, 11, 12, 13}) cells.push_back(cell(id));
    cells.push_back(cell(17, SONG_ITEM_LEVEL));
    MultiLanguageManager::getInstance()->changeLanguage(kRussian);
    ASSERT_NE(getLocalString("btn_free"), "Free") << "the Russian strings are not loaded";
    for (SongSelectItem* c : cells) {
        SongRecordModel* r = c->getRecord();
        SCOPED_TRACE(r->getID());
        EXPECT_EQ(m_harness->textOf(c->getHardText()),
                  getLocalString("song_hard_type_" + std::to_string(r->getHardType())));
        EXPECT_EQ(m_harness->textOf(c->getFreeText()), getLocalString("btn_free"));
        const float ribbonLeft =
            c->getHardPicture()->getPositionX() -
            c->getHardPicture()->getContentSize().width * c->getHardPicture()->getScaleX();
        tf::Label* hard = c->getHardText();
        EXPECT_GE(hard->getPositionX() - hard->getContentSize().width * hard->getScaleX(), ribbonLeft);
        tf::Label* free = c->getFreeText();
        const float half = free->getContentSize().width * free->getScaleX() / 2;
        const float iconEnd =
            c->getVideoIcon()->getPositionX() + c->getVideoIcon()->getContentSize().width / 2;
        EXPECT_GE(free->getPositionX() - half, iconEnd);
        EXPECT_LE(free->getPositionX() + half, SongSelectItem::kButtonWidth);
    }
    const std::string require = m_harness->textOf(cells.back()->getLevelRequireLabel());
    EXPECT_NE(require, "Unlocks at level 2");
    EXPECT_NE(require.find('2'), std::string::npos) << require;
}

TEST_F(SongListParts, ALockedLevelSongIsGreyWithItsLockedCoverAndRequirement) {
    SongSelectItem* c = cell(17, SONG_ITEM_LEVEL);
    EXPECT_EQ(c->getTitleLabel()->getColor(), tf::Color3B(131, 132, 155));
    EXPECT_TRUE(tf::TestHarness::showsFrame(c->getCover(), record(17)->getSongIconLocked()));
    EXPECT_EQ(m_harness->textOf(c->getLevelRequireLabel()), "Unlocks at level 2");
    SongSelectItem* reached = cell(13, SONG_ITEM_LEVEL);
    EXPECT_EQ(reached->getTitleLabel()->getColor(), tf::Color3B(72, 123, 185));
    EXPECT_TRUE(tf::TestHarness::showsFrame(reached->getCover(), record(13)->getSongIconLocked()) == false);
}

TEST_F(SongListParts, TheDiscountPriceShowsOnlyForTodaysSongWhileLocked) {
    GameData::getInstance()->setDiscountSongId(10);
    GameData::getInstance()->setDiscountSongValue(50);
    SongSelectItem* today = cell(10);
    EXPECT_TRUE(today->getDiscountBadge()->isVisible());
    EXPECT_EQ(m_harness->textOf(today->getPriceLabel()), "x 50");
    SongSelectItem* other = cell(11);
    EXPECT_FALSE(other->getDiscountBadge()->isVisible());
    EXPECT_EQ(m_harness->textOf(other->getPriceLabel()), "x 20");
    record(10)->setIsUnlcoked(true);
    today->updateRecord(record(10), SONG_ITEM_NORMAL);
    EXPECT_FALSE(today->getDiscountBadge()->isVisible());
}

TEST_F(SongListParts, ACellReportsItsButtonsWithTheirPayModes) {
    SongSelectItem* c = cell(10);
    std::vector<int> modes;
    int plain = 0, listens = 0;
    c->setSongSelectCallback([&](tf::Ref*, SongRecordModel*) { ++plain; });
    c->setSongListenCallback([&](tf::Ref*, SongRecordModel*) { ++listens; });
    // A button reports a frame after its release.
    auto tap = [&](tf::Node* button) {
        m_harness->tapNode(button);
        frames(2);
    };
    frames(1);
    // Without the typed callback both buttons fall back to the plain one.
    tap(c->getFirstButton());
    tap(c->getSecondButton());
    EXPECT_EQ(plain, 2);
    c->setSongListenCallbackWithType([&](tf::Ref* sender, SongRecordModel* r, int mode) {
        EXPECT_EQ(sender, c);
        EXPECT_EQ(r, record(10));
        modes.push_back(mode);
    });
    tap(c->getFirstButton());
    tap(c->getSecondButton());
    c->startPlay();
    tap(c->getListenButton());
    EXPECT_EQ(modes, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(listens, 1);
    EXPECT_EQ(plain, 2);
    // Without a record nothing is built.
    SongSelectItem* empty = SongSelectItem::create(nullptr, tf::Size(666, 164), 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(SongListParts, TheListenButtonShowsPauseWhileThisSongPreviews) {
    SongSelectItem* c = cell(21);
    SongSelectItem* other = cell(1);
    SongManager::getInstance()->playSong(21);
    EXPECT_TRUE(tf::TestHarness::showsFrame(c->getListenButton(), "song/listen_pause.png"));
    EXPECT_TRUE(tf::TestHarness::showsFrame(other->getListenButton(), "song/listen_start.png"));
    SongManager::getInstance()->stopPlaySong();
    EXPECT_TRUE(tf::TestHarness::showsFrame(c->getListenButton(), "song/listen_start.png"));
}

struct HeightCase {
    int songs;
    bool rewardSong;
    bool gift;
    float height;
};

TEST_F(SongListParts, GroupHeightsCountSongsGiftAndRewardSong) {
    SongRecordModel reward;
    const HeightCase cases[] = {
        {3, false, false, 595},
        {3, false, true, 679},
        {3, true, false, 775},
        {1, false, false, 235},
        {5, false, false, 955},
        // A catalogue that puts more songs on a level than a row holds: the row counts the five it shows.
        {7, true, false, 1135},
        // Both: the gift row sits above the reward song instead of under it.
        {3, true, true, 859},
    };
    for (const HeightCase& c : cases) {
        LevelSongGroupModel group;
        for (int i = 0; i < c.songs; ++i) group.getSongs().push_back(record(13));
        group.setRewardSong(c.rewardSong ? &reward : nullptr);
        group.setHasLevelReward(c.gift);
        EXPECT_FLOAT_EQ(LevelSongGroupItem::getLevlGroupItemHeight(&group), c.height)
            << c.songs << " songs, reward song " << c.rewardSong << ", gift " << c.gift;
    }

    // The row of such a level lays out the five it counts, its reward song straight below the fifth.
    LevelSongGroupModel crowded;
    crowded.setLevelIndex(1);
    for (int i = 0; i < 7; ++i) crowded.getSongs().push_back(record(13));
    crowded.setRewardSong(record(16));
    const float h = LevelSongGroupItem::getLevlGroupItemHeight(&crowded);
    EXPECT_FLOAT_EQ(h, 955 + 180);
    LevelSongGroupItem* row = LevelSongGroupItem::create(&crowded, tf::Size(714, h), tf::Size(666, 164));
    ASSERT_NE(row, nullptr);
    m_harness->runningScene()->addChild(row);
    EXPECT_EQ(m_harness->findAllByType<SongSelectItem>(row).size(), 5u);
    ASSERT_NE(row->getRewardSongItem(), nullptr);
    EXPECT_FLOAT_EQ(row->getRewardSongItem()->getPositionY(), h - 50 - 5 * 180);
    row->removeFromParent();
}

TEST_F(SongListParts, AReusedGroupRowKeepsOrdinaryCellsAndDropsTheSurplus) {
    LevelSongGroupModel* one = SongRecordManager::getInstance()->getLevelSongGroupByLevel(1);
    LevelSongGroupModel* two = SongRecordManager::getInstance()->getLevelSongGroupByLevel(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    const float h1 = LevelSongGroupItem::getLevlGroupItemHeight(one);
    LevelSongGroupItem* row = LevelSongGroupItem::create(one, tf::Size(714, h1), tf::Size(666, 164));
    m_harness->runningScene()->addChild(row);
    EXPECT_TRUE(tf::TestHarness::showsFrame(row->getHeader(), "song/lv_bg.png"));
    EXPECT_EQ(m_harness->textOf(row->getHeaderLabel()), getLocalString("rank_level") + " 1");
    BaseSongSelectItem* kept = row->getSongItem(0);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(row->getSongItem(2), nullptr);
    ASSERT_NE(row->getRewardSongItem(), nullptr);
    EXPECT_EQ(row->getRewardItem(), nullptr);
    // Cells stack from 50 below the top, 180 apart; the reward song follows the last one.
    EXPECT_FLOAT_EQ(row->getSongItem(1)->getPositionY(), h1 - 50 - 180);
    EXPECT_FLOAT_EQ(row->getRewardSongItem()->getPositionY(), h1 - 50 - 3 * 180);

    // Level 2: two songs, a gift row, no reward song; the player is below it.
    const float h2 = LevelSongGroupItem::getLevlGroupItemHeight(two);
    row->updateView(two, tf::Size(714, h2));
    EXPECT_EQ(row->getSongItem(0), kept) << "an ordinary level cell is reused";
    EXPECT_EQ(row->getSongItem(0)->getRecord()->getID(), 17);
    EXPECT_EQ(row->getSongItem(2), nullptr) << "the surplus cell is removed";
    EXPECT_EQ(row->getRewardSongItem(), nullptr);
    ASSERT_NE(row->getRewardItem(), nullptr);
    EXPECT_FLOAT_EQ(row->getRewardItem()->getPositionY(), h2 - 50 - 2 * 180);
    EXPECT_TRUE(row->getRewardItem()->getGreyGift()->isVisible());
    EXPECT_TRUE(tf::TestHarness::showsFrame(row->getHeader(), "song/lv_bg_disable.png"));
    EXPECT_EQ(m_harness->textOf(row->getHeaderLabel()), getLocalString("rank_level") + " 2");
    EXPECT_EQ(static_cast<int>(m_harness->findAllByType<SongSelectItem>(row).size()), 2);
}

// The centre tab's word is a plain label: a language change gives it the new word, and the music icon and
// the word are centred again together for the new width.
TEST_F(SongListParts, ALanguageChangeRecentresTheSongsTabsIconAndWord) {
    TabRankChartControl* tabs = TabRankChartControl::create(SONG_RANK_SONGS);
    ASSERT_NE(tabs, nullptr);
    m_harness->runningScene()->addChild(tabs);
    const float w = tabs->getContentSize().width;
    auto centredPair = [&] {
        tf::Sprite* icon = tabs->getMusicIcon();
        tf::Label* word = tabs->getLabel(1);
        const float iconWidth = icon->getContentSize().width * icon->getScaleX();
        const float wordWidth = word->getContentSize().width * word->getScaleX();
        EXPECT_FLOAT_EQ(icon->getPositionX(), (w + iconWidth - wordWidth) / 2);
        EXPECT_FLOAT_EQ(word->getPositionX(), icon->getPositionX());
        EXPECT_FLOAT_EQ(tabs->getMusicIconSelected()->getPositionX(), icon->getPositionX());
        return wordWidth;
    };
    const float before = centredPair();
    MultiLanguageManager::getInstance()->changeLanguage(7);  // Russian
    EXPECT_EQ(m_harness->textOf(tabs->getLabel(1)), getLocalString("rank_songs"));
    EXPECT_NE(centredPair(), before) << "the new word has another width";
}

TEST_F(SongListParts, TheTabControlsThirdsSelectLevelSongsAndLiked) {
    TabRankChartControl* tabs = TabRankChartControl::create(SONG_RANK_SONGS);
    ASSERT_NE(tabs, nullptr);
    tabs->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    tabs->setPosition(360, 1160);
    m_harness->runningScene()->addChild(tabs);
    std::vector<std::pair<int, int>> calls;
    tabs->setTabRankSelectCallback([&](tf::Ref*, int from, int to) { calls.push_back({from, to}); });
    frames(1);
    const float w = tabs->getContentSize().width, h = tabs->getContentSize().height;
    auto at = [&](float share) { return tabs->convertToWorldSpace(tf::Vec2(w * share, h / 2)); };
    m_host->notePlayer().clearPlayed();

    m_harness->tap(at(0.1f));  // left: levels
    m_harness->tap(at(0.9f));  // right: liked
    m_harness->tap(at(0.9f));  // the same tab again still reports
    m_harness->tap(at(0.5f));  // centre: songs
    m_harness->touchBegan(at(0.2f));
    m_harness->touchMoved(at(0.5f));  // into another third: cancelled
    m_harness->touchEnded(at(0.5f));
    m_harness->tap(tabs->convertToWorldSpace(tf::Vec2(w / 2, h + 20)));  // above the control: not claimed
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 0}, {0, 1}, {1, 1}, {1, 2}}));
    EXPECT_EQ(tabs->getRankType(), SONG_RANK_SONGS);
    EXPECT_EQ(m_host->notePlayer().played().size(), 4u) << "a click note for each completed tap";
    EXPECT_TRUE(tabs->getHighlight(1)->isVisible());
    EXPECT_FALSE(tabs->getHighlight(0)->isVisible());
    EXPECT_EQ(tabs->getLabel(1)->getColor(), tf::Color3B::WHITE);

    tabs->changeRankType(SONG_RANK_SONGS);  // shown already: no report
    EXPECT_EQ(calls.size(), 4u);
    tabs->showNotify(3, true);  // not a notification dot
    EXPECT_FALSE(tabs->getDot(3)->isVisible());
    tabs->showNotify(2, true);
    EXPECT_TRUE(tabs->getDot(2)->isVisible());
    tabs->showNotify(2, false);
    EXPECT_FALSE(tabs->getDot(2)->isVisible());
    EXPECT_FALSE(tabs->getDot(2)->isRunningAnyAction());
}

TEST_F(SongListParts, TheLevelUpDotShowsUntilTheLevelTabIsShown) {
    GameData::getInstance()->SyncIsLevelUp(true);
    TabRankChartControl* tabs = TabRankChartControl::create(SONG_RANK_SONGS);
    EXPECT_TRUE(tabs->getDot(3)->isVisible());
    tabs->updateRankType(SONG_RANK_LEVEL);
    EXPECT_FALSE(tabs->getDot(3)->isVisible());
    EXPECT_FALSE(GameData::getInstance()->getIsLevelUp());
    GameData::destroyInstance();
    EXPECT_FALSE(GameData::getInstance()->getIsLevelUp()) << "cleared in the store too";
}

TEST_F(SongListParts, AFreeSpotlightFinishesOnceOnAnyTapAndPassesItOn) {
    int below = 0;
    tf::Layer* probe = tf::Layer::create();
    m_harness->runningScene()->addChild(probe);
    auto* listener = tf::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](tf::Touch*, tf::Event*) {
        ++below;
        return true;
    };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              probe);
    BaseToturialDialog* dialog = BaseToturialDialog::create(3);
    ASSERT_NE(dialog, nullptr);
    dialog->setStencilRect(tf::Rect(300, 600, 120, 80));
    int finished = 0;
    dialog->setOnToturialFinishCallback([&](tf::Ref* sender) {
        EXPECT_EQ(sender, dialog);
        ++finished;
    });
    m_harness->runningScene()->addChild(dialog, 101);
    frames(1);
    tf::RefPtr<BaseToturialDialog> keep(dialog);
    m_harness->tap(tf::Vec2(50, 50));  // outside the spotlight
    m_harness->tap(tf::Vec2(60, 60));  // a second tap within 0.1 s
    EXPECT_EQ(finished, 0);
    seconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

struct ForcedCase {
    const char* what;
    std::vector<tf::Vec2> path;  // began, moved..., ended
    bool finishes;
};

TEST_F(SongListParts, AForcedSpotlightFinishesOnlyOnACompleteTapInsideAndPassesNothing) {
    const ForcedCase cases[] = {
        {"tap inside", {{360, 640}, {360, 640}}, true},
        {"tap outside", {{50, 50}, {50, 50}}, false},
        {"starts inside, slides out", {{360, 640}, {500, 640}, {500, 640}}, false},
        {"starts inside, slides out and back", {{360, 640}, {500, 640}, {360, 640}, {360, 640}}, false},
        {"starts outside, slides in", {{50, 50}, {360, 640}, {360, 640}}, false},
    };
    for (const ForcedCase& c : cases) {
        SCOPED_TRACE(c.what);
        int below = 0;
        tf::Layer* probe = tf::Layer::create();
        m_harness->runningScene()->addChild(probe);
        auto* listener = tf::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](tf::Touch*, tf::Event*) {
            ++below;
            return true;
        };
        tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  probe);
        BaseToturialDialog* dialog = BaseToturialDialog::create(4);
        tf::RefPtr<BaseToturialDialog> keep(dialog);  // it removes itself when it finishes
        tf::Sprite* stencil = qor_CreateSprite("game_guide/stencil_buy_song.png");
        stencil->setPosition(360, 640);
        dialog->setStencilSprite(stencil);
        dialog->setIsForcelyGuide(true);
        int finished = 0;
        dialog->setOnToturialFinishCallback([&](tf::Ref*) { ++finished; });
        m_harness->runningScene()->addChild(dialog, 101);
        frames(1);
        m_harness->touchBegan(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) m_harness->touchMoved(c.path[i]);
        m_harness->touchEnded(c.path.back());
        seconds(0.2f);
        EXPECT_EQ(finished, c.finishes ? 1 : 0);
        EXPECT_EQ(below, 0);
        if (dialog->getParent()) dialog->removeFromParent();
        probe->removeFromParent();
    }
}

}  // namespace

namespace {

// Song 16 is level 1's reward song; level 1 holds songs 13, 14 and 15 (three stars each at most).
struct RewardCase {
    const char* what;
    int level;
    int stars;  // spread over the level's songs
    bool unlocked;
    const char* count;  // shown progress, or empty when the button shows
    bool videoButton;
};

TEST_F(SongListParts, TheRewardSongCellCountsStarsUntilItsVideoUnlock) {
    const RewardCase cases[] = {
        {"below the song's level: 0 of 7 whatever the stars", 0, 9, false, "0/7", false},
        {"at the level with 6 stars", 1, 6, false, "6/7", false},
        {"at the level with 7 stars", 1, 7, false, "", true},
        {"unlocked", 1, 9, true, "", false},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        tf::UserDefault::destroyInstance();  // a fresh store: best results only ever rise
        resetData();
        if (c.level == 0) {
            // Below level 1 cannot be had; move the song's level up instead.
            SongRecordManager::getInstance()->getRecord(16)->setUnlockVal(2);
        }
        int left = c.stars;
        for (int id : {13, 14, 15}) {
            const int stars = std::min(left, 3);
            left -= stars;
            const int tiles[] = {0, 4, 8, 12};
            if (stars > 0) SongRecordManager::getInstance()->saveBestScore(id, tiles[stars], tiles[stars]);
        }
        SongRecordModel* reward = record(16);
        reward->setIsUnlcoked(c.unlocked);
        RewardSongSelectItem* cell = RewardSongSelectItem::create(reward, tf::Size(666, 164));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getProgressGroup()->isVisible(), c.count[0] != '\0');
        if (c.count[0]) {
            EXPECT_EQ(m_harness->textOf(cell->getCountLabel()), c.count);
        }
        EXPECT_EQ(cell->getButton()->isVisible(), c.count[0] == '\0');
        // The star picture stands by the count only once the level is reached.
        EXPECT_EQ(cell->getProgressGroup()->isVisible() && cell->getProgressGroup()->getStar()->isVisible(),
                  c.level > 0 && c.count[0] != '\0');
        ASSERT_NE(cell->getHardPicture(), nullptr);
        EXPECT_TRUE(cell->getHardPicture()->isVisible());
        EXPECT_EQ(cell->getUnlockText()->isVisible(), c.videoButton);
        EXPECT_EQ(cell->getNoticeDot()->isVisible(), c.videoButton);
    }
}

TEST(RewardCellStart, OnlyAPassedLevelWithItsStarsAndALockedSongRunsTheCellsVideo) {
    struct Case {
        int playerLevel, songLevel, stars;
        bool unlocked, video;
    } cases[] = {
        {1, 1, 9, false, false},                          // at the song's level: the owner decides
        {0, 1, 9, false, false},                          // below it
        {2, 1, 6, false, false},                          // past it, one star short
        {2, 1, 7, false, true},                           // past it with exactly the stars
        {5, 1, 12, false, true}, {2, 1, 7, true, false},  // already unlocked: the owner starts it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewardCellRunsItsVideo(c.playerLevel, c.songLevel, c.stars, 7, c.unlocked), c.video)
            << c.playerLevel << "/" << c.songLevel << " stars " << c.stars << " unlocked " << c.unlocked;
    }
}

TEST_F(SongListParts, TheRewardSongCellHandsTapsAtItsLevelToItsOwnerAndRunsItsOwnVideoPastIt) {
    for (int id : {13, 14, 15}) SongRecordManager::getInstance()->saveBestScore(id, 12, 12);
    RewardSongSelectItem* cell = RewardSongSelectItem::create(record(16), tf::Size(666, 164));
    cell->setPosition(360, 640);
    m_harness->runningScene()->addChild(cell);
    int selects = 0;
    cell->setSongSelectCallback([&](tf::Ref*, SongRecordModel*) { ++selects; });
    frames(1);
    // At level 1, the song's own level: the owner decides.
    cell->onStartClick(cell);
    EXPECT_EQ(selects, 1);
    // Past the level: the cell's own video unlocks it, then the owner starts it.
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    for (int i = 0; i < 5 && levels->getLevelNum() < 2; ++i) levels->addLevelXPValue(100000);
    ASSERT_EQ(levels->getLevelNum(), 2);
    cell->onStartClick(cell);
    EXPECT_EQ(selects, 1);
    ASSERT_TRUE(waitUntil([&] { return selects == 2; }, 60 * 8));
    EXPECT_TRUE(record(16)->getIsUnlcoked());

    // Leaving the list while the video runs cancels its reward.
    record(16)->setIsUnlcoked(false);
    SongRecordManager::getInstance()->saveUnlock(16, false);
    cell->onStartClick(cell);
    cell->removeFromParent();
    seconds(5);
    EXPECT_EQ(selects, 2);
    EXPECT_FALSE(record(16)->getIsUnlcoked());
}

}  // namespace

namespace {

TEST_F(SongListParts, TheOlderTwoWaySwitchShowsOneHalfAndReportsEveryTap) {
    TabRankControl* control = TabRankControl::create(0, false);
    ASSERT_NE(control, nullptr);
    control->setPosition(360, 640);
    m_harness->runningScene()->addChild(control);
    std::vector<std::pair<int, int>> calls;
    control->setTabRankSelectCallback([&](tf::Ref*, int from, int to) { calls.push_back({from, to}); });
    frames(1);
    EXPECT_TRUE(control->getHalf(0)->isVisible());
    EXPECT_FALSE(control->getHalf(1)->isVisible());
    const float w = control->getContentSize().width, h = control->getContentSize().height;
    m_harness->tap(control->convertToWorldSpace(tf::Vec2(0.75f * w, h / 2)));
    m_harness->tap(control->convertToWorldSpace(tf::Vec2(0.75f * w, h / 2)));
    m_harness->tap(control->convertToWorldSpace(tf::Vec2(0.25f * w, h / 2)));
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(control->getHalf(0)->isVisible());
    TabRankControl* challenge = TabRankControl::create(1, true);
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(tf::TestHarness::showsFrame(challenge->getHalf(1), "challenge/rank_like.png"));
    EXPECT_TRUE(challenge->getHalf(1)->isVisible());
}

TEST_F(SongListParts, AGiftOneStarShortIsGreyAndStillUntilTheStarComes) {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    for (int i = 0; i < 5 && levels->getLevelNum() < 2; ++i) levels->addLevelXPValue(100000);
    SongRecordManager::getInstance()->saveBestScore(17, 4, 4);  // one star of the two needed
    LevelRewardModel* gift = LevelRewardManager::getInstance()->getLevelRewordByLevel(2);
    ASSERT_NE(gift, nullptr);
    LevelRewardItem* row = LevelRewardItem::create(tf::Size(666, 70), gift);
    row->setPosition(360, 640);
    m_harness->runningScene()->addChild(row);
    frames(1);
    EXPECT_TRUE(row->getGreyGift()->isVisible());
    EXPECT_FALSE(row->getGiftButton()->isVisible());
    EXPECT_FALSE(row->getSweep()->isVisible());
    EXPECT_EQ(m_harness->textOf(row->getProgressLabel()), "1/2");
    EXPECT_FLOAT_EQ(row->getProgressBar()->getPercentage(), 50);
    SongRecordManager::getInstance()->saveBestScore(18, 4, 4);
    row->updateRecord(gift);
    EXPECT_EQ(m_harness->textOf(row->getProgressLabel()), "2/2");
    EXPECT_FALSE(row->getGreyGift()->isVisible());
    EXPECT_TRUE(row->getGiftButton()->isVisible());
    EXPECT_TRUE(row->getGiftButton()->isRunningAnyAction()) << "the gift hops";
    EXPECT_TRUE(row->getSweep()->isVisible());
    EXPECT_TRUE(row->getSweep()->isRunningAnyAction());
}

}  // namespace
