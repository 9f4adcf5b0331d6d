// The computer opponent's timed score against a scripted board: the first step three row-times after the
// start and worth 0, each later step worth the next row's value and waiting that row's time, long rows
// mostly scored as their length plus one, random one- or two-row steps when the board has no row, and the
// stop at the destination score.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/AIScoreModel.h"
#include "engine/platform/Random.h"

namespace tftest {
namespace {

constexpr float kUnit = 320.0f;
constexpr float kSpeed = 960.0f;  // three rows a second: one row-time is 1/3 s

AINextRow row(float rows, float tiles) { return AINextRow{true, kUnit * rows, tiles}; }
const AINextRow kNone{};

// rand() draws: above a tenth of 2^31 a long row scores its length plus one.
constexpr int kAbove = 1000000000;
constexpr int kBelow = 100;
constexpr int kJustBelow = 214748364;  // 0.09999999...
constexpr int kJustAbove = 214748365;  // 0.10000000...

struct Step {
    int score;      // after the step
    int increment;  // added at the next step
    int stepRows;   // the rows the next wait lasts
};

struct Case {
    std::string name;
    int dest;
    std::vector<AINextRow> rows;  // what the board shows at each step, in order
    std::vector<int> rands;
    std::vector<int> ints;
    std::vector<Step> steps;
    bool finished;  // after the last step
};

TEST(AIScoreModel, EachStepScoresThePendingIncrementAndReadsTheNextRow) {
    const Case cases[] = {
        {"short rows score their tile counts one row-time apart",
         100,
         {row(1, 1), row(1, 1), row(1, 2), row(1, 1)},
         {},
         {},
         {{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {4, 1, 1}},
         false},
        {"a long row mostly scores its length plus one and waits its length",
         100,
         {row(3, 1), row(2, 1), row(1, 1)},
         {kAbove, kAbove},
         {},
         {{0, 4, 3}, {4, 3, 2}, {7, 1, 1}},
         false},
        {"a long row whose draw falls at or below a tenth scores its tile count",
         100,
         {row(3, 1), row(4, 1), row(2, 1)},
         {kBelow, kJustBelow, kJustAbove},
         {},
         {{0, 1, 3}, {1, 1, 4}, {2, 3, 2}},
         false},
        {"a short row takes no draw, so the next long row gets the queued one",
         100,
         {row(1, 1), row(1, 2), row(3, 1)},
         {kBelow},
         {},
         {{0, 1, 1}, {1, 2, 1}, {3, 1, 3}},
         false},
        {"no row: one or two rows at random, the last increment again",
         100,
         {row(1, 2), kNone, kNone, kNone},
         {},
         {0, 1, 7},
         {{0, 2, 1}, {2, 2, 1}, {4, 2, 2}, {6, 2, 2}},
         false},
        {"no row at the very start keeps an increment of 0",
         100,
         {kNone, kNone},
         {},
         {1, 0},
         {{0, 0, 2}, {0, 0, 1}},
         false},
        {"the opponent stops once its score reaches the destination",
         5,
         {row(1, 2), row(1, 2), row(1, 2), row(1, 2)},
         {},
         {},
         {{0, 2, 1}, {2, 2, 1}, {4, 2, 1}, {6, 2, 1}},
         true},
        {"reaching the destination exactly stops it too",
         4,
         {row(1, 2), row(1, 2), row(1, 2)},
         {},
         {},
         {{0, 2, 1}, {2, 2, 1}, {4, 2, 1}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tf::ScriptedRandom random(3);
        for (int v : c.rands) random.queueRands({v});
        for (int v : c.ints) random.queueInts({v});
        AIScoreModel model(c.dest);
        model.start(kUnit, kSpeed);
        size_t next = 0;
        auto source = [&] { return next < c.rows.size() ? c.rows[next++] : kNone; };
        size_t checked = 0;
        for (int frame = 0; frame < 200 && checked < c.steps.size() && model.isRunning(); ++frame) {
            if (!model.update(0.125f, kUnit, kSpeed, source, random)) continue;
            const Step& want = c.steps[checked++];
            EXPECT_EQ(model.getScore(), want.score) << "step " << checked;
            EXPECT_EQ(model.getIncrement(), want.increment) << "step " << checked;
            EXPECT_EQ(model.getStepRows(), want.stepRows) << "step " << checked;
            EXPECT_FLOAT_EQ(model.getTimer(), kUnit * static_cast<float>(want.stepRows) / kSpeed)
                << "step " << checked;
        }
        EXPECT_EQ(checked, c.steps.size());
        EXPECT_EQ(model.isFinished(), c.finished);
        EXPECT_EQ(model.isRunning(), !c.finished);
        if (c.finished) {
            const int score = model.getScore();
            for (int frame = 0; frame < 40; ++frame)
                EXPECT_FALSE(model.update(0.125f, kUnit, kSpeed, source, random));
            EXPECT_EQ(model.getScore(), score) << "no step after the destination";
        }
    }
}

TEST(AIScoreModel, StepsComeWhenTheBoardHasScrolledByTheirRows) {
    // Three row-times are 1 s: with frames of 1/8 s eight frames wait and the ninth steps. A wait runs
    // until the timer is at or below 0 as a frame comes, so a one-row wait (1/3 s) takes three frames of
    // 1/8 s or two of 1/4 s, and a two-row wait six frames of 1/8 s.
    const struct {
        float dt;
        std::vector<AINextRow> rows;
        std::vector<int> stepFrames;
    } cases[] = {
        {0.125f, {row(1, 1), row(1, 1), row(2, 1), row(1, 1)}, {9, 13, 17, 24}},
        {0.25f, {row(1, 1), row(1, 1)}, {5, 8, 11}},
        {0.5f, {row(3, 1), row(1, 1)}, {3, 6, 8}},
    };
    for (const auto& c : cases) {
        tf::ScriptedRandom random(5);
        random.queueRands({kAbove});
        AIScoreModel model(1000);
        EXPECT_FALSE(model.update(
            c.dt, kUnit, kSpeed, [] { return kNone; }, random))
            << "not started yet";
        model.start(kUnit, kSpeed);
        EXPECT_FLOAT_EQ(model.getTimer(), 1.0f);
        size_t next = 0;
        auto source = [&] { return next < c.rows.size() ? c.rows[next++] : kNone; };
        std::vector<int> frames;
        for (int frame = 1; frame <= 200 && frames.size() < c.stepFrames.size(); ++frame)
            if (model.update(c.dt, kUnit, kSpeed, source, random)) frames.push_back(frame);
        EXPECT_EQ(frames, c.stepFrames) << "frames of " << c.dt << " s";
    }
}

TEST(AIScoreModel, ABoardThatDoesNotMoveOrAnOddRowNeverStallsOrOverflows) {
    const struct {
        std::string name;
        float unit;
        float speed;
        AINextRow next;
        int stepRows;
        int increment;
        float timer;
    } cases[] = {
        {"a board at rest steps at once", kUnit, 0.0f, row(1, 1), 1, 1, 0.0f},
        {"a negative speed steps at once", kUnit, -5.0f, row(1, 1), 1, 1, 0.0f},
        {"no tile-row height reads the row as one row", 0.0f, kSpeed, row(1, 2), 1, 2, 0.0f},
        {"a row a hair short of three rows is three rows",
         kUnit,
         kSpeed,
         {true, kUnit * 2.99999f, 1.0f},
         3,
         4,
         1.0f},
        {"a row of no number counts as none",
         kUnit,
         kSpeed,
         {true, std::nanf(""), std::nanf("")},
         0,
         0,
         0.0f},
        {"a huge row is held at the largest count",
         kUnit,
         kSpeed,
         {true, 1e30f, 1e30f},
         1000,
         1001,
         kUnit * 1000.0f / kSpeed},
        {"a negative tile count is none", kUnit, kSpeed, {true, kUnit, -3.0f}, 1, 0, kUnit / kSpeed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tf::ScriptedRandom random(9);
        random.queueRands({kAbove});
        AIScoreModel model(1000);
        model.start(c.unit, c.speed);
        bool stepped = false;
        for (int frame = 0; frame < 200 && !stepped; ++frame)
            stepped = model.update(
                1.0f / 60.0f, c.unit, c.speed, [&] { return c.next; }, random);
        ASSERT_TRUE(stepped);
        EXPECT_EQ(model.getStepRows(), c.stepRows);
        EXPECT_EQ(model.getIncrement(), c.increment);
        EXPECT_FLOAT_EQ(model.getTimer(), c.timer);
    }
}

}  // namespace
}  // namespace tftest
