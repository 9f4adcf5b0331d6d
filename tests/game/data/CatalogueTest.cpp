// The song catalogue and names, and the star thresholds.
#include <gtest/gtest.h>

#include "SongFixture.h"
#include "data/SongModel.h"
#include "engine/base/Log.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MultiLanguageName.h"

namespace {

TEST(Catalogue, ColumnsConvertAsWritten) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", std::string(tftest::kCatalogueHeader) +
                                           "1,7,a.json,4,3,120,300,95.5,7,3,2,1\n"
                                           "2,8,b.json,1,50,90,200,,5,9,0,2\n"
                                           "3,9,c.json,x,-4,12abc,,120,-1,2,0,1\n"
                                           ",,,,,,,,,,,\n"
                                           "4,10,d.json,0,0,1,1,60,0,0,0,0\n");
    SongManager* m = assets.manager();
    ASSERT_EQ(m->getSongCount(), 4);  // the all-empty row is skipped
    SongModel* a = m->getSongByID(7);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->getIsTrial());
    EXPECT_EQ(a->getFileName(), "a.json");
    EXPECT_EQ(a->getUnlockType(), SONG_UNLOCK_LEVEL);
    EXPECT_EQ(a->getUnlockVal(), 3);
    EXPECT_EQ(a->getTilesNum(), 120);
    EXPECT_FLOAT_EQ(a->getBPM(), 95.5f);
    EXPECT_EQ(a->getIconType(), 0);  // above 5
    EXPECT_EQ(a->getHardType(), 3);
    EXPECT_EQ(a->getMall(), 2);
    EXPECT_TRUE(a->getNewSong());
    EXPECT_FLOAT_EQ(a->getDifficult(), 1.0f);

    SongModel* b = m->getSongByID(8);
    EXPECT_FALSE(b->getIsTrial());
    EXPECT_FLOAT_EQ(b->getBPM(), 0.0f);  // empty tempo cell
    EXPECT_EQ(b->getIconType(), 5);
    EXPECT_EQ(b->getHardType(), 0);  // above 3
    EXPECT_FALSE(b->getNewSong());   // "2" is not 1

    SongModel* c = m->getSongByID(9);
    EXPECT_EQ(c->getUnlockType(), SONG_UNLOCK_FREE);
    EXPECT_EQ(c->getUnlockVal(), -4);
    EXPECT_EQ(c->getTilesNum(), 12);
    EXPECT_EQ(c->getIconType(), -1);  // only values above the limit are replaced
    EXPECT_EQ(m->getSongByID(99), nullptr);
    EXPECT_EQ(m->getSongAt(3)->getID(), 10);
    EXPECT_EQ(m->getSongAt(4), nullptr);
}

TEST(Catalogue, NamesAndTheMissingNameLog) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv",
                 std::string(tftest::kCatalogueHeader) + tftest::catalogueRow(1, 1, "a", "90") +
                     tftest::catalogueRow(2, 2, "b", "90") + tftest::catalogueRow(3, 3, "c", "90"));
    assets.write("data/song_name.csv",
                 "id,file,en,cn,tw,ru,de,kr,jp,fr,ar,es,it,pt,vn\n"
                 "2,b,Little Star,小星星,小星星TW,,,,,,,,,,Ngôi sao nhỏ\n"
                 "55,x,Nobody,,,,,,,,,,,\n"
                 ",b,Ignored,,,,,,,,,,,\n");
    std::vector<std::string> logged;
    auto previous = tf::setLogSink([&](tf::LogLevel, const std::string& line) { logged.push_back(line); });
    SongManager* m = assets.manager();
    tf::setLogSink(previous);
    ASSERT_NE(m->getSongByID(2)->getSongLanguage(), nullptr);
    MultiLanguageName* name = m->getSongByID(2)->getSongLanguage();
    EXPECT_EQ(name->getNameEN(), "Little Star");
    EXPECT_EQ(name->getNameForLanguage(21), "小星星TW");
    EXPECT_EQ(name->getNameForLanguage(20), "Ngôi sao nhỏ");
    EXPECT_EQ(name->getNameForLanguage(1), "小星星");
    EXPECT_EQ(name->getNameForLanguage(15), "Little Star");  // Turkish has no field
    EXPECT_EQ(name->getNameForLanguage(7), "Little Star");   // empty Russian falls back
    std::vector<std::string> missing;
    for (const auto& line : logged) {
        if (line.rfind("No song name found", 0) == 0) missing.push_back(line);
    }
    EXPECT_EQ(missing, (std::vector<std::string>{"No song name found for [index:1], [id:1]",
                                                 "No song name found for [index:3], [id:3]"}));
}

// Rows that name no playable song (garbage bytes, a line cut short, a zero id) are left out with one line
// naming the file; the good rows around them keep their places.
TEST(Catalogue, RowsWithoutAnIdOrAFileAreLeftOutAndSaid) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", std::string(tftest::kCatalogueHeader) +
                                           tftest::catalogueRow(1, 5, "a", "90") +
                                           "\x01\x02\xff\xfe,\x7f\n"
                                           "2,6\n"
                                           "3,0,zero.json,0,0,1,1,60,0,0,0,0\n" +
                                           tftest::catalogueRow(4, 7, "b", "90"));
    std::vector<std::string> logged;
    auto previous = tf::setLogSink([&](tf::LogLevel, const std::string& line) { logged.push_back(line); });
    SongManager* m = assets.manager();
    tf::setLogSink(previous);
    ASSERT_EQ(m->getSongCount(), 2);
    EXPECT_EQ(m->getSongAt(0)->getID(), 5);
    EXPECT_TRUE(m->getSongAt(0)->getIsTrial());
    EXPECT_EQ(m->getSongAt(1)->getID(), 7);
    int said = 0;
    for (const auto& line : logged)
        if (line.find("data/song_list.csv") != std::string::npos && line.find("3 rows") != std::string::npos)
            ++said;
    EXPECT_EQ(said, 1);
}

TEST(Catalogue, CapacityStopsAtThreeHundredSongs) {
    tftest::SongAssets assets;
    std::string csv = tftest::kCatalogueHeader;
    for (int i = 1; i <= 305; ++i) csv += tftest::catalogueRow(i, i, "s", "90");
    assets.write("data/song_list.csv", csv);
    EXPECT_EQ(assets.manager()->getSongCount(), SongManager::kMaxSongs);
}

TEST(Catalogue, StarThresholds) {
    SongModel song;
    song.setTilesNum(100);
    const int expected[] = {0, 33, 66, 100, 150, 200, 300, 0};
    for (int star = 0; star <= 7; ++star) EXPECT_EQ(song.getScoreNeedForStar(star), expected[star]) << star;
    song.setTilesNum(101);
    EXPECT_EQ(song.getScoreNeedForStar(4), 151);
    song.setTilesNum(100);
    song.setIsTrial(true);
    EXPECT_EQ(song.getScoreNeedForStar(1), 28);
    EXPECT_EQ(song.getScoreNeedForStar(2), 88);
    EXPECT_EQ(song.getScoreNeedForStar(3), 100);
}

// A note name's index is its place in the piano's order; a name outside the table reads as 0, also when
// asked again.
TEST(Catalogue, NoteIndexesFollowTheNameTable) {
    tftest::SongAssets assets;
    SongManager* m = assets.manager();
    const struct {
        const char* name;
        int index;
    } cases[] = {{"A-2", 0}, {"B-2", 2}, {"C-1", 3},    {"#C-0", 16}, {"c", 27}, {"#a", 37}, {"c1", 39},
                 {"b4", 86}, {"c5", 87}, {"empty", 88}, {"mute", 89}, {"C1", 0}, {"x", 0},   {"x", 0}};
    for (const auto& c : cases) EXPECT_EQ(m->getNoteIndex(c.name), c.index) << c.name;
}

}  // namespace
