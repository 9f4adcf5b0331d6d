// The battle result's decisions as pure functions: who won, what the screen does when it opens, the
// computer opponent's scoring while the result waits, and the kind of video reward card it offers.
#pragma once

#include <cstdint>

#include "game/GameOverVideoRewardItem.h"

namespace BattleResultRules {

// A battle is won with the higher score, or with equal scores above 0 (two scores of 0 lose).
bool isBattleWon(int myScore, int opponentScore);

// What the screen does once its view is built.
enum class Opening {
    WinLater,   // settled, won: the win is paid after 0.5 s
    LoseLater,  // settled, lost: the loss is paid after 0.5 s
    Wait,       // the opponent still plays; the result waits for it
};
struct OpeningResult {
    Opening next = Opening::Wait;
    bool win = false;
    bool opponentFinished = false;  // an opponent still playing but already ahead counts as finished
};
// The result rule: with the opponent finished the scores decide at once; an opponent still playing and
// ahead of the player settles a loss at once; otherwise the result waits.
OpeningResult openingResult(bool opponentFinished, int myScore, int opponentScore);

// The computer opponent's scoring on the result screen, one frame at a time.
struct AIState {
    float timer = 0.0f;  // seconds until its next step
    int stepRows = 0;    // the rows its last step waited for
    int opponentScore = 0;
};
struct AIFrame {
    bool scored = false;   // the opponent's score changed in this frame (the label shows it)
    bool stopped = false;  // the opponent has finished: the schedule stops and the result is decided
    bool win = false;      // the player won, when stopped
};
// The draws one step takes: unit is rand() / 2^31 in [0, 1), twister one value of the shared
// Mersenne Twister in [0, 2147483647].
struct AIDraws {
    double unit = 0.0;
    std::uint32_t twister = 0;
};
// One frame with dt elapsed. While the timer runs it only counts down; otherwise the opponent scores its
// step rows + 1 when unit > 0.3, else 1, waits one or two rows (twister % 2 + 1) at the board's speed, and
// stops at its target score or once it leads the player by more than 2. A speed of 0 or less waits no
// time. draw is called only on a step.
template <typename Draw>
AIFrame aiResultFrame(AIState& state, float dt, int myScore, int destScore, float rowHeight, float speed,
                      Draw&& draw);
AIFrame aiResultStep(AIState& state, int myScore, int destScore, float rowHeight, float speed,
                     const AIDraws& draws);

// The video reward card from one Mersenne Twister value: gold seven times in ten, diamonds two, a gift one.
GAME_OVER_VIDEO_REWARD_TYPE videoCardType(std::uint32_t twister);

template <typename Draw>
AIFrame aiResultFrame(AIState& state, float dt, int myScore, int destScore, float rowHeight, float speed,
                      Draw&& draw) {
    if (state.timer > 0.0f) {
        state.timer -= dt;
        return {};
    }
    return aiResultStep(state, myScore, destScore, rowHeight, speed, draw());
}

}  // namespace BattleResultRules
