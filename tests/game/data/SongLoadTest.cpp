// Loading song files: timing, cursors, encoded files, bad files and the written form.
#include <gtest/gtest.h>

#include "SongFixture.h"
#include "data/SongChapterModel.h"
#include "data/SongFileReader.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongPeriodModel.h"
#include "frame/ZarnCodec.h"

namespace {

std::string catalogue(const std::string& bpm = "120") {
    return std::string(tftest::kCatalogueHeader) + tftest::catalogueRow(1, 5, "five.json", bpm) +
           tftest::catalogueRow(2, 6, "six.json", "120");
}

TEST(SongLoad, TimesLengthsAndTileIndexes) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", catalogue());
    assets.write("song/five.json", tftest::songJson(32, "c1[K],,e1[J]", "g[K]"));
    SongManager* m = assets.manager();
    m->loadSong(5);
    SongModel* song = m->getSong();
    ASSERT_NE(song, nullptr);
    ASSERT_TRUE(song->getIsSongLoaded());
    SongPeriodModel* period = song->getChapter(0)->getPeriod(0);
    ASSERT_EQ(period->getMainLength(), 2);
    ASSERT_EQ(period->getSecondLength(), 1);
    EXPECT_FLOAT_EQ(period->getMainNote(0)->getPlayTime(), 0.25f);
    EXPECT_FLOAT_EQ(period->getMainNote(0)->getTileLength(), 1.0f);
    EXPECT_EQ(period->getMainNote(0)->getTileIndex(), 0);
    EXPECT_FLOAT_EQ(period->getMainNote(1)->getPlayTime(), 0.5f);
    EXPECT_FLOAT_EQ(period->getMainNote(1)->getTileLength(), 2.0f);
    EXPECT_EQ(period->getMainNote(1)->getTileIndex(), 1);
    EXPECT_EQ(period->getMainNote(1)->getPeriodModel(), period);
    EXPECT_EQ(song->getChapter(0)->getSong(), song);
    EXPECT_EQ(song->getChapter(0)->getBPM(), 90);
}

// The reader is a function of the text and the tempo alone: no catalogue, no files, no manager.
TEST(SongFileReader, ChaptersPeriodsAndNoteTimesFromTheText) {
    SongFileContent content = readSongFileText(
        "{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"c1[K],,e1[J]\",\"second\":"
        "\"g[K]\"},{\"main\":\"a[L]\"}]},{\"baseBeats\":16,\"periods\":[]}]}",
        60.0f, "text");
    ASSERT_TRUE(content.ok);
    ASSERT_EQ(content.chapters.size(), 2u);
    SongChapterModel* first = content.chapters[0].get();
    EXPECT_EQ(first->getSong(), nullptr);
    EXPECT_EQ(first->getBPM(), 90);
    ASSERT_EQ(first->getPeriodLength(), 2);
    SongPeriodModel* period = first->getPeriod(0);
    EXPECT_EQ(period->getChapterModel(), first);
    ASSERT_EQ(period->getMainLength(), 2);
    ASSERT_EQ(period->getSecondLength(), 1);
    // 16 beats at tempo 60 over base 32: half a second, one tile.
    EXPECT_FLOAT_EQ(period->getMainNote(0)->getPlayTime(), 0.5f);
    EXPECT_FLOAT_EQ(period->getMainNote(0)->getTileLength(), 1.0f);
    EXPECT_EQ(period->getMainNote(1)->getTileIndex(), 1);
    EXPECT_EQ(period->getMainNote(1)->getPeriodModel(), period);
    EXPECT_EQ(first->getPeriod(1)->getSecondLength(), 0);
    EXPECT_FLOAT_EQ(content.chapters[1]->getBaseBeats(), 16.0f);
    EXPECT_EQ(content.chapters[1]->getPeriodLength(), 0);
}

TEST(SongFileReader, TextsThatAreNoSong) {
    struct Case {
        const char* name;
        float tempo;
        std::string text;
        bool ok;
        size_t chapters;
    };
    const Case cases[] = {
        {"malformed JSON", 120, "{\"chapters\":[", false, 0},
        {"root not an object", 120, "[1,2]", false, 0},
        {"empty text", 120, "", false, 0},
        {"no chapters", 120, "{\"x\":1}", true, 0},
        {"zero base beats", 120, tftest::songJson(0, "c1[L]", ""), false, 0},
        {"a later chapter with no base beats drops the earlier ones", 120,
         "{\"chapters\":[{\"baseBeats\":16,\"periods\":[{\"main\":\"c1[L]\"}]},{\"periods\":[]}]}", false, 0},
        {"zero tempo", 0, tftest::songJson(16, "c1[L]", ""), false, 0},
        {"wrongly typed members are skipped", 120,
         "{\"chapters\":[7,{\"baseBeats\":16,\"periods\":[\"x\",{\"main\":5,\"second\":\"g[L]\"}]}]}", true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SongFileContent content = readSongFileText(c.text, c.tempo, "text");
        EXPECT_EQ(content.ok, c.ok);
        EXPECT_EQ(content.chapters.size(), c.chapters);
    }
}

TEST(SongLoad, ASecondLoadOnlyRewinds) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", catalogue());
    assets.write("song/five.json", tftest::songJson(16, "c1[L],e1[L]", ""));
    SongManager* m = assets.manager();
    m->loadSong(5);
    std::vector<SongNoteModel*> acc;
    SongNoteModel* first = m->next(acc);
    m->next(acc);
    EXPECT_TRUE(m->getIsSongFinished());
    // The file changes on disk; a loaded song is not read again, only rewound.
    assets.write("song/five.json", tftest::songJson(16, "d1[L]", ""));
    m->loadSong(5);
    EXPECT_FALSE(m->getIsSongFinished());
    EXPECT_EQ(m->next(acc), first);
}

TEST(SongLoad, PlacesOutsideTheCatalogueLoadTheFirstSong) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", catalogue());
    SongManager* m = assets.manager();
    for (int place : {-1, 2, 1}) {
        m->loadSongByIndex(place);
        ASSERT_NE(m->getSong(), nullptr);
        EXPECT_EQ(m->getCurSongID(), place == 1 ? 6 : 5) << place;
    }
    m->loadSong(404);
    EXPECT_EQ(m->getSong(), nullptr);
    EXPECT_EQ(m->getCurSongID(), 0);
}

TEST(SongLoad, BadFilesLeaveTheSongUnread) {
    struct Case {
        const char* name;
        std::string bpm;
        std::string file;
        bool loaded;
        int chapters;
    };
    const Case cases[] = {
        {"malformed JSON", "120", "{\"chapters\":[", false, 0},
        {"root not an object", "120", "[1,2]", false, 0},
        {"no chapters", "120", "{\"x\":1}", true, 0},
        {"zero base beats", "120", tftest::songJson(0, "c1[L]", ""), false, 0},
        {"zero tempo", "0", tftest::songJson(16, "c1[L]", ""), false, 0},
        {"wrongly typed members are skipped", "120",
         "{\"chapters\":[7,{\"baseBeats\":16,\"periods\":[\"x\",{\"main\":5,\"second\":\"g[L]\"}]}]}", true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tftest::SongAssets assets;
        assets.write("data/song_list.csv", catalogue(c.bpm));
        assets.write("song/five.json", c.file);
        SongManager* m = assets.manager();
        m->loadSong(5);
        ASSERT_NE(m->getSong(), nullptr);
        EXPECT_EQ(m->getSong()->getIsSongLoaded(), c.loaded);
        EXPECT_EQ(m->getSong()->getChapterLength(), c.chapters);
        std::vector<SongNoteModel*> acc;
        tf::RefPtr<SongNoteModel> merge(new SongNoteModel());
        merge->release();
        EXPECT_EQ(m->nextTile(acc, *merge), nullptr);
    }
}

TEST(SongLoad, AnUnreadSongIsTriedAgainOnTheNextLoad) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", catalogue());
    SongManager* m = assets.manager();
    m->loadSong(5);
    EXPECT_FALSE(m->getSong()->getIsSongLoaded());
    assets.write("song/five.json", tftest::songJson(16, "c1[L]", ""));
    m->loadSong(5);
    EXPECT_TRUE(m->getSong()->getIsSongLoaded());
}

TEST(SongLoad, EncodedSongFiles) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", catalogue());
    assets.write("data/init.json", "{\"song_data_encrypt\":true}");
    std::string json = tftest::songJson(16, "c1[L],e1[L]", "g[K]");
    assets.write("song/five.json", zarnSaveData(reinterpret_cast<const unsigned char*>(json.data()),
                                                static_cast<uint32_t>(json.size())));
    SongManager* m = assets.manager();
    m->loadSong(5);
    ASSERT_TRUE(m->getSong()->getIsSongLoaded());
    EXPECT_EQ(m->getSong()->getChapter(0)->getPeriod(0)->getMainLength(), 2);
}

TEST(SongLoad, WrittenFormIsCompactAndOrdered) {
    tftest::SongAssets assets;
    assets.write("data/song_list.csv", catalogue());
    assets.write(
        "song/five.json",
        "{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"c1~d1[L],(e1&g1)[KL]\","
        "\"second\":\"c[J]\"},{\"main\":\"\",\"second\":\"c[J]\"}]},"
        "{\"bpm\":100,\"baseBeats\":64,\"periods\":[{\"main\":\"a[H]\",\"second\":\"\"}]}]}");
    SongManager* m = assets.manager();
    m->loadSong(5);
    // No name record: the name is written empty.
    EXPECT_EQ(
        m->getSong()->toJson(),
        "{\"id\":5,\"name\":\"\",\"author\":\"\",\"chapters\":[{\"bpm\":90,\"beats\":\"4/"
        "4\",\"baseBeats\":32,"
        "\"periods\":[{\"main\":\"(c1&d1)[L],(e1&g1)[KL]\",\"second\":\"c[J]\"}]},{\"bpm\":100,\"beats\":"
        "\"2/2\",\"baseBeats\":64,\"periods\":[{\"main\":\"a[H]\",\"second\":\"\"}]}]}");
}

}  // namespace
