// The battle result's decisions as tables: the result rule, the computer opponent's scoring while the
// result waits, and the video reward card drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "battle/BattleResultRules.h"

namespace tftest {
namespace {

using BattleResultRules::Opening;

TEST(BattleResultRule, DecidesAtOnceOrWaitsForTheOpponent) {
    const struct {
        const char* name;
        bool finished;
        int mine, theirs;
        Opening next;
        bool win, finishedAfter;
    } cases[] = {
        {"both 0 is a loss", true, 0, 0, Opening::LoseLater, false, true},
        {"equal above 0 is a win", true, 37, 37, Opening::WinLater, true, true},
        {"ahead wins", true, 40, 39, Opening::WinLater, true, true},
        {"behind loses", true, 12, 13, Opening::LoseLater, false, true},
        {"ahead of a zero opponent", true, 1, 0, Opening::WinLater, true, true},
        {"still playing and ahead of me: lost at once", false, 20, 21, Opening::LoseLater, false, true},
        {"still playing and behind: wait", false, 21, 20, Opening::Wait, false, false},
        {"still playing and level: wait", false, 20, 20, Opening::Wait, false, false},
        {"still playing, both 0: wait", false, 0, 0, Opening::Wait, false, false},
    };
    for (const auto& c : cases) {
        const BattleResultRules::OpeningResult r =
            BattleResultRules::openingResult(c.finished, c.mine, c.theirs);
        EXPECT_EQ(r.next, c.next) << c.name;
        EXPECT_EQ(r.win, c.win) << c.name;
        EXPECT_EQ(r.opponentFinished, c.finishedAfter) << c.name;
    }
}

// Runs the computer's frames at 1/60 s with scripted draws until it stops (or 100,000 frames pass).
struct AIRun {
    std::vector<int> scores;   // the opponent's score after each step
    std::vector<float> waits;  // the timer set by each step
    bool stopped = false;
    bool win = false;
    int frames = 0;
};
AIRun runAI(int mine, int start, int dest, float rowHeight, float speed,
            std::vector<BattleResultRules::AIDraws> draws) {
    BattleResultRules::AIState state;
    state.opponentScore = start;
    AIRun run;
    size_t next = 0;
    while (!run.stopped && run.frames < 100000) {
        ++run.frames;
        bool drew = false;
        const BattleResultRules::AIFrame f =
            BattleResultRules::aiResultFrame(state, 1.0f / 60.0f, mine, dest, rowHeight, speed, [&] {
                drew = true;
                return next < draws.size() ? draws[next++] : BattleResultRules::AIDraws{0.0, 0};
            });
        EXPECT_EQ(drew, f.scored) << "draws are taken exactly on a step";
        if (f.scored) {
            run.scores.push_back(state.opponentScore);
            run.waits.push_back(state.timer);
        }
        run.stopped = f.stopped;
        run.win = f.win;
    }
    return run;
}

TEST(BattleResultAI, StepsUntilItsTargetOrUntilItLeadsByMoreThanTwo) {
    // unit > 0.3 scores the last step's rows + 1, else 1; twister % 2 + 1 rows to wait.
    const BattleResultRules::AIDraws big1{0.9, 0}, big2{0.9, 1}, small1{0.1, 0}, edge{0.3, 1};
    const struct {
        const char* name;
        int mine, start, dest;
        std::vector<BattleResultRules::AIDraws> draws;
        std::vector<int> scores;
        bool win;
    } cases[] = {
        // the first step has no rows behind it yet, so it scores 1 whatever the draw
        {"reaches its target still behind: the player wins", 30, 20, 24, {big2, big2, big1}, {21, 24}, true},
        {"a draw of exactly 0.3 scores 1", 30, 20, 23, {edge, edge, small1}, {21, 22, 23}, true},
        {"overshoots its target past the player: a loss",
         24,
         20,
         24,
         {big1, big1, big1},
         {21, 23, 25},
         false},
        {"ends level at the target: a win", 23, 21, 23, {small1, small1}, {22, 23}, true},
        {"passes the player by more than 2: the player loses",
         10,
         9,
         100,
         {big2, big2, big2},
         {10, 13},
         false},
        {"exactly 2 ahead goes on",
         10,
         9,
         100,
         {small1, small1, small1, big2, big2},
         {10, 11, 12, 14},
         false},
        {"a target already reached stops at the first step", 5, 0, 0, {small1}, {1}, true},
        {"both at 0 with a target of 1: a loss", 0, 0, 1, {small1}, {1}, false},
    };
    for (const auto& c : cases) {
        const AIRun run = runAI(c.mine, c.start, c.dest, 100.0f, 600.0f, c.draws);
        EXPECT_TRUE(run.stopped) << c.name;
        EXPECT_EQ(run.scores, c.scores) << c.name;
        EXPECT_EQ(run.win, c.win) << c.name;
    }
}

TEST(BattleResultAI, WaitsOneOrTwoRowsAtTheBoardsSpeedBetweenSteps) {
    const BattleResultRules::AIDraws one{0.5, 4}, two{0.5, 7};
    const AIRun run = runAI(100, 0, 6, 120.0f, 600.0f, {one, two, one});
    ASSERT_EQ(run.waits.size(), 3u);
    EXPECT_FLOAT_EQ(run.waits[0], 0.2f);
    EXPECT_FLOAT_EQ(run.waits[1], 0.4f);
    EXPECT_FLOAT_EQ(run.waits[2], 0.2f);
    EXPECT_EQ(run.scores, (std::vector<int>{1, 3, 6}));
    // the first step comes on the first frame; then each wait of 0.2 s and 0.4 s runs down in 1/60 s frames
    EXPECT_NEAR(run.frames, 1 + 12 + 1 + 24 + 1, 2) << "frames to the third step";

    for (float speed : {0.0f, -300.0f}) {
        const AIRun stalled = runAI(100, 0, 20, 120.0f, speed, {one, two, one, two, one, two});
        EXPECT_GE(stalled.scores.size(), 5u);
        EXPECT_EQ(stalled.frames, static_cast<int>(stalled.scores.size()))
            << "a board speed of " << speed << " steps on every frame";
        for (float wait : stalled.waits) EXPECT_EQ(wait, 0.0f);
    }
}

TEST(BattleResultVideoCard, GoldSevenTimesInTenDiamondsTwiceAGiftOnce) {
    const GAME_OVER_VIDEO_REWARD_TYPE g = GAME_OVER_VIDEO_REWARD_GOLD, d = GAME_OVER_VIDEO_REWARD_DIAMOND,
                                      gift = GAME_OVER_VIDEO_REWARD_GIFT;
    const GAME_OVER_VIDEO_REWARD_TYPE table[10] = {g, g, d, g, g, d, g, g, gift, g};
    for (std::uint32_t draw : {0u, 1u, 2u, 5u, 8u, 9u, 18u, 2147483647u, 4294967295u})
        EXPECT_EQ(BattleResultRules::videoCardType(draw), table[draw % 10]) << draw;

    std::mt19937 twister(2026);
    std::uniform_int_distribution<std::uint32_t> draw(0, 2147483647u);
    std::map<GAME_OVER_VIDEO_REWARD_TYPE, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++counts[BattleResultRules::videoCardType(draw(twister))];
    EXPECT_EQ(counts.size(), 3u) << "only gold, diamonds and the gift";
    EXPECT_NEAR(counts[g] / double(draws), 0.7, 0.02);
    EXPECT_NEAR(counts[d] / double(draws), 0.2, 0.02);
    EXPECT_NEAR(counts[gift] / double(draws), 0.1, 0.015);
}

}  // namespace
}  // namespace tftest
