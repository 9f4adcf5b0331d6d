// The battle result's decisions.
#include "battle/BattleResultRules.h"

namespace BattleResultRules {

bool isBattleWon(int myScore, int opponentScore) {
    return myScore > opponentScore || (myScore == opponentScore && myScore > 0);
}

OpeningResult openingResult(bool opponentFinished, int myScore, int opponentScore) {
    OpeningResult result;
    if (opponentFinished) {
        result.opponentFinished = true;
        result.win = isBattleWon(myScore, opponentScore);
        result.next = result.win ? Opening::WinLater : Opening::LoseLater;
    } else if (myScore < opponentScore) {
        result.opponentFinished = true;
        result.win = false;
        result.next = Opening::LoseLater;
    }
    return result;
}

AIFrame aiResultStep(AIState& state, int myScore, int destScore, float rowHeight, float speed,
                     const AIDraws& draws) {
    AIFrame frame;
    state.opponentScore += draws.unit > 0.3 ? state.stepRows + 1 : 1;
    frame.scored = true;
    state.stepRows = static_cast<int>(draws.twister % 2u) + 1;
    state.timer = speed > 0.0f ? rowHeight * static_cast<float>(state.stepRows) / speed : 0.0f;
    if (state.opponentScore >= destScore || myScore + 2 < state.opponentScore) {
        frame.stopped = true;
        frame.win = isBattleWon(myScore, state.opponentScore);
    }
    return frame;
}

GAME_OVER_VIDEO_REWARD_TYPE videoCardType(std::uint32_t twister) {
    static constexpr GAME_OVER_VIDEO_REWARD_TYPE kCards[10] = {
        GAME_OVER_VIDEO_REWARD_GOLD, GAME_OVER_VIDEO_REWARD_GOLD, GAME_OVER_VIDEO_REWARD_DIAMOND,
        GAME_OVER_VIDEO_REWARD_GOLD, GAME_OVER_VIDEO_REWARD_GOLD, GAME_OVER_VIDEO_REWARD_DIAMOND,
        GAME_OVER_VIDEO_REWARD_GOLD, GAME_OVER_VIDEO_REWARD_GOLD, GAME_OVER_VIDEO_REWARD_GIFT,
        GAME_OVER_VIDEO_REWARD_GOLD,
    };
    return kCards[twister % 10u];
}

}  // namespace BattleResultRules
