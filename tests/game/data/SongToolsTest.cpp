// The developer tools over a small catalogue: tile counts and speeds, listings, sorting by speed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SongFixture.h"
#include "data/SongModel.h"
#include "engine/platform/MessageBox.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SongTools : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::MessageBox::clearRecorded();
        // a: two tiles of length 1 and 2; b: two half tiles joined into one; c: no song file; d repeats b's
        // id, so loading it by id gives b and d keeps no counts.
        m_assets.write("data/song_list.csv", std::string(tftest::kCatalogueHeader) +
                                                 "7,1,a.json,1,300,0,0,120,2,1,5,1\n"
                                                 "8,3,b.json,4,2,0,0,120,1,0,0,0\n"
                                                 "9,4,c.json,0,0,0,0,120,1,0,0,0\n"
                                                 "10,3,d.json,2,20,0,0,120,1,0,0,0\n");
        m_assets.write("data/song_name.csv",
                       "id,label,EN,CN,TW,RU,DE,KR,JP,FR,AR,ES,IT,PT\n"
                       "1,a,Alpha,Alpha CN,,,,,,,,,,\n"
                       "3,b,,,,,,,,,,Beta ES,,\n");
        m_assets.write("song/a.json", tftest::songJson(32, "c1[K],e1[J]", "g[K]"));
        m_assets.write("song/b.json", tftest::songJson(32, "c1[L],d1[L]", ""));
        m_assets.write("song/d.json", tftest::songJson(32, "c1[K]", ""));
        m_songs = m_assets.manager();
    }
    std::string output(const char* name) const { return readFile(m_assets.writable() + "output/" + name); }

    tftest::SongAssets m_assets;
    SongManager* m_songs = nullptr;
};

TEST_F(SongTools, TileCountsScoresAndSpeedsGoIntoAFullCatalogue) {
    m_songs->calculateTilesSpeed();
    EXPECT_EQ(output("song_list.csv"),
              "index,id,name,lock_type,unlock_val,tiles,max_score,bpm,icon,hard,mall,new\n"
              "1,1,a.json,1,300,2,4,120.0,2,1,5,1\n"
              "1,3,b.json,4,2,2,2,120.0,1,0,0,0\n"
              "2,4,c.json,0,0,0,0,120.0,1,0,0,0\n"
              "3,3,d.json,2,20,0,0,120.0,1,0,0,0\n");
    EXPECT_FLOAT_EQ(m_songs->getSongAt(0)->getPlayTime(), 0.75f);
    EXPECT_FLOAT_EQ(m_songs->getSongAt(0)->getBlockSpeed(), 2.0f / 0.75f);
    EXPECT_FLOAT_EQ(m_songs->getSongAt(1)->getBlockSpeed(), 2.0f / 0.125f);
    EXPECT_FLOAT_EQ(m_songs->getSongAt(2)->getBlockSpeed(), 0.0f);
    const auto boxes = tf::MessageBox::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Duplicate Song ID:3");
    EXPECT_EQ(boxes[0].title, "");
}

TEST_F(SongTools, ListingsOfNamesAndPaidSongs) {
    m_songs->printSongName();
    EXPECT_EQ(
        output("song_name.json"),
        R"({"song_list":[{"id":1,"name":"a.json","nameEN":"Alpha","nameCN":"Alpha CN"},)"
        R"({"id":3,"name":"b.json","nameES":"Beta ES"},{"id":4,"name":"c.json"},{"id":3,"name":"d.json"}]})");
    m_songs->printPaidSongs();
    EXPECT_EQ(output("paid_song.csv"),
              "song_unlock_001,\xBD\xE2\xCB\xF8-Alpha,0 \n"
              "song_unlock_003,\xBD\xE2\xCB\xF8-,0 \n"
              "song_like_001,\xCA\xD5\xB2\xD8-Alpha,0 \n"
              "song_like_003,\xCA\xD5\xB2\xD8-,0 \n");
}

TEST_F(SongTools, SortingBySpeedRenumbersTheSongDocument) {
    m_assets.write("data/song_list.data",
                   R"({"version":2,"song_list":[{"index":1,"id":1,"k":"a"},{"index":1,"id":3,"k":"b"},)"
                   R"({"index":2,"id":4,"k":"c"},{"index":3,"id":3,"k":"d"}]})");
    m_songs->calculateTilesSpeed();
    m_songs->sortByTilesSpeed(100);
    // Speeds: a 2.67, b 16, c 0, d 0 (its id loads b, so it is not counted). Elements are matched by the
    // renumbered index, the first unmatched element first.
    const std::string sorted = output("song_list");
    EXPECT_NE(sorted.find(R"("version":2)"), std::string::npos);
    EXPECT_NE(sorted.find(R"({"index":100,"id":100,"k":"c"},{"index":101,"id":101,"k":"d"},)"
                          R"({"index":102,"id":102,"k":"a"},{"index":103,"id":103,"k":"b"})"),
              std::string::npos)
        << sorted;
}

}  // namespace
