// The reward dialogs' decisions as tables: the lottery's ticks, moves, start and landing blocks, the
// sign-in card's cells and box numbering, the sign-in medals and the gift video's analytics values.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Random.h"
#include "home/RewardRules.h"

namespace {

// Ticks of a run until it stops, counting the first tick (at 0.5 s) as tick 1.
int ticksToStop(int start, int moves, std::vector<int>* moveTicks = nullptr) {
    LotteryRun run(start, moves);
    for (int tick = 1; tick < 100000; ++tick) {
        const LotteryRun::Step step = run.tick();
        if (step == LotteryRun::MOVED && moveTicks) moveTicks->push_back(tick);
        if (step == LotteryRun::STOPPED) return tick;
    }
    return -1;
}

TEST(LotteryRunTest, StopTickAndLandingForEveryMoveCount) {
    struct Case {
        int moves, stopTick;
    };
    const Case cases[] = {{16, 117}, {17, 129}, {19, 156}, {23, 222}, {0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        for (int start = 0; start < kLotteryBlockCount; ++start) {
            LotteryRun run(start, c.moves);
            int tick = 0;
            while (run.tick() != LotteryRun::STOPPED) ASSERT_LT(++tick, 1000);
            EXPECT_EQ(tick + 1, c.stopTick);
            EXPECT_EQ(run.getCurrentBlock(), (start + c.moves) % 8);
            EXPECT_EQ(run.getCurrentBlock(), LotteryRun::landingBlock(start, c.moves));
            EXPECT_EQ(run.getMovesLeft(), 0);
            // Stopped once: further ticks do nothing.
            EXPECT_EQ(run.tick(), LotteryRun::WAIT);
            EXPECT_EQ(run.getCurrentBlock(), LotteryRun::landingBlock(start, c.moves));
        }
    }
}

TEST(LotteryRunTest, MovesComeOnTickSixThenSlowDown) {
    std::vector<int> ticks;
    EXPECT_EQ(ticksToStop(0, 16, &ticks), 117);
    ASSERT_EQ(ticks.size(), 16u);
    EXPECT_EQ(ticks[0], 6);
    // After the k-th move the next comes max(6, k - 5) ticks later.
    for (size_t k = 1; k < ticks.size(); ++k)
        EXPECT_EQ(ticks[k] - ticks[k - 1], std::max(6, static_cast<int>(k) - 5)) << "after move " << k;
}

// The run is driven by a 0.01 s timer first called after 0.5 s; frames of 1/60 s catch it up, so the
// stop comes on the same tick count as with exact 0.01 s steps.
TEST(LotteryRunTest, FramesOfASixtiethGiveTheSameTicksAsHundredthSteps) {
    for (int moves : {16, 19, 23}) {
        SCOPED_TRACE(moves);
        const int expected = ticksToStop(0, moves);
        for (float frame : {1.0f / 60.0f, 0.01f}) {
            tf::Scheduler scheduler;
            LotteryRun run(0, moves);
            int ticks = 0;
            bool stopped = false;
            tf::RefPtr<tf::Node> owner(tf::Node::create());
            scheduler.schedule(
                [&](float) {
                    if (stopped) return;
                    ++ticks;
                    if (run.tick() == LotteryRun::STOPPED) stopped = true;
                },
                owner.get(), 0.01f, tf::Scheduler::REPEAT_FOREVER, 0.5f, false, "lottery");
            float elapsed = 0;
            for (int f = 0; f < 100000 && !stopped; ++f) {
                scheduler.beginFrame();
                scheduler.update(frame);
                elapsed += frame;
            }
            EXPECT_TRUE(stopped);
            EXPECT_EQ(ticks, expected) << "frame " << frame;
            // The stop tick falls at 0.5 s + (ticks - 1) x 0.01 s, within the last frame.
            EXPECT_NEAR(elapsed, 0.5f + static_cast<float>(expected - 1) * 0.01f, frame + 0.002f);
        }
    }
}

TEST(LotteryRulesTest, FirstLotteryStartsOnZeroAndLandsOnTheBiggestGold) {
    tf::ScriptedRandom random;
    random.queueInts({5, 5});
    EXPECT_EQ(lotteryStartBlock(true, random), 0);
    EXPECT_EQ(lotteryMoveCount(true, random), 19);
    const int landing = LotteryRun::landingBlock(0, 19);
    EXPECT_EQ(landing, 3);
    EXPECT_EQ(lotteryBlockType(landing), LOTTERY_REWARD_GOLD);
    EXPECT_EQ(lotteryBlockAmount(landing), 200);
    // The scripted draws were left for the next caller.
    EXPECT_EQ(random.nextInt(), 5);
}

TEST(LotteryRulesTest, DrawsReduceModuloEight) {
    struct Case {
        int r, start, moves;
    };
    const Case cases[] = {{0, 0, 16}, {7, 7, 23}, {8, 0, 16}, {2147483647, 7, 23}, {13, 5, 21}};
    for (const Case& c : cases) {
        tf::ScriptedRandom random;
        random.queueInts({c.r, c.r});
        EXPECT_EQ(lotteryStartBlock(false, random), c.start) << c.r;
        EXPECT_EQ(lotteryMoveCount(false, random), c.moves) << c.r;
    }
}

TEST(LotteryRulesTest, StartAndLandingAreUniformOverTheBlocks) {
    tf::ScriptedRandom random(2024);
    std::map<int, int> starts, landings;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        const int start = lotteryStartBlock(false, random);
        const int moves = lotteryMoveCount(false, random);
        ASSERT_GE(moves, 16);
        ASSERT_LE(moves, 23);
        ++starts[start];
        ++landings[LotteryRun::landingBlock(start, moves)];
    }
    ASSERT_EQ(starts.size(), 8u);
    ASSERT_EQ(landings.size(), 8u);
    for (int b = 0; b < 8; ++b) {
        EXPECT_NEAR(starts[b], draws / 8, draws / 8 / 5) << b;
        EXPECT_NEAR(landings[b], draws / 8, draws / 8 / 5) << b;
    }
}

TEST(LotteryRulesTest, PrizeTableAndBoard) {
    const int amounts[8] = {10, 100, 5, 200, 5, 50, 5, 100};
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(lotteryBlockAmount(b), amounts[b]);
        // Icons go by parity and agree with the kinds: even blocks hold diamonds.
        EXPECT_EQ(lotteryBlockType(b), b % 2 == 0 ? LOTTERY_REWARD_DIAMOND : LOTTERY_REWARD_GOLD);
        // Every block is one step of 170 from the centre in x, y or both.
        const tf::Vec2 d = lotteryBlockPosition(b) - lotteryCentre();
        EXPECT_TRUE((d.x == 0 || std::abs(d.x) == 170) && (d.y == 0 || std::abs(d.y) == 170)) << b;
    }
    EXPECT_EQ(lotteryBlockPosition(0), tf::Vec2(130, 300));
    EXPECT_EQ(lotteryBlockPosition(3), tf::Vec2(470, 470));
    EXPECT_EQ(lotteryBlockPosition(7), tf::Vec2(130, 130));
}

// The sign-in manager's tables: days 2, 5 and 7 are box days.
const int kKinds[7] = {0, 2, 0, 1, 2, 0, 2};
const int kAmounts[7] = {50, 5, 100, 3, 8, 100, 10};

TEST(SignInRulesTest, CardCellsForTodaysIndex) {
    for (int today = 0; today < 7; ++today) {
        int ticks = 0, highlighted = 0;
        for (int day = 0; day < 7; ++day) {
            const SignInCell cell = signInCell(day, today, kKinds, kAmounts);
            ticks += cell.checked ? 1 : 0;
            highlighted += cell.today ? 1 : 0;
            EXPECT_FALSE(cell.checked && cell.today);
        }
        EXPECT_EQ(ticks, today);
        EXPECT_EQ(highlighted, 1);
    }
    EXPECT_TRUE(signInCell(6, 6, kKinds, kAmounts).today);
    EXPECT_TRUE(signInCell(5, 6, kKinds, kAmounts).checked);
    EXPECT_FALSE(signInCell(1, 0, kKinds, kAmounts).checked);
}

TEST(SignInRulesTest, CellPicturesAmountsAndBoxNumbers) {
    struct Case {
        int day;
        const char* icon;
        const char* amountText;
        int boxNumber;
    };
    const Case cases[] = {
        {0, "signin/c/gold.png", "+50", 0},  {1, "signin/box_1.png", "", 1},
        {2, "signin/c/gold.png", "+100", 0}, {3, "signin/c/diamond.png", "+3", 0},
        {4, "signin/box_2.png", "", 2},      {5, "signin/c/gold.png", "+100", 0},
        {6, "signin/box_3.png", "", 3},
    };
    for (const Case& c : cases) {
        const SignInCell cell = signInCell(c.day, 0, kKinds, kAmounts);
        EXPECT_EQ(cell.icon, c.icon) << c.day;
        EXPECT_EQ(cell.amountText, c.amountText) << c.day;
        EXPECT_EQ(cell.amount, kAmounts[c.day]);
        EXPECT_EQ(signInBoxNumber(c.day, kKinds), c.boxNumber) << c.day;
    }
    EXPECT_EQ(signInBoxNumber(-1, kKinds), 0);
    EXPECT_EQ(signInBoxNumber(7, kKinds), 0);
    EXPECT_TRUE(signInCell(9, 0, kKinds, kAmounts).icon.empty());
}

TEST(SignInRulesTest, BoxTypesOfTheBoxDays) {
    // Index 1 opens the wooden box, 4 the silver one, 6 the red one.
    const std::pair<int, int> cases[] = {{1, 0}, {4, 1}, {6, 2}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(signInBoxType(c.first), c.second) << c.first;
}

TEST(SignInRulesTest, MedalsCountEveryDayEverSignedIn) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1},  {4, 1},  {5, 2},
                                         {6, 2}, {7, 2}, {9, 2}, {10, 3}, {11, 3}, {70, 3}};
    for (const auto& c : cases) EXPECT_EQ(signInMedalFor(c.first), c.second) << c.first << " days";
}

TEST(GiftRulesTest, VideoAnalyticsValues) {
    struct Case {
        int diamonds, gold;
        const char* values;
    };
    const Case cases[] = {
        {10, 0, "unlockshop;diamond_10"},
        {10, 240, "unlockshop;diamond_10"},
        {0, 240, "unlockshop;coin_240"},
        {0, 0, ""},
        {-2, 0, ""},
        {0, 1, "unlockshop;coin_1"},
    };
    for (const Case& c : cases) EXPECT_EQ(giftVideoValues(c.diamonds, c.gold), c.values);
}

TEST(RewardTextsTest, FirstNumberFilledWithoutFormatting) {
    struct Case {
        const char* text;
        int value;
        const char* out;
    };
    const Case cases[] = {{"Day %d", 3, "Day 3"},        {"%d days", 10, "10 days"},
                          {"no number", 4, "no number"}, {"%d and %d", 1, "1 and %d"},
                          {"%s %d", 2, "%s 2"},          {"", 5, ""}};
    for (const Case& c : cases) EXPECT_EQ(fillFirstNumber(c.text, c.value), c.out) << c.text;
}

}  // namespace
