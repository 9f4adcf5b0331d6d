// The themed cells of song 2 and of the fading-tile song and the house-ad row, on their own and in the
// song list: what each unlock stage shows, where each tap goes, the fading song's video unlock (also with
// the page leaving while the video runs), the night sky's meteor showers from a scripted random source,
// and the ad row with and without an ad in the ads list.
#include <algorithm>

#include "SongListFixture.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/AdsViewModel.h"
#include "frame/CStrinCfg.h"
#include "game/LikeButton.h"
#include "game/StarCrownView.h"
#include "level/RewardSongSelectItem.h"
#include "level/SongAdsViewItem.h"
#include "level/SpecialSongItemFade.h"
#include "level/SpecialSongItemLittleStar.h"

namespace {

using tftest::CatalogueSong;
using tftest::SongListStage;

// Level 1 holds song 2 and songs 13-15 with the fading song 91 as its reward song; level 2 holds 17 and 18
// with the ordinary reward song 16.
std::vector<CatalogueSong> themedCatalogue() {
    return {{1, 0, 0},  {10, 1, 100}, {2, 4, 1},  {13, 4, 1}, {14, 4, 1},
            {15, 4, 1}, {91, 5, 0},   {17, 4, 2}, {18, 4, 2}, {16, 5, 0}};
}

class SpecialSongCells : public SongListStage {
  protected:
    void SetUp() override {
        SongListStage::SetUp();
        useCatalogue(themedCatalogue());
    }
    void TearDown() override {
        SongListStage::TearDown();
        // The ads list of a fixture is read again by the next test.
        AdsViewManager::destroyInstance();
    }
    SongRecordModel* record(int id) const { return SongRecordManager::getInstance()->getRecord(id); }
    // Spreads the stars over songs 13, 14 and 15 (three at most each).
    void giveLevelOneStars(int stars) {
        const int tiles[] = {0, 4, 8, 12};
        for (int id : {13, 14, 15}) {
            const int n = std::min(stars, 3);
            stars -= n;
            if (n > 0) SongRecordManager::getInstance()->saveBestScore(id, tiles[n], tiles[n]);
        }
    }
    void reachLevel(int level) {
        LevelInfoManager* levels = LevelInfoManager::getInstance();
        for (int i = 0; i < 10 && levels->getLevelNum() < level; ++i) levels->addLevelXPValue(100000);
        ASSERT_EQ(levels->getLevelNum(), level);
    }
    template <typename Cell>
    Cell* onStage(Cell* cell) {
        cell->setPosition(360, 640);
        m_harness->runningScene()->addChild(cell);
        frames(1);
        return cell;
    }
    int thinkingEvents(const std::string& name) {
        int n = 0;
        for (const auto& e : m_host->analytics().events())
            if (e.sdk == "ThinkingAnalyticsLibrary" && e.name == name) ++n;
        return n;
    }
    int storeOpens(const std::string& appId) {
        int n = 0;
        for (const auto& c : m_host->functions().calls())
            if (c.method == "doOpenStoreUrl" && !c.args.empty() && c.args[0] == appId) ++n;
        return n;
    }
    template <typename Cell>
    Cell* shownCell(int songId) {
        for (Cell* cell : m_harness->findAllByType<Cell>(m_page))
            if (cell->getRecord() && cell->getRecord()->getID() == songId) return cell;
        return nullptr;
    }
};

bool shown(const tf::Node* n) { return n && n->isVisible(); }

// ---- the fading song's cell ------------------------------------------------------------------------------

struct FadeCase {
    const char* what;
    int level;  // 0: the song's level is moved above the player's
    int stars;
    bool unlocked;
    int bestScore;
    const char* count;  // the progress, or empty when it is hidden
    bool star;
    bool lock;
    const char* description;  // the locked text, "" empty, or null when hidden
    const char* buttonFrame;  // null when hidden
    const char* look;         // which of: video, unlock, play, dot, heart, listen, stars
};

TEST_F(SpecialSongCells, TheFadeCellShowsEachUnlockStage) {
    stage();
    const std::string locked = getLocalString("level_reward_song_desc_locked");
    const FadeCase cases[] = {
        {"below the song's level: 0 of 7 whatever the stars", 0, 9, false, 0, "0/7", false, true, "locked",
         nullptr, ""},
        {"at its level, 6 stars", 1, 6, false, 0, "6/7", true, true, "locked", nullptr, ""},
        {"7 stars, still locked", 1, 7, false, 0, "", false, true, "", "special_song/fade/fade_bt_2.png",
         "video unlock dot listen"},
        {"unlocked, never played", 1, 7, true, 0, "", false, false, nullptr,
         "special_song/littlestar/xxx_gq_bt_1.png", "play heart listen"},
        {"unlocked and played", 1, 9, true, 12, "", false, false, nullptr,
         "special_song/littlestar/xxx_gq_bt_1.png", "play heart listen stars"},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        tf::UserDefault::destroyInstance();
        resetData();
        if (c.level == 0) record(91)->setUnlockVal(2);
        giveLevelOneStars(c.stars);
        record(91)->setIsUnlcoked(c.unlocked);
        if (c.bestScore > 0) SongRecordManager::getInstance()->saveBestScore(91, c.bestScore, c.bestScore);
        SpecialSongItemFade* cell = SpecialSongItemFade::create(record(91), tf::Size(666, 164));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getItemType(), SONG_ITEM_FADE);
        EXPECT_EQ(shown(cell->getProgressGroup()), c.count[0] != '\0');
        if (c.count[0]) {
            EXPECT_EQ(m_harness->textOf(cell->getProgressGroup()->getCountLabel()), c.count);
            EXPECT_EQ(cell->getProgressGroup()->getStar()->isVisible(), c.star);
        }
        EXPECT_EQ(shown(cell->getLockOverlay()), c.lock);
        if (!c.description) {
            EXPECT_FALSE(shown(cell->getDescription()));
        } else {
            EXPECT_TRUE(shown(cell->getDescription()));
            EXPECT_EQ(m_harness->textOf(cell->getDescription()), c.description[0] ? locked : "");
        }
        EXPECT_EQ(shown(cell->getButton()), c.buttonFrame != nullptr);
        if (c.buttonFrame) {
            EXPECT_TRUE(tf::TestHarness::showsFrame(cell->getButton(), c.buttonFrame));
        }
        std::string look;
        auto add = [&](const tf::Node* n, const char* word) {
            if (shown(n)) look += std::string(look.empty() ? "" : " ") + word;
        };
        add(cell->getVideoIcon(), "video");
        add(cell->getUnlockText(), "unlock");
        add(cell->getPlayText(), "play");
        add(cell->getNoticeDot(), "dot");
        add(cell->getLikeButton(), "heart");
        add(cell->getListenButton(), "listen");
        add(cell->getStarView(), "stars");
        EXPECT_EQ(look, c.look);
    }
}

TEST_F(SpecialSongCells, TheFadeCellsButtonGoesToItsOwnerUntilItsVideoCanUnlockIt) {
    stage();
    giveLevelOneStars(9);
    SpecialSongItemFade* cell = onStage(SpecialSongItemFade::create(record(91), tf::Size(666, 164)));
    int selects = 0, listens = 0;
    cell->setSongSelectCallback([&](tf::Ref*, SongRecordModel* r) { selects += r == record(91); });
    cell->setSongListenCallback([&](tf::Ref*, SongRecordModel* r) { listens += r == record(91); });
    // At level 1, the song's own level: the owner decides.
    ASSERT_TRUE(m_harness->tapNode(cell->getButton()));
    frames(1);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(thinkingEvents("ad_reward_click"), 0);
    ASSERT_TRUE(m_harness->tapNode(cell->getListenButton()));
    frames(1);
    EXPECT_EQ(listens, 1);

    // Past it: the cell's own video; once watched the song is stored unlocked and handed to the owner.
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    frames(2);
    ASSERT_TRUE(MobileAdsLibrary::getInstance()->isRewardedAdLoaded());
    reachLevel(2);
    cell->updateRecord(record(91), SONG_ITEM_FADE);
    ASSERT_TRUE(m_harness->tapNode(cell->getButton()));
    frames(1);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(thinkingEvents("ad_reward_click"), 1);
    EXPECT_EQ(thinkingEvents("ad_reward_show"), 1);
    ASSERT_TRUE(waitUntil([&] { return selects == 2; }, 60 * 8));
    EXPECT_TRUE(record(91)->getIsUnlcoked());
    EXPECT_EQ(thinkingEvents("ad_reward_given"), 1);
}

TEST_F(SpecialSongCells, WithoutALoadedVideoTheFadeCellAlertsAndStillWaitsForOne) {
    settings().rewarded.load = tf::AdLoadMode::Never;
    stage();
    giveLevelOneStars(7);
    reachLevel(2);
    SpecialSongItemFade* cell = onStage(SpecialSongItemFade::create(record(91), tf::Size(666, 164)));
    int selects = 0;
    cell->setSongSelectCallback([&](tf::Ref*, SongRecordModel*) { ++selects; });
    cell->onStartClick(cell);
    frames(1);
    EXPECT_EQ(alerts(getLocalString("video_not_available")), 1);
    EXPECT_EQ(thinkingEvents("ad_reward_show"), 0);
    // The handler waits for a video and gives up: nothing is granted.
    ASSERT_TRUE(waitUntil([&] { return alerts("Video cannot be loaded!") == 1; }, 60 * 8));
    EXPECT_EQ(selects, 0);
    EXPECT_FALSE(record(91)->getIsUnlcoked());
}

TEST_F(SpecialSongCells, LeavingTheSceneDuringTheFadeCellsVideoCancelsItsReward) {
    stage();
    giveLevelOneStars(7);
    reachLevel(2);
    SpecialSongItemFade* cell = onStage(SpecialSongItemFade::create(record(91), tf::Size(666, 164)));
    int selects = 0;
    cell->setSongSelectCallback([&](tf::Ref*, SongRecordModel*) { ++selects; });
    cell->onStartClick(cell);
    frames(10);
    cell->removeFromParent();
    seconds(6);
    EXPECT_EQ(selects, 0);
    EXPECT_FALSE(record(91)->getIsUnlcoked());
    EXPECT_EQ(thinkingEvents("ad_reward_given"), 0);
}

// ---- the night-sky cell ---------------------------------------------------------------------------------

std::vector<tf::Sprite*> meteorsOf(SpecialSongItemLittleStar* cell) {
    std::vector<tf::Sprite*> out;
    for (tf::Node* child : cell->getSkyLayer()->getChildren())
        if (auto* sprite = dynamic_cast<tf::Sprite*>(child)) out.push_back(sprite);
    return out;
}

TEST_F(SpecialSongCells, TheNightSkyCellSendsMeteorShowersOnItsTimers) {
    stage();
    // First countdown 3 + 1 % 3 = 4 s; then the next countdown 4 + 2 % 5 = 6 s, shower 0 (five meteors)
    // from (666 + 10, 164 + 20).
    m_random.queueInts({1, 2, 0, 10, 20});
    SpecialSongItemLittleStar* cell =
        onStage(SpecialSongItemLittleStar::create(record(2), tf::Size(666, 164)));
    ASSERT_NE(cell->getSkyLayer(), nullptr);
    EXPECT_NE(dynamic_cast<tf::ParticleSystem*>(cell->getSkyLayer()->getChildren().front()), nullptr);
    seconds(3.9f);
    EXPECT_TRUE(meteorsOf(cell).empty());
    ASSERT_TRUE(waitUntil([&] { return !meteorsOf(cell).empty(); }, 30));
    EXPECT_FLOAT_EQ(cell->getMeteorCountdown(), 6.0f);
    const std::vector<tf::Sprite*> meteors = meteorsOf(cell);
    ASSERT_EQ(meteors.size(), 5u);
    const std::vector<tf::Vec2>& offsets = SpecialSongItemLittleStar::meteorShower(0);
    for (size_t i = 0; i < meteors.size(); ++i) {
        // Each starts beyond the cell's top (drawn behind the twinkles) and has just set off down-left.
        const tf::Vec2 start = tf::Vec2(676, 184) + offsets[i];
        EXPECT_GT(meteors[i]->getPositionY(), 164.0f);
        EXPECT_LE(meteors[i]->getPositionX(), start.x);
        EXPECT_NEAR(meteors[i]->getPositionX(), start.x, 15.0f);
        EXPECT_FLOAT_EQ(meteors[i]->getRotation(), 45.0f);
        EXPECT_LT(meteors[i]->getLocalZOrder(), 0);
    }
    // Three seconds on they have crossed the cell and are gone.
    seconds(3.1f);
    EXPECT_TRUE(meteorsOf(cell).empty());

    // Off the stage the timer stops; back on it a first countdown is drawn again.
    cell->retain();
    cell->removeFromParent();
    const float left = cell->getMeteorCountdown();
    seconds(10);
    EXPECT_FLOAT_EQ(cell->getMeteorCountdown(), left);
    m_random.queueInts({2});
    m_harness->runningScene()->addChild(cell);
    cell->release();
    EXPECT_FLOAT_EQ(cell->getMeteorCountdown(), 5.0f);
}

TEST_F(SpecialSongCells, TheNightSkyCellHandsPlayAndListenToItsOwnerAndShowsItsResults) {
    stage();
    SpecialSongItemLittleStar* cell =
        onStage(SpecialSongItemLittleStar::create(record(2), tf::Size(666, 164)));
    EXPECT_EQ(cell->getItemType(), SONG_ITEM_LITTLE_STAR);
    EXPECT_FALSE(cell->getStarView()->isVisible());
    EXPECT_FALSE(cell->getBestScoreLabel()->isVisible());
    int selects = 0, listens = 0;
    cell->setSongSelectCallback([&](tf::Ref*, SongRecordModel* r) { selects += r == record(2); });
    cell->setSongListenCallback([&](tf::Ref*, SongRecordModel* r) { listens += r == record(2); });
    ASSERT_TRUE(m_harness->tapNode(cell->getPlayButton()));
    frames(1);
    ASSERT_TRUE(m_harness->tapNode(cell->getListenButton()));
    frames(1);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(listens, 1);

    SongRecordManager::getInstance()->saveBestScore(2, 12, 12);
    cell->updateRecord(record(2), SONG_ITEM_LITTLE_STAR);
    EXPECT_TRUE(cell->getStarView()->isVisible());
    EXPECT_EQ(m_harness->textOf(cell->getBestScoreLabel()), getLocalString("best_score") + "12");
    // The heart stores the like.
    frames(1);
    ASSERT_TRUE(m_harness->tapNode(cell->getLikeButton()));
    frames(1);
    EXPECT_TRUE(record(2)->getIsLiked());
}

// ---- in the song list -----------------------------------------------------------------------------------

TEST_F(SpecialSongCells, TheListShowsTheThemedCellsWhereverTheirSongsAre) {
    SongRecordManager* records = SongRecordManager::getInstance();
    for (int id : {2, 91, 13}) {
        records->saveIsLike(id, true);
        record(id)->setIsLiked(true);
    }
    ASSERT_NE(showPage(), nullptr);
    for (int tab : {SONG_RANK_LEVEL, SONG_RANK_FAVORITE, SONG_RANK_LEVEL}) {
        SCOPED_TRACE(tab);
        selectTab(tab);
        table()->setContentOffset(tf::Vec2(0, table()->minContainerOffset().y), false);
        frames(1);
        SpecialSongItemLittleStar* star = shownCell<SpecialSongItemLittleStar>(2);
        SpecialSongItemFade* fade = shownCell<SpecialSongItemFade>(91);
        ASSERT_NE(star, nullptr);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(cellOf(2), nullptr);
        EXPECT_EQ(cellOf(91), nullptr);
        EXPECT_NE(cellOf(13), nullptr);
        if (tab == SONG_RANK_LEVEL) {
            // Level 2's reward song keeps the plain reward cell.
            bool reward16 = false;
            for (RewardSongSelectItem* r : m_harness->findAllByType<RewardSongSelectItem>(m_page))
                reward16 = reward16 || r->getRecord()->getID() == 16;
            EXPECT_TRUE(reward16);
        } else {
            EXPECT_EQ(star->getTag(), LevelLayer::TAG_LITTLE_STAR);
            EXPECT_EQ(fade->getTag(), LevelLayer::TAG_REWARD_SONG);
            // No ad in the shipped list: the first row stays empty.
            EXPECT_EQ(m_harness->findByType<SongAdsViewItem>(m_page), nullptr);
        }
    }
}

TEST_F(SpecialSongCells, SongTwosCellStartsItThroughThePage) {
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_LEVEL);
    table()->setContentOffset(tf::Vec2(0, table()->minContainerOffset().y), false);
    frames(1);
    SpecialSongItemLittleStar* star = shownCell<SpecialSongItemLittleStar>(2);
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(m_harness->tapNode(star->getPlayButton()));
    frames(2);
    EXPECT_TRUE(SongRecordManager::getInstance()->getIsGamePlaying());
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), 2);
}

// The fading song's video from its cell in the level tab: the page leaves while the video runs, or stays
// until the video reports and the song starts.
TEST_F(SpecialSongCells, TheFadeSongsVideoFromTheListGrantsOnlyWhileThePageIsThere) {
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "page leaves" : "page stays");
        tf::UserDefault::destroyInstance();
        resetData();
        giveLevelOneStars(7);
        reachLevel(2);
        ASSERT_NE(showPage(), nullptr);
        selectTab(SONG_RANK_LEVEL);
        table()->setContentOffset(tf::Vec2(0, table()->minContainerOffset().y), false);
        frames(1);
        SpecialSongItemFade* fade = shownCell<SpecialSongItemFade>(91);
        ASSERT_NE(fade, nullptr);
        ASSERT_TRUE(fade->getButton()->isVisible());
        ASSERT_TRUE(m_harness->tapNode(fade->getButton()));
        frames(10);
        if (leave) {
            m_harness->runScene(tf::Scene::create());
            m_page = nullptr;
            seconds(6);
            EXPECT_FALSE(record(91)->getIsUnlcoked());
            EXPECT_FALSE(SongRecordManager::getInstance()->getIsGamePlaying());
        } else {
            ASSERT_TRUE(
                waitUntil([&] { return SongRecordManager::getInstance()->getIsGamePlaying(); }, 60 * 8));
            m_page = nullptr;
            frames(30);
            EXPECT_TRUE(record(91)->getIsUnlcoked());
            EXPECT_EQ(SongManager::getInstance()->getCurSongID(), 91);
            EXPECT_EQ(m_harness->findByName(VideoAdsHandler::kBanLayerName), nullptr);
        }
        m_harness->runScene(tf::Scene::create());
        frames(2);
    }
}

// ---- the house-ad row -----------------------------------------------------------------------------------

const char* kTwoAds =
    "[{\"android_id\":\"com.example.snowbird\",\"name\":\"Snowbird\",\"icon\":\"img/avatar/avatar_03.png\","
    "\"banner_img\":\"b.png\",\"event_banner_show\":\"s\",\"event_banner_open\":\"o\",\"full_img\":\"f.png\","
    "\"event_full_show\":\"s\",\"event_full_open\":\"o\"},"
    "{\"android_id\":\"com.example.icepath\",\"name\":\"Ice Path\",\"icon\":\"img/avatar/avatar_07.png\","
    "\"banner_img\":\"b.png\",\"event_banner_show\":\"s\",\"event_banner_open\":\"o\",\"full_img\":\"f.png\","
    "\"event_full_show\":\"s\",\"event_full_open\":\"o\"}]";

TEST_F(SpecialSongCells, AnAdInTheListLeadsTheLikedTabAndOpensItsStorePage) {
    m_assets->write("data/ads_list.json", kTwoAds);
    AdsViewManager::destroyInstance();
    ASSERT_EQ(AdsViewManager::getInstance()->getAdsCount(), 2);
    record(13)->setIsLiked(true);
    ASSERT_NE(showPage(), nullptr);
    selectTab(SONG_RANK_FAVORITE);
    frames(1);
    auto* row = m_harness->findByType<SongAdsViewItem>(m_page);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTag(), LevelLayer::TAG_HOUSE_AD);
    EXPECT_EQ(m_harness->textOf(row->getNameLabel()), "Snowbird");
    EXPECT_TRUE(row->getIcon()->isVisible());
    EXPECT_NEAR(row->getIcon()->getContentSize().height * row->getIcon()->getScaleY(), 156.0f, 0.01f);
    // Above every song.
    ASSERT_NE(cellOf(13), nullptr);
    EXPECT_GT(row->convertToWorldSpace(tf::Vec2()).y, cellOf(13)->convertToWorldSpace(tf::Vec2()).y);

    const int gold = GameData::getInstance()->getGoldNum();
    const int diamonds = GameData::getInstance()->getDiamondNum();
    ASSERT_TRUE(m_harness->tapNode(row->getPlayButton()));
    frames(1);
    EXPECT_EQ(storeOpens("com.example.snowbird"), 1);
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), gold);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), diamonds);
    EXPECT_FALSE(SongRecordManager::getInstance()->getIsGamePlaying());

    // Another ad replaces both the name and the icon; the button then opens that one.
    tf::Texture2D* before = row->getIcon()->getTexture();
    row->updateRecord(AdsViewManager::getInstance()->getAdsById("com.example.icepath"));
    EXPECT_EQ(m_harness->textOf(row->getNameLabel()), "Ice Path");
    EXPECT_NE(row->getIcon()->getTexture(), before);
    frames(1);
    ASSERT_TRUE(m_harness->tapNode(row->getPlayButton()));
    frames(2);
    EXPECT_EQ(storeOpens("com.example.icepath"), 1);

    // The row comes back with the tab.
    selectTab(SONG_RANK_SONGS);
    selectTab(SONG_RANK_FAVORITE);
    frames(1);
    EXPECT_NE(m_harness->findByType<SongAdsViewItem>(m_page), nullptr);
}

TEST_F(SpecialSongCells, AnAdWhoseIconCannotBeHadShowsItsNameWithoutAnIcon) {
    stage();
    AdsViewModel ad;
    ad.setAppName("Nowhere");
    ad.setAppId("com.example.nowhere");
    ad.setAppIcon("img/ads/no_such_icon.png");
    SongAdsViewItem* row = onStage(SongAdsViewItem::create(tf::Size(666, 164), &ad));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(m_harness->textOf(row->getNameLabel()), "Nowhere");
    EXPECT_FALSE(row->getIcon()->isVisible());
    row->removeFromParent();
}

}  // namespace
