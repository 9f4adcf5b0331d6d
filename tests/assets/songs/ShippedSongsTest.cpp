// Every shipped song read by the game's own song pipeline: the catalogue and names, each song file,
// each tile the sequencer hands out, the catalogue's tile counts and full scores, the encoded copies.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/GameInitManager.h"
#include "data/NoteNames.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "frame/MultiLanguageName.h"
#include "support/TempAssets.h"

namespace {

// Points the engine's file access at an asset root for one test and rebuilds the song manager on it.
class AssetRoot {
  public:
    explicit AssetRoot(const std::string& root) {
        m_previousRoot = tf::FileUtils::getInstance()->getDefaultResourceRootPath();
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(root);
        SongManager::destroyInstance();
        GameInitManager::getInstance()->reload();
    }
    ~AssetRoot() {
        SongManager::destroyInstance();
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        GameInitManager::getInstance()->reload();
    }
    AssetRoot(const AssetRoot&) = delete;
    AssetRoot& operator=(const AssetRoot&) = delete;

  private:
    std::string m_previousRoot;
};

struct Tally {
    int tiles = 0;
    int score = 0;
};

// One pass of the loaded song through the sequencer, checking every tile it hands out, and the tile
// count and score of that pass as the catalogue counts them.
Tally playThrough(SongManager* m, const std::string& song) {
    static const std::set<std::string> kNames(noteNameTable().begin(), noteNameTable().end());
    Tally tally;
    m->reset();
    while (!m->getIsSongFinished()) {
        std::vector<SongNoteModel*> accompaniment;
        tf::RefPtr<SongNoteModel> merge(new SongNoteModel());
        merge->release();
        SongNoteModel* tile = m->nextTile(accompaniment, *merge);
        if (!tile) {
            ADD_FAILURE() << song << ": the sequencer stopped before the end of the song";
            break;
        }
        // The play field stops making rows at a main note that carries no closed name.
        EXPECT_GT(tile->getLength(), 0.0f) << song << ": " << tile->getNoteStr();
        EXPECT_GT(tile->getNoteBeats(), 0) << song << ": " << tile->getNoteStr();
        std::vector<SongNoteModel*> parsed = accompaniment;
        parsed.push_back(tile);
        if (merge->getNoteBeats() > 0) parsed.push_back(merge.get());
        for (SongNoteModel* note : parsed) {
            // Rests the sequencer makes have no names and no token; every parsed note has names.
            if (note->getNoteStr().empty()) continue;
            EXPECT_FALSE(note->getNoteNames().empty()) << song << ": " << note->getNoteStr();
            for (const std::string& name : note->getNoteNames()) {
                EXPECT_TRUE(kNames.count(name)) << song << ": " << note->getNoteStr() << " names " << name;
            }
        }
        bool silent = tile->getIsEmpty();
        for (SongNoteModel* n : accompaniment) silent = silent && n->getIsEmpty();
        if (silent) continue;
        const float length = tile->getTileLength();
        tally.tiles += 1;
        tally.score += length <= 1.0f ? 1 : static_cast<int>(std::ceil(length)) + 1;
        if (length < 1.0f && merge->getNoteBeats() >= 1 && merge->getTileLength() > 0.0f &&
            merge->getTileLength() < 1.0f) {
            tally.tiles += 1;
            tally.score += 1;
        }
    }
    return tally;
}

TEST(ShippedSongs, EverySongPlaysToItsEndWithTheCatalogueCounts) {
    AssetRoot root(TF_ASSETS_DIR);
    EXPECT_FALSE(GameInitManager::getInstance()->getIsSongDataEncrypted());
    SongManager* m = SongManager::getInstance();
    ASSERT_GT(m->getSongCount(), 0);
    for (int place = 0; place < m->getSongCount(); ++place) {
        SongModel* song = m->getSongAt(place);
        const std::string where = song->getFileName();
        ASSERT_NE(song->getSongLanguage(), nullptr) << where;
        EXPECT_FALSE(song->getSongLanguage()->getNameEN().empty()) << where;
        EXPECT_GT(song->getBPM(), 0.0f) << where;
        m->loadSongByIndex(place);
        ASSERT_EQ(m->getSong(), song) << where;
        ASSERT_TRUE(song->getIsSongLoaded()) << where;
        ASSERT_GT(song->getChapterLength(), 0) << where;
        Tally tally = playThrough(m, where);
        EXPECT_EQ(tally.tiles, song->getTilesNum()) << where;
        EXPECT_EQ(tally.score, song->getFullScore()) << where;
    }
}

TEST(ShippedSongs, TheSongToolCountsAgreeWithTheCatalogue) {
    AssetRoot root(TF_ASSETS_DIR);
    tftest::TempAssets scratch;  // the tool writes its report under the writable path
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
    SongManager* m = SongManager::getInstance();
    std::vector<std::pair<int, int>> catalogue;
    for (int place = 0; place < m->getSongCount(); ++place) {
        catalogue.emplace_back(m->getSongAt(place)->getTilesNum(), m->getSongAt(place)->getFullScore());
    }
    m->calculateTilesSpeed();
    for (int place = 0; place < m->getSongCount(); ++place) {
        SongModel* song = m->getSongAt(place);
        EXPECT_EQ(song->getTilesNum(), catalogue[place].first) << song->getFileName();
        EXPECT_EQ(song->getFullScore(), catalogue[place].second) << song->getFileName();
    }
}

TEST(ShippedSongs, EncodedCopiesLoadTheSameTiles) {
    // The Base64 copies of every song, read with "song_data_encrypt" on.
    {
        tftest::TempAssets encoded;
        std::filesystem::copy(
            TF_SONGS_BASE64_DIR, encoded.root(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        encoded.write("data/init.json", "{\"song_data_encrypt\":true}\n");
        AssetRoot root(encoded.root());
        ASSERT_TRUE(GameInitManager::getInstance()->getIsSongDataEncrypted());
        SongManager* m = SongManager::getInstance();
        ASSERT_GT(m->getSongCount(), 0);
        for (int place = 0; place < m->getSongCount(); ++place) {
            SongModel* song = m->getSongAt(place);
            m->loadSongByIndex(place);
            ASSERT_TRUE(song->getIsSongLoaded()) << song->getFileName();
            Tally tally = playThrough(m, song->getFileName());
            EXPECT_EQ(tally.tiles, song->getTilesNum()) << song->getFileName();
            EXPECT_EQ(tally.score, song->getFullScore()) << song->getFileName();
        }
    }
    GameInitManager::getInstance()->reload();
}

}  // namespace
