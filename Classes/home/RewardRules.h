// The decisions of the reward dialogs, kept apart from their views so they can be checked as tables: the
// lottery's run around its ring of blocks, what each day cell of the sign-in card shows, which medal a
// sign-in count earns and the analytics values of the gift's doubling video.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "home/RewardTypes.h"

namespace tf {
class Random;
}

// ---- Lottery ----------------------------------------------------------------------------------------

constexpr int kLotteryBlockCount = 8;
// The centre block, in the board background's own space.
const tf::Vec2& lotteryCentre();
// Block i (0..7, clockwise from the middle of the left column): its position, prize kind and amount.
const tf::Vec2& lotteryBlockPosition(int block);
LOTTERY_REWARD_TYPE lotteryBlockType(int block);
int lotteryBlockAmount(int block);

// The block a run starts on: 0 for the first lottery, else r mod 8.
int lotteryStartBlock(bool isFirstLottery, tf::Random& random);
// The moves of a run: 19 for the first lottery, else 16 + r mod 8 (16 to 23).
int lotteryMoveCount(bool isFirstLottery, tf::Random& random);

// The highlight's run as ticks of the 0.01 s timer: the first move on tick 6, then after the k-th move
// the next move (or the stop after the last one) max(6, k - 5) ticks later.
class LotteryRun {
  public:
    enum Step { WAIT, MOVED, STOPPED };

    LotteryRun(int startBlock, int totalMoves);
    // One timer tick; STOPPED once, after the last move has had its wait, then WAIT again.
    Step tick();
    int getCurrentBlock() const { return m_current; }
    int getMovesLeft() const { return m_movesLeft; }
    bool isStopped() const { return m_stopped; }
    // The block a run of totalMoves from startBlock lands on.
    static int landingBlock(int startBlock, int totalMoves);

  private:
    int m_current;
    int m_totalMoves;
    int m_movesLeft;
    int m_countdown = 5;
    bool m_stopped = false;
};

// ---- Daily sign-in ----------------------------------------------------------------------------------

constexpr int kSignInCycleDays = 7;

// One cell of the seven-day card, as the card draws it.
struct SignInCell {
    bool today = false;
    // A day before today: ticked.
    bool checked = false;
    // The reward kind (SIGN_IN_REWARD_TYPE values) and the amount of that day.
    int kind = 0;
    int amount = 0;
    // The reward picture: "signin/box_%d.png" numbered by the box days of the cycle, or the diamond or
    // gold picture.
    std::string icon;
    // "+N" under gold and diamond days; empty on box days.
    std::string amountText;
};
// Cell `day` (0..6) of the card when today's index is `todayIndex`, from the given kind and amount tables.
SignInCell signInCell(int day, int todayIndex, const int kinds[kSignInCycleDays],
                      const int amounts[kSignInCycleDays]);
// 1 for the first box day of the cycle, 2 for the second, ...; 0 for a day that is no box day.
int signInBoxNumber(int day, const int kinds[kSignInCycleDays]);
// The box a box day opens: 2 ("hongxiang") on index 6, 1 ("yinxiang") on index 4, else 0 ("muxiang").
int signInBoxType(int todayIndex);
// The sign-in medal earned by a total count of days ever signed in: 3 from 10 days, 2 from 5, 1 from 3,
// else 0 (none).
int signInMedalFor(int totalSignInDays);

// ---- The vertical sign-in card ----------------------------------------------------------------------

// Point `day` (0..6) of the vertical card's bar when today's index is `todayIndex`.
struct SignInBPoint {
    // Today and the days before it: the lit point and the warm label colour; later days the dim ones.
    bool reached = false;
    // 1, 2, 3 for the box days of the cycle in order; 0 for no box.
    int boxNumber = 0;
    // The box picture: "signin/box_<n>_open.png" before today, "signin/box_<n>.png" today,
    // "signin/box_<n>_grey.png" after today; empty for no box.
    std::string boxPicture;
};
SignInBPoint signInBPoint(int day, int todayIndex, const int kinds[kSignInCycleDays]);
// How full the vertical bar is, in per cent of barHeight: (todayIndex x 95 + 25) x 100 / barHeight, within
// 0..100 (0 for a bar without height).
float signInBProgressPercent(int todayIndex, float barHeight);
// Today's reward on the vertical card: the picture, the localised caption key (empty for a box) and the
// amount text ("+1" on a box day, which opens one box).
struct SignInBReward {
    std::string picture;
    std::string captionKey;
    std::string amountText;
};
SignInBReward signInBReward(int todayIndex, int kind, int amount);

// ---- Gift -------------------------------------------------------------------------------------------

// The analytics values of the gift's doubling video: "unlockshop;diamond_<n>" when diamonds >= 1, else
// "unlockshop;coin_<n>" when gold >= 1, else empty (no event). The caller passes the amounts to name
// (doubled before the video, as they are after it).
std::string giftVideoValues(int diamonds, int gold);

// ---- Texts ------------------------------------------------------------------------------------------

// text with its first "%d" replaced by value; a text without one is returned as it is. The text comes from
// the string tables and is never used as a format.
std::string fillFirstNumber(const std::string& text, int value);
