// The play field's rows and speeds on tiny songs: the start row, the song's first row a screen and a half
// up, row heights and gaps, pairs and their columns, the start speed and the endless speed gains.
#include "PlayFieldFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "frame/MultiLanguageManager.h"
#include "game/SongCardStyle.h"

namespace {

using tftest::PlayField;

class Field : public PlayField {
  protected:
    std::vector<BlockRow*> songRows() const {
        std::vector<BlockRow*> rows;
        for (BlockRow* row : m_layer->getBlockRows())
            if (row->getBlockType() == BLOCK_TYPE_NOTE) rows.push_back(row);
        return rows;
    }
    int colOf(BlockRow* row) const {
        for (int col = 0; col < 4; ++col)
            if (row->getBlock(col) && !row->getBlock(col)->getAssociateBlock()) return col;
        return -1;
    }
};

constexpr int kSong = 2;

TEST_F(Field, StartRowStandsOneCellUpAndTheSongStartsAScreenAndAHalfHigher) {
    useSong("c1[K],d1[K],e1[K],f1[K],g1[K],a1[K],b1[K],c2[K]");
    m_random.queueInts({3});
    BlocksLayer* layer = start(kSong);
    ASSERT_FALSE(layer->getBlockRows().empty());
    BlockRow* first = layer->getBlockRows()[0];
    EXPECT_EQ(first->getBlockType(), BLOCK_TYPE_START);
    EXPECT_FLOAT_EQ(first->getPositionY(), 320.0f);
    EXPECT_NE(first->getBlock(2), nullptr);  // odd draw: column 2
    ASSERT_EQ(layer->getBlockRows().size(), 6u);
    EXPECT_FLOAT_EQ(layer->getBlockRows()[1]->getPositionY(), 320.0f + 1.5f * 1280.0f);
    EXPECT_EQ(layer->getBlockRows()[1]->getBlockRowIndex(), 1);
}

TEST_F(Field, StartSpeedIsTheTempoInRowsPerThirtySeconds) {
    struct Case {
        const char* bpm;
        float speed;
    } cases[] = {{"120", 1280.0f}, {"90", 960.0f}, {"75.9", 800.0f}};
    for (const Case& c : cases) {
        useSong("c1[K],d1[K]", "", 32, c.bpm);
        start(kSong);
        EXPECT_FLOAT_EQ(GameData::getInstance()->getBlockMoveSpeed(), c.speed) << c.bpm;
    }
}

TEST_F(Field, UpdateMoveSpeedScalesTheSongSpeedByItsLoopsAndTheFactor) {
    struct Case {
        int loops;
        float factor;
        float speed;
    } cases[] = {{0, 1.0f, 960.0f}, {2, 0.5f, 672.0f}, {1, 2.0f, 2304.0f}, {3, 0.0f, 0.0f}};
    useSong("c1[K],d1[K]", "", 32, "90.7");
    BlocksLayer* layer = start(kSong);
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        layer->setCurPlayTimes(c.loops);
        layer->updateMoveSpeed(c.factor);
        EXPECT_FLOAT_EQ(GameData::getInstance()->getBlockMoveSpeed(), c.speed) << c.loops << " x" << c.factor;
    }
}

TEST_F(Field, RowsAreAsTallAsTheirTileAndSilentRestsLeaveGaps) {
    // c1 one cell, a silent rest one cell, d1 two and a half cells (three), e1 one cell.
    useSong("c1[K],empty[K],d1[JL],e1[K]");
    start(kSong);
    std::vector<BlockRow*> rows = songRows();
    ASSERT_EQ(rows.size(), 3u);
    const float base = rows[0]->getPositionY();
    EXPECT_FLOAT_EQ(rows[0]->getContentSize().height, 320.0f);
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), base + 2.0f * 320.0f);
    EXPECT_FLOAT_EQ(rows[1]->getContentSize().height, 3.0f * 320.0f);
    EXPECT_TRUE(rows[1]->getBlock(colOf(rows[1]))->getIsLongTile());
    EXPECT_FLOAT_EQ(rows[2]->getPositionY(), base + 5.0f * 320.0f);
    // Rest rows use no index: strict order runs on.
    EXPECT_EQ(rows[1]->getBlockRowIndex(), rows[0]->getBlockRowIndex() + 1);
}

TEST_F(Field, PairsStandTwoColumnsApartAndTheNextTileMovesBesideTheirLowerColumn) {
    struct Case {
        int pairDraw;
        int nextDraw;
    } cases[] = {{0, 1}, {1, 2}, {2, 0}, {5, 3}};
    for (const Case& c : cases) {
        useSong("c1[L],d1[L],e1[K]");
        // Start tile in column 1 (even), the pair after it, then the single tile.
        m_random.queueInts({0, c.pairDraw, c.nextDraw});
        start(kSong);
        std::vector<BlockRow*> rows = songRows();
        ASSERT_EQ(rows.size(), 2u);
        int cols[2] = {-1, -1};
        int found = 0;
        for (int col = 0; col < 4; ++col)
            if (rows[0]->getBlock(col)) cols[found++] = col;
        ASSERT_EQ(found, 2);
        EXPECT_EQ(cols[1] - cols[0], 2);
        // After the start tile in column 1 the pair moves by 1 or 3 (odd draw).
        const int first = colOf(rows[0]);
        EXPECT_EQ(first, (1 + (c.pairDraw % 2 == 1 ? 3 : 1)) % 4) << c.pairDraw;
        // After a pair: 1 or 3 beyond its lower column, never one of its columns.
        const int next = colOf(rows[1]);
        EXPECT_EQ(next, (cols[0] + (c.nextDraw % 2 == 1 ? 3 : 1)) % 4) << c.nextDraw;
        EXPECT_NE(next, cols[0]);
        EXPECT_NE(next, cols[1]);
    }
}

TEST_F(Field, EndlessSpeedGainsLessEachFrameAsItGetsFaster) {
    struct Case {
        float rowsPerSecond;
        float gain;
    } cases[] = {{4.9f, 0.0003f}, {5.0f, 0.00025f}, {6.5f, 0.0002f}, {7.0f, 0.00015f}, {7.5f, 0.0001f}};
    for (const Case& c : cases) {
        useSong("c1[K],d1[K],e1[K],f1[K]");
        SongRecordManager::getInstance()->saveIsPlayed(kSong, true);
        BlocksLayer* layer = start(kSong);
        layer->setGameMode(GAME_MODE_ENDLESS);
        layer->startGame();
        m_harness->step();
        GameData::getInstance()->setBlockMoveSpeed(c.rowsPerSecond * 320.0f);
        m_harness->step();
        EXPECT_NEAR(GameData::getInstance()->getBlockMoveSpeed() - c.rowsPerSecond * 320.0f, c.gain * 320.0f,
                    1e-3f)
            << c.rowsPerSecond;
    }
}

}  // namespace

namespace {

// Every row built hands the sequencer a scratch record for joined halves; none may outlive the field.
TEST_F(Field, BuildingRowsLeavesNoRecordBehind) {
    useSong("c1[K],d1[K],e1[L],f1[L],g1[K],a1[K],b1[K],c2[K],d2[K],e2[K],f2[K],g2[K]");
    auto run = [this] {
        start(kSong);
        EXPECT_GE(m_layer->getBlockRows().size(), 6u);
        m_layer = nullptr;
        m_harness.reset();
        tf::AutoreleasePool::getInstance()->clear();
        return tf::Ref::getLiveCount();
    };
    // The first run fills the caches; a second one must come back to the same count.
    const long afterFirst = run();
    EXPECT_EQ(run(), afterFirst);
}

}  // namespace

TEST(LaneLines, StayAtLeastOneScreenPixelWide) {
    struct Case {
        float scale, width;
    } const cases[] = {{1.0f, 1.0f}, {2.0f, 1.0f}, {0.5f, 2.0f}, {0.45f, 3.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
    for (const Case& c : cases) {
        const float w = BlocksLayer::laneLineWidth(c.scale);
        EXPECT_EQ(w, c.width) << "view scale " << c.scale;
        if (c.scale > 0.0f) {
            EXPECT_GE(w * c.scale, 1.0f) << "view scale " << c.scale;
        }
    }
}

TEST(SongCard, RowsMirrorInRightToLeftLanguages) {
    EXPECT_TRUE(MultiLanguageManager::isRightToLeft(12));  // arabic
    for (int value : {0, 1, 2, 8, 9, 20, 21})
        EXPECT_FALSE(MultiLanguageManager::isRightToLeft(value)) << value;
    struct Case {
        float fraction;
        bool rtl;
        float x, anchorX, centred;
    } const cases[] = {{0.131f, false, 131.0f, 0.0f, 131.0f},
                       {0.131f, true, 869.0f, 1.0f, 869.0f},
                       {0.0f, true, 1000.0f, 1.0f, 1000.0f},
                       {0.5f, true, 500.0f, 1.0f, 500.0f}};
    for (const Case& c : cases) {
        const song_card::Spot s = song_card::leadingSpot(c.fraction, 1000.0f, c.rtl);
        EXPECT_FLOAT_EQ(s.x, c.x) << c.fraction << (c.rtl ? " rtl" : "");
        EXPECT_FLOAT_EQ(s.anchorX, c.anchorX);
        EXPECT_FLOAT_EQ(song_card::centredX(c.fraction, 1000.0f, c.rtl), c.centred);
    }
}
