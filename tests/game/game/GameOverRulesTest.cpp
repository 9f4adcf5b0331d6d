// The result screen's decisions as tables: the count-up, the marks, the reward pills, the song list, the
// next song, the rating prompt and the song card's discount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameOverRules.h"
#include "game/GameOverSongItem.h"

namespace {

using namespace GameOverRules;

struct CountUpCase {
    int score;
    int step;
    float interval;
    int ticks;               // ticks until the count-up stops
    std::vector<int> shown;  // what the label shows, tick by tick, while it changes
};

std::vector<int> upTo(int last, int step) {
    std::vector<int> out;
    for (int v = step; v < last; v += step) out.push_back(v);
    out.push_back(last);
    return out;
}

TEST(GameOverRules, CountUpTicksToTheScoreAndStopsAsTheScoreSays) {
    const CountUpCase cases[] = {
        {0, 1, 0.3f, 1, {}},
        {7, 1, 0.04f, 8, upTo(7, 1)},
        {40, 1, 0.01f, 41, upTo(40, 1)},
        {41, 2, 0.01f, 21, upTo(41, 2)},
        {200, 5, 0.01f, 41, upTo(200, 5)},
    };
    for (const CountUpCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        const CountUpPace pace = countUpPace(c.score);
        EXPECT_EQ(pace.step, c.step);
        EXPECT_FLOAT_EQ(pace.interval, c.interval);
        int shown = 0;
        int ticks = 0;
        std::vector<int> seen;
        for (bool finished = false; !finished && ticks < 1000;) {
            const CountUpTick tick = countUpTick(shown, c.score, pace.step);
            ++ticks;
            if (tick.changed) seen.push_back(tick.shown);
            shown = tick.shown;
            finished = tick.finished;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(shown, c.score);
    }
}

TEST(GameOverRules, CountUpPaceByScoreBand) {
    const struct {
        int score;
        int step;
        float interval;
    } cases[] = {{1, 1, 0.1f},   {4, 1, 0.1f},    {5, 1, 0.04f},   {9, 1, 0.04f},  {10, 1, 0.02f},
                 {19, 1, 0.02f}, {20, 1, 0.015f}, {39, 1, 0.015f}, {80, 2, 0.01f}, {81, 3, 0.01f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(countUpPace(c.score).step, c.step);
        EXPECT_FLOAT_EQ(countUpPace(c.score).interval, c.interval);
    }
}

TEST(GameOverRules, MarksShownPerResult) {
    const struct {
        int crownNum;
        int count;
        bool crowns;
    } cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false},
                 {4, 1, true},  {5, 2, true},  {6, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crownNum);
        const WonMarks marks = wonMarks(c.crownNum);
        EXPECT_EQ(marks.count, c.count);
        EXPECT_EQ(marks.crowns, c.crowns);
    }
}

TEST(GameOverRules, RewardPillsWithAndWithoutDiamonds) {
    const std::vector<RewardPill> two = rewardPills(720, 12, 15, 0);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].icon, "over/exp.png");
    EXPECT_EQ(two[0].amount, 12);
    EXPECT_FLOAT_EQ(two[0].x, 455);
    EXPECT_EQ(two[1].icon, "over/gold.png");
    EXPECT_EQ(two[1].amount, 15);
    EXPECT_FLOAT_EQ(two[1].x, 265);

    const std::vector<RewardPill> three = rewardPills(720, 12, 15, 4);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].icon, "over/gold.png");
    EXPECT_FLOAT_EQ(three[0].x, 360);
    EXPECT_EQ(three[1].icon, "over/exp.png");
    EXPECT_FLOAT_EQ(three[1].x, 535);
    EXPECT_EQ(three[2].icon, "over/diamond.png");
    EXPECT_EQ(three[2].amount, 4);
    EXPECT_FLOAT_EQ(three[2].x, 185);
}

std::vector<ListCandidate> songs(int count, int type, bool unlocked, int value = 1) {
    return std::vector<ListCandidate>(count, ListCandidate{type, value, unlocked});
}

std::vector<ListCandidate> join(std::vector<ListCandidate> a, const std::vector<ListCandidate>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> joinInts(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> range(int from, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(from + i);
    return out;
}

TEST(GameOverRules, SongListTakesLockedSongsThenARandomRunOfUnlockedOnes) {
    struct Case {
        const char* name;
        std::vector<ListCandidate> catalogue;
        int draw;  // what the random source answers
        std::vector<int> expected;
        int drawnHigh;  // the top of the range asked for, -1 when nothing is drawn
    };
    const Case cases[] = {
        {"14 locked video songs", songs(14, 3, false), 0, range(0, 10), -1},
        {"3 locked and 7 unlocked", join(songs(3, 3, false), songs(7, 1, true)), 0, range(0, 3), -1},
        {"3 locked and 8 unlocked", join(songs(3, 2, false), songs(8, 3, true)), 0,
         joinInts(range(0, 3), range(3, 7)), 0},
        {"3 locked and 12 unlocked, last start", join(songs(3, 2, false), songs(12, 1, true)), 4,
         joinInts(range(0, 3), range(7, 7)), 4},
        {"free, level and zero-priced songs stay out",
         join(join(songs(2, 0, false), songs(2, 4, false)), join(songs(2, 1, false, 0), songs(1, 3, false))),
         0,
         {6},
         -1},
        {"unlocked songs after the tenth locked one are skipped",
         join(join(songs(10, 3, false), songs(3, 1, true)), songs(5, 1, true)), 0, range(0, 10), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int askedHigh = -1;
        const std::vector<int> list = resultSongList(c.catalogue, [&](int low, int high) {
            EXPECT_EQ(low, 0);
            askedHigh = high;
            return c.draw;
        });
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(askedHigh, c.drawnHigh);
    }
}

TEST(GameOverRules, NextSongAfterTheFirstSongAndLater) {
    int a = 1, b = 2, followUp = 323;
    const std::vector<int*> list = {&a, &b};
    EXPECT_EQ(nextSong<int>(1, list, &followUp), &followUp);
    EXPECT_EQ(nextSong<int>(1, list, nullptr), nullptr);
    EXPECT_EQ(nextSong<int>(2, list, &followUp), &a);
    EXPECT_EQ(nextSong<int>(2, {}, &followUp), nullptr);
}

TEST(GameOverRules, RatePromptOccasions) {
    struct Case {
        const char* name;
        RateOccasion occasion;
        bool shouldShow;
        bool ignore;
        RatePrompt expected;
        int shouldShowAsked;
    };
    const Case cases[] = {
        {"third game with two stars, allowed", {false, 3, 2, false}, true, true, RatePrompt::Delayed, 1},
        {"third game with two stars, not allowed", {false, 3, 2, false}, false, true, RatePrompt::None, 1},
        {"second game with three stars", {false, 2, 3, false}, true, true, RatePrompt::None, 0},
        {"third game with one star", {false, 3, 1, false}, true, true, RatePrompt::None, 0},
        {"a level-up holds the delayed prompt back", {true, 3, 3, false}, true, true, RatePrompt::None, 0},
        {"fifth game, not ignored, without asking",
         {false, 5, 0, false},
         false,
         false,
         RatePrompt::AtOnce,
         0},
        {"tenth game after a level-up", {true, 10, 6, false}, false, false, RatePrompt::AtOnce, 0},
        {"fifth game, ignored", {false, 5, 0, false}, true, true, RatePrompt::None, 0},
        {"eighth game, allowed", {false, 8, 0, false}, true, true, RatePrompt::AtOnce, 1},
        {"eighth game in a level game", {false, 8, 0, true}, true, true, RatePrompt::None, 0},
        {"sixteenth game, not allowed", {false, 16, 1, false}, false, true, RatePrompt::None, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const RatePrompt prompt = ratePrompt(
            c.occasion,
            [&] {
                ++asked;
                return c.shouldShow;
            },
            [&] { return c.ignore; });
        EXPECT_EQ(prompt, c.expected);
        EXPECT_EQ(asked, c.shouldShowAsked);
    }
    // Without the prompt's own rules nothing is shown.
    EXPECT_EQ(ratePrompt({false, 5, 3, false}, nullptr, nullptr), RatePrompt::None);
}

TEST(GameOverRules, SongCardDiscountTakesOffByTens) {
    const struct {
        int value;
        int draw;
        int price;
        int off;
    } cases[] = {{200, 2, 140, 30}, {200, 0, 100, 50}, {200, 4, 180, 10},
                 {200, 7, 140, 30}, {45, 1, 27, 40},   {1, 0, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.draw));
        const SongDiscount discount = songDiscount(c.value, c.draw);
        EXPECT_EQ(discount.price, c.price);
        EXPECT_EQ(discount.percentOff, c.off);
    }
}

}  // namespace
