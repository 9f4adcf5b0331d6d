// Song records: stored lines, special prices, best results, stars and crowns, the level path's groups,
// availability, and the checks a save runs.
#include <climits>

#include "PlayerFixture.h"
#include "engine/base/Log.h"
#include "support/LogCapture.h"

namespace {

using tftest::PlayerData;

// index,id,file,unlock_type,unlock_val,tiles,score,bpm,icon,hard,mall,new
std::string row(int id, int type, int value, int tiles) {
    return tf::formatString("%d,%d,s%d.json,%d,%d,%d,100,120,1,1,0,0\n", id, id, id, type, value, tiles);
}

class SongRecords : public PlayerData {
  protected:
    void writeCatalogue(const std::string& rows) {
        m_assets.write("data/song_list.csv", std::string(tftest::kCatalogueHeader) + rows);
        restart();
    }
    SongRecordManager* records() { return SongRecordManager::getInstance(); }
};

TEST_F(SongRecords, StoredLinesLoadWithTheirRepairs) {
    store()->setStringForKey("song_record_5", "1;950;0;1;0;0;2;0");
    store()->setStringForKey("song_record_6", "0;12");
    writeCatalogue(row(5, 1, 300, 100) + row(6, 0, 0, 100) + row(78, 1, 300, 100));
    SongRecordModel* five = records()->getRecord(5);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(five->getIsUnlcoked());
    EXPECT_EQ(five->getBestScore(), 950);
    EXPECT_TRUE(five->getIsPlayed());
    EXPECT_EQ(five->getPlayStartTimes(), 1);
    EXPECT_EQ(five->getBestTiles(), 950);
    EXPECT_EQ(five->getNewRecordTimes(), 2);
    EXPECT_EQ(records()->getRecord(6)->getBestScore(), 12);
    EXPECT_EQ(records()->getRecord(78)->getUnlockVal(), 10) << "special price";
    EXPECT_EQ(records()->getRecord(99), nullptr);
    EXPECT_FALSE(records()->saveIsLike(99, true));
}

// Counters at the top of the int range stay there; numbers past it are read as the largest int.
TEST_F(SongRecords, CountersStopAtTheLargestInt) {
    store()->setStringForKey("song_record_5", "1;950;0;1;2147483647;0;2147483647;0");
    store()->setStringForKey("song_record_6", "1;99999999999;0;1;-99999999999;0;7;0");
    writeCatalogue(row(5, 0, 0, 100) + row(6, 0, 0, 100));
    SongRecordModel* five = records()->getRecord(5);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(records()->saveIsPlayStarted(5, false));
    EXPECT_EQ(five->getPlayStartTimes(), INT_MAX);
    EXPECT_TRUE(records()->saveBestScore(5, 960, 10));
    EXPECT_EQ(five->getNewRecordTimes(), INT_MAX);
    SongRecordModel* six = records()->getRecord(6);
    EXPECT_EQ(six->getBestScore(), INT_MAX);
    EXPECT_EQ(six->getPlayStartTimes(), 1) << "read as the smallest int, then repaired: it was played";
}

TEST_F(SongRecords, ABestResultRaisesEachValueOnlyWhenGreater) {
    writeCatalogue(row(5, 0, 0, 100));
    SongRecordModel* five = records()->getRecord(5);
    five->setBestScore(600);
    five->setBestTiles(30);
    EXPECT_TRUE(records()->saveBestScore(5, 500, 40));
    EXPECT_EQ(five->getBestScore(), 600);
    EXPECT_EQ(five->getBestTiles(), 40);
    EXPECT_EQ(five->getNewRecordTimes(), 1);
    EXPECT_EQ(store()->getStringForKey("song_record_5"), "0;600;0;0;0;40;1;0");
    EXPECT_FALSE(records()->saveBestScore(5, 10, 10));
    EXPECT_TRUE(records()->saveBestScore(5, 600, 40)) << "equalling the best counts";
}

TEST_F(SongRecords, StarsAndCrownsFollowTheTileThresholds) {
    // Row 1 of the catalogue is the trial song.
    writeCatalogue(row(2, 0, 0, 100) + row(5, 0, 0, 100) + row(7, 0, 0, 101));
    const struct {
        int song;
        int tiles;
        int crowns;
        int diamonds;
    } cases[] = {
        {5, 32, 0, 0},  {5, 33, 1, 0},  {5, 65, 1, 0},  {5, 66, 2, 0},  {5, 100, 3, 0}, {5, 150, 4, 0},
        {5, 200, 5, 0}, {5, 299, 5, 0}, {5, 300, 6, 1}, {7, 151, 4, 0}, {2, 27, 0, 0},  {2, 28, 1, 0},
        {2, 87, 1, 0},  {2, 88, 2, 0},  {2, 99, 2, 0},  {2, 100, 3, 0}, {2, 300, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "song " << c.song << ", " << c.tiles << " tiles");
        SongRecordModel* record = records()->getRecord(c.song);
        EXPECT_EQ(record->getCrownCountByTiles(c.tiles), c.crowns);
        EXPECT_EQ(record->getRewardDiamondByTiles(c.tiles), c.diamonds);
    }
}

TEST_F(SongRecords, TheLevelPathGroupsAndNumbersItsSongs) {
    // Levels 1 and 3 (level 2 has no songs), a reward song after level 3, a level outside the path.
    writeCatalogue(row(10, 0, 0, 50) + row(11, 4, 1, 50) + row(12, 4, 1, 50) + row(13, 4, 3, 50) +
                   row(14, 5, 0, 50) + row(15, 1, 100, 50) + row(16, 4, 120, 50));
    SongRecordManager* r = records();
    EXPECT_EQ(r->getLevelGroupCount(), 2);
    ASSERT_NE(r->getLevelSongGroupByLevel(1), nullptr);
    EXPECT_EQ(r->getLevelSongGroupByLevel(2), nullptr);
    ASSERT_NE(r->getLevelSongGroupByLevel(3), nullptr) << "a gap in the levels loses nothing";
    EXPECT_EQ(r->getLevelSongGroupByLevel(1)->getSongs().size(), 2u);
    EXPECT_EQ(r->getLevelSongGroupByLevel(3)->getRewardSong(), r->getRecord(14));
    const struct {
        int id;
        int index;
        bool first;
        int position;
    } numbering[] = {{10, 1, false, 0}, {11, 1, true, 0},  {12, 2, false, 1}, {13, 3, true, 0},
                     {14, 4, false, 0}, {15, 2, false, 0}, {16, 3, false, 0}};
    for (const auto& n : numbering) {
        SCOPED_TRACE(n.id);
        EXPECT_EQ(r->getRecord(n.id)->getIndex(), n.index);
        EXPECT_EQ(r->getRecord(n.id)->getIsFirstLevelSong(), n.first);
        EXPECT_EQ(r->getRecord(n.id)->getCurLevelIndex(), n.position);
    }
    const auto groups = r->getLevelSongGroupList();
    ASSERT_EQ(groups.size(), 99u);
    EXPECT_EQ(groups[0], r->getLevelSongGroupByLevel(1));
    EXPECT_EQ(groups[1], nullptr);
    EXPECT_EQ(r->getRecordsByLevel(1).size(), 2u);
}

// A level song earns at its own level's rates, every other song at level 2's; the star bonus counts only
// the stars this game adds to the best result before it.
TEST_F(SongRecords, AGamesExperienceUsesTheSongsLevelAndItsBestBefore) {
    m_assets.write("data/level_list.json",
                   R"([{"max_xp":1000,"score_xp":9},)"
                   R"({"max_xp":1000,"score_xp":0.5,"star1_xp":5,"star2_xp":10,"star3_xp":20},)"
                   R"({"max_xp":1000,"score_xp":2,"star1_xp":50,"star2_xp":100,"star3_xp":200}])");
    // Row 1 is the trial song, with thresholds of its own; it takes no part here.
    writeCatalogue(row(2, 0, 0, 100) + row(5, 0, 0, 100) + row(6, 4, 3, 100) + row(7, 1, 50, 100));
    const struct {
        int song;
        int bestTilesBefore;
        int tiles;
        int experience;
    } cases[] = {
        {5, 0, 66, 29 + 5 + 10},     // free song: level 2, ceil(57 x 0.5) and two first stars
        {5, 66, 66, 29},             // the same stars as the best: no bonus
        {7, 33, 100, 29 + 10 + 20},  // gold song: level 2, stars 2 and 3 are new
        {6, 0, 66, 114 + 50 + 100},  // level 3 song: level 3's rates
        {6, 100, 300, 114},          // crowns beyond three stars add nothing
        {6, 300, 33, 114},           // fewer stars than the best
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "song " << c.song << ", best " << c.bestTilesBefore << ", " << c.tiles << " tiles");
        SongRecordModel* record = records()->getRecord(c.song);
        record->setBestTiles(c.bestTilesBefore);
        EXPECT_EQ(record->getRewardExpByScore(57, c.tiles), c.experience);
    }
}

// The counts the profile, the medals and the level path read: stars capped at three per song in a level,
// crowns above them, songs at or above a count, and the red dot of a playable song never started.
TEST_F(SongRecords, CountsOverTheRecordsAndALevelsSongs) {
    writeCatalogue(row(2, 0, 0, 100) + row(11, 4, 1, 100) + row(12, 4, 1, 100) + row(13, 4, 1, 100) +
                   row(21, 4, 2, 100) + row(30, 1, 100, 100));
    const struct {
        int id;
        int bestTiles;
    } best[] = {{11, 300}, {12, 150}, {13, 66}, {21, 100}};
    for (const auto& b : best) records()->getRecord(b.id)->setBestTiles(b.bestTiles);
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    EXPECT_EQ(levels->getCollectedStarsNum(1), 3 + 3 + 2);
    EXPECT_EQ(levels->getCollectedCrownsNum(1), 3 + 1);
    EXPECT_EQ(levels->getCollectedStarsNum(2), 3);
    EXPECT_EQ(levels->getCollectedCrownsNum(2), 0);
    EXPECT_EQ(levels->getCollectedStarsNum(5), 0) << "a level without songs";
    EXPECT_EQ(records()->getThreeStarCount(), 3);
    EXPECT_EQ(records()->getRecordCountMoreThanCrown(4), 2);
    EXPECT_EQ(records()->getRecordCountMoreThanCrown(6), 1);

    // Level 2 is not reached and song 30 is not bought: the trial song and level 1 are what can be played.
    EXPECT_TRUE(records()->hasSongUnlockNotPlayed());
    for (int id : {2, 11, 12, 13}) records()->saveIsPlayStarted(id, false);
    EXPECT_EQ(records()->getPlayedSongCount(), 4);
    EXPECT_FALSE(records()->hasSongUnlockNotPlayed());
    records()->saveUnlock(30, true);
    EXPECT_TRUE(records()->hasSongUnlockNotPlayed()) << "a song just bought and not yet played";
}

TEST_F(SongRecords, UnknownUnlockTypesAreSaidAtTheReadAndKept) {
    tf::testing_support::LogCapture log;
    writeCatalogue(row(1, 0, 0, 50) + row(2, -5, 0, 50) + row(3, 9, 0, 50) + row(4, 5, 0, 50));
    EXPECT_EQ(static_cast<int>(records()->getRecord(2)->getUnlockType()), -5);
    EXPECT_EQ(static_cast<int>(records()->getRecord(3)->getUnlockType()), 9);
    EXPECT_FALSE(records()->getRecord(3)->isAvailableForPlay());
    EXPECT_TRUE(log.contains("row 2 has unlock type -5, none of 0-5"));
    EXPECT_TRUE(log.contains("row 3 has unlock type 9"));
    EXPECT_FALSE(log.contains("row 4 has unlock type"));
}

TEST_F(SongRecords, AvailabilityByUnlockType) {
    writeCatalogue(row(1, 0, 0, 50) + row(2, 1, 200, 50) + row(31, 2, 0, 50) + row(4, 3, 5, 50) +
                   row(5, 4, 3, 50) + row(6, 5, 0, 50) + row(7, 9, 0, 50));
    const struct {
        int id;
        bool before;
        bool afterUnlock;
    } cases[] = {{1, true, true},  {2, false, true}, {31, true, true}, {4, true, true},
                 {5, false, true}, {6, false, true}, {7, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(records()->getRecord(c.id)->isAvailableForPlay(), c.before);
        records()->getRecord(c.id)->setIsUnlcoked(true);
        EXPECT_EQ(records()->getRecord(c.id)->isAvailableForPlay(), c.afterUnlock);
    }
}

TEST_F(SongRecords, SavesCheckMedalsAndNoticeOnceASecondLater) {
    m_assets.write(
        "data/medal_list.json",
        R"({"medal_list":[{"id":6,"icon":"a.png","icon_disable":"b.png","bg":"c.png","nameEN":"Six",)"
        R"("reward_gold":10},{"id":8,"nameEN":"Eight"}]})");
    std::string rows;
    for (int id = 1; id <= 5; ++id) rows += row(id, 0, 0, 100);
    writeCatalogue(rows);
    int notices = 0;
    tf::Ref* owner = GameData::getInstance();
    tf::NotificationCenter::getInstance()->addObserver(
        owner, [&notices](tf::Ref*) { ++notices; }, "medal");
    for (int id = 1; id <= 5; ++id) records()->saveIsPlayStarted(id, false);
    EXPECT_TRUE(MedalsManager::getInstance()->getMedal(6)->getIsEnable());
    EXPECT_FALSE(MedalsManager::getInstance()->getMedal(8)->getIsEnable());
    EXPECT_EQ(store()->getStringForKey("medal_6"), "1;0");
    step(59);
    EXPECT_EQ(notices, 0);
    step(2);
    EXPECT_EQ(notices, 1);
    step(120);
    EXPECT_EQ(notices, 1);
    tf::NotificationCenter::getInstance()->removeAllObservers(owner);
}

TEST_F(SongRecords, UnlockingBoughtSongsMarksRetentionMilestones) {
    std::string rows;
    for (int id = 1; id <= 4; ++id) rows += row(id, 1, 100, 50);
    writeCatalogue(rows + row(9, 0, 0, 50));
    const struct {
        int id;
        int milestone;  // -1: none newly marked
    } steps[] = {{1, 13}, {9, -1}, {2, -1}, {3, 14}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.id);
        EXPECT_TRUE(records()->saveUnlock(s.id, true));
        if (s.milestone >= 0) {
            EXPECT_TRUE(AHAEventsManager::getInstance()->isTracked(s.milestone));
        }
    }
    EXPECT_FALSE(AHAEventsManager::getInstance()->isTracked(15));
    EXPECT_TRUE(records()->hasAnySongUnlocked());
}

TEST_F(SongRecords, TheRecordsSurviveARestart) {
    writeCatalogue(row(5, 1, 100, 100) + row(6, 0, 0, 100));
    records()->saveUnlock(5, true);
    records()->saveBestScore(5, 321, 120);
    records()->saveIsLike(6, true);
    records()->saveIsPlayed(6, true);
    restart();
    SongRecordModel* five = records()->getRecord(5);
    EXPECT_TRUE(five->getIsUnlcoked());
    EXPECT_EQ(five->getBestScore(), 321);
    EXPECT_EQ(five->getBestTiles(), 120);
    EXPECT_EQ(five->getCrownCount(), 3);
    EXPECT_TRUE(records()->getRecord(6)->getIsLiked());
    EXPECT_TRUE(records()->getIsPlayed(6));
    EXPECT_EQ(records()->getBestScore(), 321);
    EXPECT_TRUE(records()->hasAnySongLiked());
}

}  // namespace
