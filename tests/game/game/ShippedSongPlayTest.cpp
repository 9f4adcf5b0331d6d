// Every shipped song autoplayed from the start tile to its first completion: the score, tiles and
// crowns of a perfect run, every main note heard in song order, then the bonus round with every reward
// tile picked.
#include "PlayFieldFixture.h"
#include "data/SongRecordModel.h"

namespace {

using tftest::PlayField;

class ShippedSongPlay : public PlayField {};

TEST_F(ShippedSongPlay, EverySongCompletesWithItsFullScoreTilesAndThreeStars) {
    useShippedAssets();
    SongManager* songs = SongManager::getInstance();
    ASSERT_GT(songs->getSongCount(), 0);
    for (int place = 0; place < songs->getSongCount(); ++place) {
        SongModel* song = songs->getSongAt(place);
        const std::string where = song->getFileName();
        m_modes.clear();
        m_errors = 0;
        BlocksLayer* layer = start(song->getID());
        int scoreAtEnd = -1;
        int tilesAtEnd = -1;
        layer->setGameChangeCallback([&](BlocksLayer* l, EGAME_MODE m) {
            m_modes.push_back(m);
            scoreAtEnd = l->getTotalScore();
            tilesAtEnd = l->getCurPlayedBlockCount();
        });
        tftest::AutoPlayer player = autoplayer();
        const bool completed =
            player.runUntil([&] { return !m_modes.empty() || layer->getIsGameOver(); }, 60 * 60 * 20);
        ASSERT_TRUE(completed) << where;
        EXPECT_EQ(m_errors, 0) << where;
        ASSERT_FALSE(m_modes.empty()) << where << " ended before its last row";
        EXPECT_EQ(m_modes.front(), GAME_MODE_BONUS) << where;
        EXPECT_EQ(scoreAtEnd, song->getFullScore()) << where;
        EXPECT_EQ(tilesAtEnd, song->getTilesNum()) << where;
        SongRecordModel* record = SongRecordManager::getInstance()->getRecord(song->getID());
        ASSERT_NE(record, nullptr) << where;
        EXPECT_EQ(record->getCrownCountByTiles(tilesAtEnd), 3) << where;
        EXPECT_TRUE(SongRecordManager::getInstance()->getIsPlayed(song->getID())) << where;
        EXPECT_TRUE(mainNotesSoundInOrder(m_expected.size())) << where;

        // The bonus round: every reward tile the song's difficulty earns is placed and picked.
        GameInitManager* constants = GameInitManager::getInstance();
        const int gold =
            static_cast<int>(song->getDifficult() * static_cast<float>(constants->getGoldForFirstPlay()));
        const int diamonds =
            static_cast<int>(song->getDifficult() * static_cast<float>(constants->getDiamondForFirstPlay()));
        m_goldPicked = 0;
        m_diamondsPicked = 0;
        m_gameOvers = 0;
        ASSERT_TRUE(player.runUntil([&] { return m_gameOvers > 0; }, 60 * 60)) << where;
        EXPECT_EQ(m_goldPicked, gold) << where;
        EXPECT_EQ(m_diamondsPicked, diamonds) << where;
        EXPECT_EQ(layer->getTotalScore(), song->getFullScore()) << where;
    }
}

}  // namespace
