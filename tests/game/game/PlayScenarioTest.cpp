// Runs of the play field on tiny songs, stepped at exactly 1/60 s: the first completion and the bonus
// round, endless loops, wrong taps, misses, long tiles, half pairs, pause, relive, the first song, the
// tutorial and the battle field.
#include <algorithm>

#include "PlayFieldFixture.h"

namespace {

using tftest::AutoPlayer;
using tftest::PlayField;

// Twelve one-row quarter notes at 120 beats a minute: 4 rows a second on a 1280-point board.
const char* const kTwelve = "c1[K],d1[K],e1[K],f1[K],g1[K],a1[K],b1[K],c2[K],d2[K],e2[K],f2[K],g2[K]";
// Song 1 is the catalogue's first song (the guided one); song 2 is an ordinary one.
constexpr int kFirstSong = 1;
constexpr int kSong = 2;

// Turns a share of the range from 0 up to, but not including, 1 into a raw draw out of 2^31. A
// share of 0.1 gives 214748364. A share of 1.0 would not fit in an int.
int randFor(double share) { return static_cast<int>(share * 2147483648.0); }

// Helpers shared by the scenarios: they find tiles and rows in the running field, get past the
// start row and bring a song row within reach of a tap.
class Scenario : public PlayField {
  protected:
    // Returns the tile in the lowest occupied column, so in a row with a pair the higher one is
    // passed over. A row without tiles gives null.
    BlockNode* tileOf(BlockRow* row) const {
        for (int col = 0; col < 4; ++col)
            if (BlockNode* tile = row->getBlock(col)) return tile;
        return nullptr;
    }
    // The start row has to be at the front still, so call this right after start(). A failed
    // ASSERT here leaves just this helper, and the calling test runs on.
    void tapStart() {
        BlockRow* row = m_layer->getBlockRows().front();
        ASSERT_EQ(row->getBlockType(), BLOCK_TYPE_START);
        m_harness->tap(centreOf(tileOf(row)));
        ASSERT_TRUE(m_layer->getIsStarted());
    }
    // Steps until the next song row's bottom is below the given height.
    bool stepUntilNextRowBelow(float y) {
        // Ten seconds at 60 frames a second. The slowest song here moves 320 points a second; its
        // first row needs about 4.8 s from 2240 down to 700. The height is checked before
        // stepping, so a row already low enough costs no frame.
        for (int i = 0; i < 600; ++i) {
            BlockRow* next = m_layer->getNextBlockForPlay(false);
            // The next row may be null while nothing is waiting to be played; the loop then keeps
            // stepping.
            if (next && next->getPositionY() < y) return true;
            m_harness->step();
        }
        return false;
    }
    // The given row must be in the field's list, because the search moves one past it before it
    // looks. Rows of other types are skipped, and null means no song row has been built above it
    // yet.
    BlockRow* songRowAfter(BlockRow* row) const {
        const auto& rows = m_layer->getBlockRows();
        auto it = std::find(rows.begin(), rows.end(), row);
        for (++it; it != rows.end(); ++it)
            if ((*it)->getBlockType() == BLOCK_TYPE_NOTE) return *it;
        return nullptr;
    }
    // In points a second; one cell is 320 points high, so 1280 is four rows a second.
    float speed() const { return GameData::getInstance()->getBlockMoveSpeed(); }
};

// The song has no played mark when it starts, and that sends its completion to the bonus round.
// The endless tests set the mark first.
TEST_F(Scenario, FirstCompletionEarnsTheBonusRoundWhichEndsTheRun) {
    useSong(kTwelve);
    BlocksLayer* layer = start(kSong);
    // Bonus cells: gold, diamond, gold, then gold in the next row.
    m_random.queueRands({randFor(0.1), randFor(0.22), randFor(0.1), randFor(0.1)});
    AutoPlayer player = autoplayer();
    // The limit is in frames: 60 * 20 is twenty seconds, ample for twelve rows at four a second.
    ASSERT_TRUE(player.runUntil([&] { return !m_modes.empty(); }, 60 * 20));
    EXPECT_EQ(m_modes, std::vector<EGAME_MODE>{GAME_MODE_BONUS});
    EXPECT_EQ(layer->getTotalScore(), 12);
    EXPECT_EQ(layer->getCurPlayedBlockCount(), 12);
    EXPECT_EQ(m_scores, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(layer->getCurPlayTimes(), 1);
    // The song's own speed, four rows of 320 points, is kept aside while the bonus round runs at
    // its fixed 3.6 rows, 1152 points a second.
    EXPECT_FLOAT_EQ(layer->getSavedSpeed(), 1280.0f);
    EXPECT_FLOAT_EQ(speed(), 320.0f * 3.6f);
    EXPECT_TRUE(SongRecordManager::getInstance()->getIsPlayed(kSong));
    // Both bonus rows exist at once: three gold tiles and one diamond, the second row holding the last.
    ASSERT_EQ(layer->getBlockRows().size(), 2u);
    // Nothing left to hand out: the four queued draws used up the whole allowance of three gold
    // and one diamond.
    EXPECT_EQ(layer->getGoldLeft(), 0);
    EXPECT_EQ(layer->getDiamondsLeft(), 0);
    // 3200 points, two and a half screens up, so the player gets a break before the first reward
    // arrives.
    EXPECT_FLOAT_EQ(layer->getBlockRows()[0]->getPositionY(), 1280.0f * 2.5f);
    // The second draw, 0.22, belongs to column 1 and is the one that gives the diamond.
    EXPECT_EQ(layer->getBlockRows()[0]->getBlock(1)->getBlockType(), BLOCK_TYPE_DIAMOND);

    // Empty cells of the bonus round never end the run.
    m_harness->tap(tf::Vec2(630.0f, 100.0f));
    // The tap at x 630 is in the middle of column 3, with the lowest bonus row still far above it
    // at 3200.
    EXPECT_FALSE(layer->getIsGameOver());

    ASSERT_TRUE(player.runUntil([&] { return m_gameOvers > 0; }, 60 * 10));
    EXPECT_EQ(m_goldPicked, 3);
    EXPECT_EQ(m_diamondsPicked, 1);
    // Rewards have counters of their own: four tiles were picked and the score is still the song's
    // twelve.
    EXPECT_EQ(layer->getTotalScore(), 12);
    EXPECT_EQ(m_errors, 0);
    EXPECT_TRUE(mainNotesSoundInOrder(m_expected.size()));
}

TEST_F(Scenario, UnpickedBonusRowsScrollAwayWithoutAMiss) {
    useSong(kTwelve);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    // The player goes on playing the song's tiles and leaves just the rewards alone, so the bonus
    // round is still reached.
    player.pickRewards = false;
    // The limit covers both the song and the bonus round that follows it.
    ASSERT_TRUE(player.runUntil([&] { return m_gameOvers > 0; }, 60 * 30));
    EXPECT_EQ(m_errors, 0);
    // One check on the sum is enough, since neither counter goes below zero.
    EXPECT_EQ(m_goldPicked + m_diamondsPicked, 0);
    EXPECT_EQ(layer->getGameMode(), GAME_MODE_BONUS);
}

TEST_F(Scenario, LaterCompletionsLoopEndlesslyFasterUntilAMiss) {
    useSong(kTwelve);
    // This mark makes the first completion lead to endless play instead of the bonus round.
    SongRecordManager::getInstance()->saveIsPlayed(kSong, true);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return !m_modes.empty(); }, 60 * 20));
    EXPECT_EQ(m_modes, std::vector<EGAME_MODE>{GAME_MODE_ENDLESS});
    EXPECT_EQ(layer->getCurPlayTimes(), 1);
    ASSERT_FALSE(layer->getBlockRows().empty());
    // 3840 points, three screens up: higher than the bonus round's first row at 3200.
    EXPECT_FLOAT_EQ(layer->getBlockRows()[0]->getPositionY(), 3.0f * 1280.0f);
    // The first endless row listens at once: it was made into an empty field.
    EXPECT_TRUE(tileOf(layer->getBlockRows()[0])->hasListener());

    // Below five rows a second the speed gains 0.0003 of a cell each frame.
    const float before = speed();
    // A single frame, so that the difference is one gain: 0.0003 * 320 = 0.096 points a second.
    m_harness->step();
    EXPECT_NEAR(speed() - before, 0.0003f * 320.0f, 1e-3f);

    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayTimes() >= 3; }, 60 * 40));
    EXPECT_EQ(m_errors, 0);
    // Two rounds of twelve make 24, so a higher total shows that the score carries on from loop to
    // loop.
    EXPECT_GT(layer->getTotalScore(), 24);

    // From here the player leaves the tiles alone, and the next row to reach the miss line ends
    // the run.
    player.playing = false;
    ASSERT_TRUE(player.runUntil([&] { return m_errors > 0; }, 60 * 10));
    BlockRow* missed = layer->getNextBlockForPlay(false);
    ASSERT_NE(missed, nullptr);
    // A row counts as missed when its bottom is a full cell below the screen, which means its top
    // has left the bottom edge.
    EXPECT_LE(missed->getPositionY(), -320.0f);
    EXPECT_FALSE(layer->getIsStarted());
    m_harness->step(31);
    // The rows rose by the missed row's depth: it is back at the bottom edge.
    EXPECT_NEAR(missed->getPositionY(), 0.0f, 0.5f);
    // 31 + 26 = 57 frames after the miss the end is still pending; four more pass the full second,
    // 60 frames, and the game over is reported.
    m_harness->step(26);
    EXPECT_EQ(m_gameOvers, 0);
    m_harness->step(4);
    EXPECT_EQ(m_gameOvers, 1);
    // The rows that rose with the missed one, and the second of waiting, must not report the same
    // miss again.
    EXPECT_EQ(m_errors, 1);
}

// Where the tested tap lands. The switch in the test below turns each value into a point measured
// from the next row or the one above it.
enum class Spot { BesideNextTile, OnEdgeTwoRowsUp, EmptyCellTwoRowsUp, EmptyCellOfNextRow, PlayedRow };

// A tap close beside a tile counts for that tile, a tap in a played row is ignored, and an empty
// cell of an unplayed row is an error even when it isn't the next row.
TEST_F(Scenario, WrongTapsEndTheRunOnlyOnEmptyCellsOfUnplayedRows) {
    struct Case {
        Spot spot;
        bool error;
        const char* what;
    } cases[] = {
        {Spot::BesideNextTile, false, "a fifth of a cell beside the next tile"},
        {Spot::OnEdgeTwoRowsUp, false, "exactly on the column edge of a tile two rows up"},
        {Spot::EmptyCellTwoRowsUp, true, "an empty cell two rows up"},
        {Spot::EmptyCellOfNextRow, true, "an empty cell of the next row"},
        {Spot::PlayedRow, false, "an empty cell of a played row"},
    };
    for (const Case& c : cases) {
        useSong(kTwelve);
        // The fixture's counters run on through the loop, so errors are cleared here and game
        // overs at the end of the case.
        m_errors = 0;
        BlocksLayer* layer = start(kSong);
        tapStart();
        // With the next row below 400 the row above it is below 720, and a tap 240 points into
        // that row stays under 960, well on the 1280-point board.
        ASSERT_TRUE(stepUntilNextRowBelow(400.0f));
        BlockRow* next = layer->getNextBlockForPlay(false);
        BlockRow* above = songRowAfter(next);
        ASSERT_NE(above, nullptr);
        const float unit = 180.0f;
        const int nextCol = tileOf(next)->getColIndex();
        const int aboveCol = tileOf(above)->getColIndex();
        BlockRow* target = nullptr;
        int emptyCol = -1;
        tf::Vec2 point;
        switch (c.spot) {
            case Spot::BesideNextTile:
                // Column 0 has no neighbour on its left, so the tap goes to the right: 216, which
                // is 36 points past its edge at 180. Other columns are tapped on the left; for
                // column 2 that is 324, 36 points before its edge at 360.
                point = tf::Vec2(nextCol == 0 ? unit * 1.2f : unit * (static_cast<float>(nextCol) - 0.2f),
                                 next->getPositionY() + 160.0f);
                break;
            case Spot::OnEdgeTwoRowsUp:
                // The right edge of the tile's column, a point shared by two columns: for column 1
                // it is x = 360. It must count as the tile's and not as the empty cell's.
                point = tf::Vec2(unit * static_cast<float>(aboveCol + 1), above->getPositionY() + 240.0f);
                break;
            case Spot::EmptyCellTwoRowsUp:
                target = above;
                // Two columns away is sure to be empty, as these rows hold one tile: column 3
                // gives (3 + 2) % 4 = 1.
                emptyCol = (aboveCol + 2) % 4;
                point =
                    tf::Vec2(unit * (static_cast<float>(emptyCol) + 0.5f), above->getPositionY() + 240.0f);
                break;
            case Spot::EmptyCellOfNextRow:
                target = next;
                emptyCol = (nextCol + 2) % 4;
                point = tf::Vec2(unit * (static_cast<float>(emptyCol) + 0.5f), next->getPositionY() + 160.0f);
                break;
            case Spot::PlayedRow:
                // The row's own tile is played first, so the second tap meets a row that is
                // already done.
                m_harness->tap(centreOf(tileOf(next)));
                ASSERT_TRUE(next->getIsPlayed());
                point = tf::Vec2(unit * (static_cast<float>((nextCol + 2) % 4) + 0.5f),
                                 next->getPositionY() + 160.0f);
                break;
        }
        ASSERT_LT(point.y, 1280.0f) << c.what;
        m_harness->tap(point);
        EXPECT_EQ(layer->getIsGameOver(), c.error) << c.what;
        EXPECT_EQ(m_errors, c.error ? 1 : 0) << c.what;
        // A target is set just for the two taps that must fail. The red tile is looked for among
        // the row's children, and it has to stand in the very column that was tapped.
        if (target) {
            bool red = false;
            for (tf::Node* child : target->getChildren()) {
                auto* tile = dynamic_cast<BlockNode*>(child);
                if (tile && tile->getBlockType() == BLOCK_TYPE_ERROR) red = tile->getColIndex() == emptyCol;
            }
            EXPECT_TRUE(red) << c.what;
            // The game over follows a wrong tap after a second, so the board has to run for 60
            // frames before it is counted.
            m_harness->step(60);
            EXPECT_EQ(m_gameOvers, 1) << c.what;
        }
        if (c.spot == Spot::BesideNextTile) {
            // The near tap isn't just forgiven, it plays the tile.
            EXPECT_TRUE(next->getIsPlayed()) << c.what;
        }
        // Otherwise a case that ended its run would add to the count of the next one.
        m_gameOvers = 0;
    }
}

// One long tile of three cells (with three accompaniment notes) after a short one.
const char* const kLong = "c2[K],c1[JK],d1[K],e1[K]";
// One accompaniment note a cell. The first c belongs to the short tile, e1, g1 and c2 to the three
// cells of the long one, and the last two to the tiles after it.
const char* const kLongSecond = "c[K],e1[K],g1[K],c2[K],c[K],c[K]";

TEST_F(Scenario, LongTileHeldToItsTopScoresOnePlusItsCellsAndSoundsItsSpotsInOrder) {
    useSong(kLong, kLongSecond);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return player.held() != nullptr; }, 60 * 10));
    // Holds a reference, because the tile is still read after the player has let go of it and its
    // row may have left the field.
    tf::RefPtr<BlockNode> tile(player.held());
    EXPECT_EQ(tile->getTilesCount(), 3);
    // Three cells have two spots: e1 sounds with the press itself, which leaves g1 and c2 for the
    // spots on the way up.
    ASSERT_EQ(tile->getLightSpots().size(), 2u);
    ASSERT_TRUE(player.runUntil([&] { return tile->getHoldCompleted(); }, 60 * 5));
    EXPECT_EQ(tile->getScore(), 4);
    ASSERT_FALSE(m_scores.empty());
    // One point for the short tile before it, then 1 + 3 for the long one.
    EXPECT_EQ(m_scores.back(), 1 + 4);
    std::vector<std::string> heard(m_notes->notes.begin(), m_notes->notes.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"music/c2.mp3", "music/c.mp3", "music/c1.mp3", "music/e1.mp3",
                                               "music/g1.mp3", "music/c2.mp3"}));
    EXPECT_EQ(layer->getCurPlayedBlockCount(), 2);
}

TEST_F(Scenario, LongTilePressTooHighDoesNothingAndAPressAtOneAndAHalfCellsIsClamped) {
    useSong(kLong, kLongSecond);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    player.tapLine = 0.9f;
    // Stops as soon as the short tile in row 1 is played, which makes the long tile the next to
    // play and leaves it untouched.
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayedBlockRowIndex() == 1; }, 60 * 10));
    BlockRow* row = layer->getNextBlockForPlay(false);
    BlockNode* tile = tileOf(row);
    ASSERT_TRUE(tile->getIsLongTile());
    // The touch handler is called directly, so the height within the tile is exact: 1.7 cells is
    // 544 points, too high to count as a press.
    tile->TouchBeginImp(tf::Vec2(90.0f, 1.7f * 320.0f));
    EXPECT_FALSE(tile->getIsPlayed());
    tile->TouchBeginImp(tf::Vec2(90.0f, 1.5f * 320.0f));
    EXPECT_TRUE(tile->getIsPlayed());
    // The press at 480 points is accepted but drawn as if made at 1.25 cells, 400 points. The
    // pressed part's height is taken off because its top edge, not its bottom, belongs there.
    EXPECT_FLOAT_EQ(tile->getPressedTop()->getPositionY(), 1.25f * 320.0f - tile->getPressedTopHeight());
}

// Pairs of half tiles: two eighth notes share a row.
const char* const kPairs = "c1[L],d1[L],e1[L],f1[L],g1[K],a1[K]";

// Whichever half is tapped first, c1 must sound before d1, and the row is done only after both
// taps.
TEST_F(Scenario, HalfPairSoundsItsFirstNoteFirstInEitherOrder) {
    for (bool secondFirst : {true, false}) {
        useSong(kPairs, "", 32, "75");
        BlocksLayer* layer = start(kSong);
        tapStart();
        ASSERT_TRUE(stepUntilNextRowBelow(700.0f));
        BlockRow* row = layer->getNextBlockForPlay(false);
        std::vector<BlockNode*> tiles;
        for (int col = 0; col < 4; ++col)
            if (row->getBlock(col)) tiles.push_back(row->getBlock(col));
        ASSERT_EQ(tiles.size(), 2u);
        // The link runs one way: the second half points to the first, whose own link is null. That
        // tells them apart whatever columns they stand in.
        BlockNode* second = tiles[0]->getAssociateBlock() ? tiles[0] : tiles[1];
        BlockNode* first = second->getAssociateBlock();
        EXPECT_EQ((second->getColIndex() + 2) % 4, first->getColIndex() % 4);
        m_notes->notes.clear();
        m_harness->tap(centreOf(secondFirst ? second : first));
        // Still the start row's index: one half alone doesn't finish the row.
        EXPECT_EQ(layer->getCurPlayedBlockRowIndex(), 0);
        m_harness->tap(centreOf(secondFirst ? first : second));
        EXPECT_EQ(layer->getCurPlayedBlockRowIndex(), row->getBlockRowIndex());
        // A third of a second, longer than the 200 ms gap between the halves, so a delayed second
        // note has sounded by then.
        m_harness->step(20);
        EXPECT_EQ(m_notes->notes, (std::vector<std::string>{"music/c1.mp3", "music/d1.mp3"})) << secondFirst;
    }
}

// The muted note still takes a cell in the row, has to be tapped and is counted; it just adds no
// sound.
TEST_F(Scenario, AMutedSecondHalfIsATileThatSoundsNothing) {
    useSong("c1[L],mute[L],e1[K],f1[K]", "", 32, "75");
    BlocksLayer* layer = start(kSong);
    tapStart();
    ASSERT_TRUE(stepUntilNextRowBelow(700.0f));
    BlockRow* row = layer->getNextBlockForPlay(false);
    std::vector<BlockNode*> tiles;
    for (int col = 0; col < 4; ++col)
        if (row->getBlock(col)) tiles.push_back(row->getBlock(col));
    ASSERT_EQ(tiles.size(), 2u);
    m_notes->notes.clear();
    for (BlockNode* tile : tiles) m_harness->tap(centreOf(tile));
    m_harness->step(20);
    EXPECT_TRUE(row->getIsPlayed());
    EXPECT_EQ(m_notes->notes, std::vector<std::string>{"music/c1.mp3"});
    EXPECT_EQ(layer->getCurPlayedBlockCount(), 2);
}

TEST_F(Scenario, SecondHalfTappedSoonAfterItsPartnerWaitsHalfACellsTime) {
    // At 75 beats a minute the board moves one cell in 0.4 s: the gap is 200 ms.
    struct Case {
        // The gap of 200 ms is 12 frames. Tapped 1 frame after its partner, the second half waits
        // the other 11; after 16 frames the gap has passed and it sounds at once.
        int framesBetween;
        int framesUntilHeard;
    } cases[] = {{1, 11}, {16, 0}};
    for (const Case& c : cases) {
        useSong(kPairs, "", 32, "75");
        BlocksLayer* layer = start(kSong);
        EXPECT_FLOAT_EQ(speed(), 800.0f);
        tapStart();
        ASSERT_TRUE(stepUntilNextRowBelow(700.0f));
        BlockRow* row = layer->getNextBlockForPlay(false);
        BlockNode* second = nullptr;
        for (int col = 0; col < 4; ++col)
            if (row->getBlock(col) && row->getBlock(col)->getAssociateBlock()) second = row->getBlock(col);
        ASSERT_NE(second, nullptr);
        m_harness->tap(centreOf(second->getAssociateBlock()));
        m_harness->step(c.framesBetween - 1);
        // Cleared after the partner's note has sounded, so that the one entry left to find is the
        // second half's.
        m_notes->notes.clear();
        m_notes->frames.clear();
        m_harness->tap(centreOf(second));
        const unsigned long long tapFrame = m_harness->frames();
        m_harness->step(20);
        ASSERT_EQ(m_notes->notes.size(), 1u) << c.framesBetween;
        EXPECT_EQ(m_notes->notes[0], "music/d1.mp3");
        // Both are made signed before subtracting: a note logged a frame before the counter was
        // read gives -1, where unsigned numbers would wrap to a huge value.
        const long long waited =
            static_cast<long long>(m_notes->frames[0]) - static_cast<long long>(tapFrame);
        EXPECT_NEAR(static_cast<double>(waited), c.framesUntilHeard, 1.0) << c.framesBetween;
    }
}

TEST_F(Scenario, PauseShowsStartLabelsOnTheNextRowInViewAndALabelledTileResumes) {
    useSong(kTwelve);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayedBlockCount() >= 3; }, 60 * 10));
    layer->pauseGame();
    ASSERT_TRUE(layer->getIsPaused());
    EXPECT_FALSE(layer->getIsStarted());
    BlockRow* next = layer->getNextBlockForPlay(false);
    BlockNode* tile = tileOf(next);
    EXPECT_TRUE(tile->getIsStartBlock());
    EXPECT_NE(tile->getStartLabel(), nullptr);
    // The pause must leave the next row's bottom within the lowest cell, so that its labelled tile
    // is in view and can be tapped to resume.
    EXPECT_GE(next->getPositionY(), 0.0f);
    EXPECT_LE(next->getPositionY(), 320.0f);
    const float y = next->getPositionY();
    // Half a second of frames while paused must not move the board.
    m_harness->step(30);
    EXPECT_FLOAT_EQ(next->getPositionY(), y);
    m_harness->tap(centreOf(tile));
    EXPECT_TRUE(layer->getIsStarted());
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_EQ(tile->getStartLabel(), nullptr);
    ASSERT_TRUE(player.runUntil([&] { return !m_modes.empty(); }, 60 * 10));
    EXPECT_EQ(m_errors, 0);
    // Twelve again: the tile that resumed the game is scored once, like the others.
    EXPECT_EQ(layer->getTotalScore(), 12);
}

TEST_F(Scenario, PauseIsRefusedInTheBonusRoundAndWithNoRowToResume) {
    useSong(kTwelve);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    // A short window: all twelve tiles are played, but the round isn't complete and the mode
    // hasn't changed yet.
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayedBlockCount() == 12; }, 60 * 20));
    ASSERT_TRUE(layer->getIsStarted());
    layer->pauseGame();  // the last rows scroll out: nothing could resume
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_TRUE(layer->getIsStarted());
    ASSERT_TRUE(player.runUntil([&] { return !m_modes.empty(); }, 60 * 10));
    layer->pauseGame();
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_TRUE(layer->getIsStarted());
}

TEST_F(Scenario, ReliveResumesFromALabelledTileWithGraceForWrongTapsAndMisses) {
    // Twice the usual song, so that rows are still left for the grace and for the miss after it.
    useSong(kTwelve + std::string(",") + kTwelve);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayedBlockCount() >= 4; }, 60 * 10));
    player.playing = false;
    ASSERT_TRUE(player.runUntil([&] { return m_gameOvers > 0; }, 60 * 10));
    // The order matters: the field is put straight first and the run is revived after it, before a
    // tile to resume from is looked up.
    layer->rectifyBlocks();
    layer->reliveGame(false);
    EXPECT_FALSE(layer->getIsGameOver());
    EXPECT_TRUE(layer->getInGrace());
    BlockRow* next = layer->getNextBlockForPlay(false);
    EXPECT_GE(next->getPositionY(), 0.0f);
    EXPECT_LE(next->getPositionY(), 3.0f * 320.0f);
    BlockNode* tile = tileOf(next);
    ASSERT_NE(tile->getStartLabel(), nullptr);
    m_harness->tap(centreOf(tile));
    EXPECT_TRUE(layer->getIsStarted());
    // Within the grace a wrong tap is ignored and a row reaching the miss line plays itself.
    BlockRow* following = layer->getNextBlockForPlay(false);
    const int col = (tileOf(following)->getColIndex() + 2) % 4;
    m_harness->tap(tf::Vec2(180.0f * (static_cast<float>(col) + 0.5f), following->getPositionY() + 160.0f));
    EXPECT_FALSE(layer->getIsGameOver());
    const int before = layer->getCurPlayedBlockCount();
    m_harness->step(60);
    // Still the miss that ended the first run: neither the wrong tap nor the row that played
    // itself has added one.
    EXPECT_EQ(m_errors, 1);
    EXPECT_GT(layer->getCurPlayedBlockCount(), before);
    // Three seconds after the first touch the grace is over: the next row is missed.
    m_harness->step(150);
    // 60 + 150 = 210 frames since the touch. The grace ends after 180, which leaves half a second
    // for a row to reach the miss line unplayed.
    EXPECT_FALSE(layer->getInGrace());
    EXPECT_EQ(m_errors, 2);
}

TEST_F(Scenario, FirstSongHidesEverySecondRowAmongTheFirstTwelveAndPlaysThem) {
    useSong(kTwelve + std::string(",") + kTwelve);
    BlocksLayer* layer = start(kFirstSong);
    AutoPlayer player = autoplayer();
    std::vector<int> hidden;
    ASSERT_TRUE(player.runUntil(
        [&] {
            // Collected in every frame, because rows leave the field during the run and one look
            // at the end would miss them. The search keeps a row that stays hidden for many frames
            // from being added again.
            for (BlockRow* row : layer->getBlockRows()) {
                if (!row->isVisible() &&
                    std::find(hidden.begin(), hidden.end(), row->getBlockRowIndex()) == hidden.end())
                    hidden.push_back(row->getBlockRowIndex());
            }
            // Going on to 16 gives rows past the twelfth the chance to show up as hidden, which
            // would fail the comparison below.
            return layer->getCurPlayedBlockCount() >= 16;
        },
        60 * 20));
    std::sort(hidden.begin(), hidden.end());
    // The start row has index 0 and the song's rows count from 1, so these are the even rows up to
    // 12.
    EXPECT_EQ(hidden, (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(m_errors, 0);
    // Notes of the hidden rows are included: the sequence has no holes where they stood.
    EXPECT_TRUE(mainNotesSoundInOrder(16));
}

TEST_F(Scenario, TutorialTileFinishesWhenTouchedAndStartsAgainWhenMissed) {
    useSong(kTwelve);
    BlocksLayer* layer = start(kSong);
    int finished = 0;
    layer->setUserGuideFinishCallback([&](BlocksLayer*) { ++finished; });
    layer->startUserGuideMode(BLOCK_TYPE_GUIDE_SHORT);
    EXPECT_EQ(layer->getGameMode(), GAME_MODE_USER_GUIDE);
    ASSERT_EQ(layer->getBlockRows().size(), 1u);
    BlockRow* row = layer->getBlockRows()[0];
    EXPECT_EQ(row->getBlockType(), BLOCK_TYPE_GUIDE_SHORT);
    EXPECT_FLOAT_EQ(row->getPositionY(), 1280.0f);
    ASSERT_NE(row->getBlock(1), nullptr);
    EXPECT_TRUE(row->getBlock(1)->getHasGuideGuesture());
    EXPECT_FLOAT_EQ(speed(), 320.0f * 0.8f);
    // The tutorial runs at once, without a start tile to tap.
    EXPECT_TRUE(layer->getIsStarted());
    // 2.5 s at 256 points a second bring the row from 1280 down to about 640, the middle of the
    // screen.
    m_harness->step(150);
    m_harness->tap(centreOf(row->getBlock(1)));
    EXPECT_EQ(finished, 1);

    // Starting the other tutorial on the same field replaces the row, so the long one is again the
    // first in the list.
    layer->startUserGuideMode(BLOCK_TYPE_GUIDE_LONG);
    BlockRow* longRow = layer->getBlockRows()[0];
    ASSERT_NE(longRow->getBlock(2), nullptr);
    AutoPlayer idle = autoplayer();
    idle.playing = false;
    ASSERT_TRUE(idle.runUntil([&] { return m_errors > 0; }, 60 * 12));
    // Just over a second after the miss, when an ordinary run would report its game over, the
    // tutorial starts again instead.
    m_harness->step(61);
    EXPECT_EQ(m_gameOvers, 0);
    // The missed row is gone and the new one has taken its place. The check on its height leaves
    // 20 points of slack because the new row is already moving.
    ASSERT_EQ(layer->getBlockRows().size(), 1u);
    // A fresh tutorial row, back at the top edge.
    EXPECT_GT(layer->getBlockRows()[0]->getPositionY(), 1280.0f - 20.0f);
    EXPECT_EQ(layer->getBlockRows()[0]->getBlockType(), BLOCK_TYPE_GUIDE_LONG);
    EXPECT_FALSE(layer->getBlockRows()[0]->getIsPlayed());
    EXPECT_TRUE(layer->getIsStarted());
}

TEST_F(Scenario, ARowsErrorCallEndsTheRunASecondLaterAndCleanedCallbacksStaySilent) {
    for (bool cleaned : {false, true}) {
        SCOPED_TRACE(cleaned);
        m_gameOvers = 0;
        useSong(kTwelve);
        start(kSong);
        tapStart();
        m_harness->step(30);
        ASSERT_TRUE(m_layer->getIsStarted());
        // Cleaned while the run is still going: the field must still enter its game over state,
        // just without reporting it.
        if (cleaned) m_layer->cleanAllCallbacks();
        BlockRow* row = m_layer->getBlockRows().front();
        // Calls the row's own error callback directly, as a wrong touch would, so no tap position
        // is involved.
        row->getTouchErrorCall()(row);
        EXPECT_TRUE(m_layer->getIsGameOver());
        EXPECT_FALSE(m_layer->getIsStarted());
        const float y = row->getPositionY();
        m_harness->step(57);  // the board stands still and the end waits a second
        EXPECT_FLOAT_EQ(row->getPositionY(), y);
        EXPECT_EQ(m_gameOvers, 0);
        // 57 + 6 = 63 frames, just past the second that the end waits.
        m_harness->step(6);
        EXPECT_EQ(m_gameOvers, cleaned ? 0 : 1);
    }
}

TEST_F(Scenario, BattleRowsComeFromTheTopFasterEveryFrameAndSkipEndsAtOnce) {
    useSong(kTwelve);
    BlocksLayer* layer = start(kSong, GAME_MODE_BATTLE);
    ASSERT_FALSE(layer->getBlockRows().empty());
    BlockRow* first = layer->getBlockRows()[0];
    EXPECT_EQ(first->getBlockType(), BLOCK_TYPE_NOTE);
    // There is no start row in a battle, yet song rows still count from 1.
    EXPECT_EQ(first->getBlockRowIndex(), 1);
    EXPECT_FLOAT_EQ(first->getPositionY(), 1280.0f);
    EXPECT_TRUE(tileOf(first)->hasListener());
    EXPECT_FLOAT_EQ(speed(), 320.0f * 3.333f);
    // With no start tile to tap, the board waits for startGame().
    EXPECT_FALSE(layer->getIsStarted());
    layer->startGame();
    // One frame goes by first, so that both speed readings come from a board already running. The
    // gain is then 0.00066 * 320, about 0.21 points a second.
    m_harness->step();
    const float before = speed();
    m_harness->step();
    EXPECT_NEAR(speed() - before, 320.0f * 0.00066f, 1e-3f);
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayTimes() >= 2; }, 60 * 30));
    EXPECT_EQ(m_errors, 0);
    // No step follows: unlike a miss, the skip reports the game over within the call, without the
    // second of waiting.
    layer->skipToOver();
    EXPECT_EQ(m_gameOvers, 1);
    EXPECT_TRUE(layer->getIsGameOver());
}

TEST_F(Scenario, LongTileLetGoEarlyOrMovedOffScoresOneAndReportsItsEndOnce) {
    for (bool moveOff : {false, true}) {
        useSong(kLong, kLongSecond);
        BlocksLayer* layer = start(kSong);
        int ends = 0;
        layer->setLongTileTouchEndCallback([&](BlocksLayer*) { ++ends; });
        m_scores.clear();
        AutoPlayer player = autoplayer();
        ASSERT_TRUE(player.runUntil([&] { return player.held() != nullptr; }, 60 * 10));
        tf::RefPtr<BlockNode> tile(player.held());
        // Three frames at 1280 points a second are 64 points, far less than one cell, so the hold
        // has earned nothing beyond the press.
        m_harness->step(3);
        if (moveOff) {
            m_harness->touchMoved(tf::Vec2(700.0f, 1200.0f), 1);
            EXPECT_EQ(ends, 1);
            // Without its listener the tile can't see the finger lift afterwards, so the end isn't
            // reported again.
            EXPECT_FALSE(tile->hasListener());
        }
        // In the first pass this is what ends the hold; in the second it ended with the move, and
        // this must change nothing.
        m_harness->touchEnded(tf::Vec2(700.0f, 1200.0f), 1);
        m_harness->step(30);
        EXPECT_EQ(ends, 1) << moveOff;
        EXPECT_TRUE(tile->getTouchEndReported()) << moveOff;
        EXPECT_FALSE(tile->getHoldCompleted()) << moveOff;
        EXPECT_EQ(tile->getScore(), 1) << moveOff;
        ASSERT_FALSE(m_scores.empty());
        // One point for the short tile before it and one for the press of the long one.
        EXPECT_EQ(m_scores.back(), 2) << moveOff;
        // Let go early is no miss: the row is played and scrolls on.
        EXPECT_TRUE(tile->getIsPlayed()) << moveOff;
        EXPECT_EQ(m_errors, 0) << moveOff;
    }
}

TEST_F(Scenario, AHoldStopsWithTheBoardOnPauseAndEndsAsARelease) {
    useSong(kLong, kLongSecond);
    BlocksLayer* layer = start(kSong);
    int ends = 0;
    layer->setLongTileTouchEndCallback([&](BlocksLayer*) { ++ends; });
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return player.held() != nullptr; }, 60 * 10));
    tf::RefPtr<BlockNode> tile(player.held());
    m_harness->step(3);
    // Read during the hold: the tile's point isn't in the total yet and is added when the pause
    // ends the hold.
    const int before = layer->getTotalScore();
    layer->pauseGame();
    ASSERT_TRUE(layer->getIsPaused());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(tile->getTouchEndReported());
    EXPECT_EQ(layer->getTotalScore(), before + 1);
    const float travel = tile->getHoldTravel();
    // Two seconds, while a tile of three cells passes in 0.75 s at this speed. A hold that ran on
    // during the pause would be complete by now.
    m_harness->step(120);
    EXPECT_FLOAT_EQ(tile->getHoldTravel(), travel);
    EXPECT_FALSE(tile->getHoldCompleted());
    EXPECT_EQ(tile->getScore(), 1);
    EXPECT_EQ(layer->getTotalScore(), before + 1);
    // The finger that held it lifts later: nothing more is reported.
    m_harness->touchEnded(tf::Vec2(700.0f, 1200.0f), 1);
    EXPECT_EQ(ends, 1);
}

// The first tile is played and the second missed, so the run is revived on the second and the long
// tile is the one right above it.
TEST_F(Scenario, ALongTilePressedInTheReliveGraceReportsItsEndWhenItLeavesTheBoard) {
    useSong("c2[K],d2[K],c1[JK],d1[K],e1[K],f1[K]", "");
    BlocksLayer* layer = start(kSong);
    int ends = 0;
    layer->setLongTileTouchEndCallback([&](BlocksLayer*) { ++ends; });
    AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayedBlockCount() >= 1; }, 60 * 10));
    player.playing = false;
    ASSERT_TRUE(player.runUntil([&] { return m_gameOvers > 0; }, 60 * 10));
    layer->rectifyBlocks();
    layer->reliveGame(false);
    BlockRow* labelled = layer->getNextBlockForPlay(false);
    m_harness->tap(centreOf(tileOf(labelled)));
    ASSERT_TRUE(layer->getIsStarted());
    // Row and tile are read after the field has dropped them, so the test keeps its own
    // references.
    tf::RefPtr<BlockRow> longRow(songRowAfter(labelled));
    ASSERT_TRUE(longRow);
    tf::RefPtr<BlockNode> tile(tileOf(longRow.get()));
    ASSERT_TRUE(tile->getIsLongTile());

    int before = layer->getTotalScore();
    for (int i = 0; i < 60 * 3 && longRow->getParent(); ++i) {
        // Taken before each step, so that after the loop it holds the total from just before the
        // frame that removed the row.
        before = layer->getTotalScore();
        m_harness->step();
    }
    ASSERT_EQ(longRow->getParent(), nullptr);
    // Still within the grace, so the untouched tile was played by the field and not counted as a
    // miss.
    EXPECT_TRUE(layer->getInGrace());
    EXPECT_TRUE(tile->getIsPlayed());
    EXPECT_FALSE(tile->getHoldCompleted());
    EXPECT_TRUE(tile->getTouchEndReported());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tile->getScore(), 1);
    // The single point for the press comes in the frame in which the row leaves, together with the
    // report of its end.
    EXPECT_EQ(layer->getTotalScore(), before + 1);
}

TEST_F(Scenario, ShortTileAccompanimentFollowsInFixedSteps) {
    // One cell a second (30 beats a minute): accompaniment notes of half a cell come half a second apart.
    useSong("c1[K],d1[K],e1[K]", "e1[L],g1[L],c[K],c[K]", 32, "30");
    BlocksLayer* layer = start(kSong);
    EXPECT_FLOAT_EQ(speed(), 320.0f);
    tapStart();
    ASSERT_TRUE(stepUntilNextRowBelow(700.0f));
    m_notes->notes.clear();
    m_notes->frames.clear();
    m_harness->tap(centreOf(tileOf(layer->getNextBlockForPlay(false))));
    const unsigned long long tapFrame = m_harness->frames();
    // 40 frames are two thirds of a second: enough for g1, half a second after the tap. 0.5 /
    // 0.016 is 31.25, so the 32nd step is the first to reach it.
    m_harness->step(40);
    ASSERT_GE(m_notes->notes.size(), 3u);
    EXPECT_EQ(m_notes->notes[0], "music/c1.mp3");
    EXPECT_EQ(m_notes->notes[1], "music/e1.mp3");
    EXPECT_EQ(m_notes->notes[2], "music/g1.mp3");
    // The first accompaniment note doesn't wait: it sounds in the same frame as the tile's own
    // note.
    EXPECT_EQ(m_notes->frames[1], tapFrame);
    // 0.5 s in steps of 0.016 s: the 32nd frame after the tap.
    EXPECT_NEAR(static_cast<double>(m_notes->frames[2] - tapFrame), 32.0, 1.0);
}

// Filling has to give up when the song yields no tile, both in start() and in the steps after it;
// otherwise neither would return.
TEST_F(Scenario, BattleWithASongThatGivesNoTileStopsFilling) {
    useSong("");
    BlocksLayer* layer = start(kSong, GAME_MODE_BATTLE);
    EXPECT_TRUE(layer->getBlockRows().empty());
    layer->startGame();
    m_harness->step(10);
    EXPECT_EQ(m_errors, 0);
}

TEST_F(Scenario, BestSpeedIsTheTileRateOfTheBestTenSecondWindow) {
    useSong(kTwelve);
    // Twelve tiles last about three seconds, so the song has to loop endlessly to fill a window of
    // ten.
    SongRecordManager::getInstance()->saveIsPlayed(kSong, true);
    BlocksLayer* layer = start(kSong);
    AutoPlayer player = autoplayer();
    // The window opens when the player taps the start tile, so frames are counted from there.
    ASSERT_TRUE(player.runUntil([&] { return layer->getIsStarted(); }, 60));
    const unsigned long long started = m_harness->frames();
    ASSERT_TRUE(player.runUntil([&] { return m_harness->frames() - started >= 590; }, 700));
    // At 590 frames the first window of 600 isn't full, and no rate is given for a part of one.
    EXPECT_FLOAT_EQ(layer->getCurPlayedBestSpeed(), 0.0f);
    const int tiles = layer->getCurPlayedBlockCount();
    ASSERT_TRUE(player.runUntil([&] { return layer->getCurPlayedBestSpeed() > 0.0f; }, 30));
    // The tiles were counted up to ten frames early; 0.25 a second allows for two more in the
    // window.
    EXPECT_NEAR(layer->getCurPlayedBestSpeed(), static_cast<float>(tiles) / 10.0f, 0.25f);
    EXPECT_EQ(m_errors, 0);
}

// A key acts on the next row: in the tile's column it plays the tile, in an empty column it is a
// wrong tap and ends the run.
TEST_F(Scenario, KeysPressTheNextRowsTileOrTapItsEmptyCell) {
    for (bool onTile : {true, false}) {
        useSong(kTwelve);
        m_errors = 0;
        BlocksLayer* layer = start(kSong);
        tapStart();
        ASSERT_TRUE(stepUntilNextRowBelow(700.0f));
        BlockRow* next = layer->getNextBlockForPlay(false);
        const int col = tileOf(next)->getColIndex();
        // Two columns on from the row's single tile is an empty cell: for column 1 that is column
        // 3.
        layer->pressKeyOnCol(onTile ? col : (col + 2) % 4);
        EXPECT_EQ(next->getIsPlayed(), onTile);
        EXPECT_EQ(m_errors, onTile ? 0 : 1);
        // Releases the tile's column in both passes, so after the wrong key it is a column that
        // was never pressed.
        layer->releaseKeyOnCol(col);
        m_harness->step(5);
        EXPECT_EQ(layer->getIsGameOver(), !onTile);
    }
}

}  // namespace
