// The decisions of the result screen as small pure functions: the pace and the ticks of the score
// count-up, the stars or crowns shown, the reward pills, the song list and its next song, and when to ask
// for a rating. The screen calls them; tests run them as tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace GameOverRules {

// The count-up adds step to the shown score every interval seconds; both follow the final score.
struct CountUpPace {
    int step = 1;
    float interval = 0.3f;
};
CountUpPace countUpPace(int score);

// One tick of the count-up from the shown score towards score.
struct CountUpTick {
    int shown = 0;          // what the label shows after the tick
    bool changed = false;   // the label's text changes in this tick
    bool finished = false;  // the count-up stops in this tick and the song list follows
};
// Adds the step and caps the result at score; the count-up goes on while the uncapped sum is not above
// score, so a score that is a multiple of the step needs one tick more after the label reaches it.
CountUpTick countUpTick(int shown, int score, int step);

// The stars or crowns a result shows: crownNum 0 nothing, 1-3 stars, 4-6 one to three crowns.
struct WonMarks {
    int count = 0;
    bool crowns = false;  // the slots are crown slots and the marks crowns
};
WonMarks wonMarks(int crownNum);

// One pill of the reward row: its icon frame, the amount shown as "+%d" and its centre x.
struct RewardPill {
    std::string icon;
    int amount = 0;
    float x = 0.0f;
};
// Experience and gold, and diamonds only when some were won, in the order they are built.
std::vector<RewardPill> rewardPills(float winWidth, int experience, int gold, int diamonds);

// What the song list needs of one catalogue record.
struct ListCandidate {
    int unlockType = 0;
    int unlockValue = 0;
    bool unlocked = false;
};
constexpr int kListCapacity = 10;
// The catalogue positions the result list shows, in display order: the locked gold, diamond and video
// songs of a non-zero price first, then a run of the unlocked ones starting at a random place. Only when
// there are more unlocked ones than free places is a run appended; drawStart(low, high) draws the start
// uniformly with both ends included, and the last possible start is never offered.
std::vector<int> resultSongList(const std::vector<ListCandidate>& catalogue,
                                const std::function<int(int, int)>& drawStart);

// The song the next button plays: after the player's very first song the fixed follow-up song (which
// may be missing), otherwise the first song of the list (none when the list is empty).
constexpr int kFirstFollowUpSongId = 323;
template <typename Song>
Song* nextSong(int playIndexCount, const std::vector<Song*>& list, Song* followUp) {
    if (playIndexCount == 1) return followUp;
    return list.empty() ? nullptr : list.front();
}

// The rating prompt once the buttons show.
enum class RatePrompt {
    None,
    Delayed,  // 0.3 s later, with the banner shown again when it closes
    AtOnce,
};
struct RateOccasion {
    bool levelUp = false;
    int gamesPlayed = 0;  // this run included
    int crownNum = 0;
    bool playLevelGame = false;
};
// shouldShow and isIgnore are asked only where the decision needs them, in this order.
RatePrompt ratePrompt(const RateOccasion& occasion, const std::function<bool()>& shouldShow,
                      const std::function<bool()>& isIgnore);

}  // namespace GameOverRules
