// The play field on a tiny song: start row, rows and columns, speeds, strict order, wrong taps, misses,
// long tiles, half pairs, modes, pause, relive and the tutorial, stepped at exactly 1/60 s.
#include "PlayFieldFixture.h"

namespace {

using tftest::PlayField;

class Field : public PlayField {};

// Twelve one-row quarter notes at 120 beats a minute: 4 rows a second on a 1280-point board.
const char* const kTwelve = "c1[L],d1[L],e1[L],f1[L],g1[L],a1[L],b1[L],c2[L],d2[L],e2[L],f2[L],g2[L]";

TEST_F(Field, StartRowStandsOneCellUpAndTheSongStartsASreenAndAHalfHigher) {
    useSong(kTwelve);
    m_random.queueInts({3});
    BlocksLayer* layer = start(1);
    ASSERT_FALSE(layer->getBlockRows().empty());
    BlockRow* first = layer->getBlockRows()[0];
    EXPECT_EQ(first->getBlockType(), BLOCK_TYPE_START);
    EXPECT_FLOAT_EQ(first->getPositionY(), 320.0f);
    EXPECT_NE(first->getBlock(2), nullptr);  // odd draw: column 2
    ASSERT_EQ(layer->getBlockRows().size(), 6u);
    EXPECT_FLOAT_EQ(layer->getBlockRows()[1]->getPositionY(), 320.0f + 1.5f * 1280.0f);
    EXPECT_FLOAT_EQ(GameData::getInstance()->getBlockMoveSpeed(), 1280.0f);
}

}  // namespace
