// The result screen's decisions.
#include "game/GameOverRules.h"

#include <algorithm>

namespace GameOverRules {

CountUpPace countUpPace(int score) {
    if (score <= 0) return {1, 0.3f};
    if (score <= 4) return {1, 0.1f};
    if (score <= 9) return {1, 0.04f};
    if (score <= 19) return {1, 0.02f};
    if (score <= 39) return {1, 0.015f};
    if (score == 40) return {1, 0.01f};
    return {(score + 39) / 40, 0.01f};
}

CountUpTick countUpTick(int shown, int score, int step) {
    CountUpTick tick;
    tick.shown = shown;
    if (shown >= score) {
        tick.finished = true;
        return tick;
    }
    const long long sum = static_cast<long long>(shown) + std::max(step, 1);
    tick.shown = static_cast<int>(std::min<long long>(sum, score));
    tick.changed = tick.shown != shown;
    tick.finished = sum > score;
    return tick;
}

WonMarks wonMarks(int crownNum) {
    WonMarks marks;
    marks.crowns = crownNum >= 4;
    if (crownNum > 0) marks.count = std::min(crownNum < 4 ? crownNum : crownNum - 3, 3);
    return marks;
}

std::vector<RewardPill> rewardPills(float winWidth, int experience, int gold, int diamonds) {
    const float mid = winWidth / 2;
    if (diamonds <= 0) {
        return {{"over/exp.png", experience, mid + 95}, {"over/gold.png", gold, mid - 95}};
    }
    return {{"over/gold.png", gold, mid},
            {"over/exp.png", experience, mid + 175},
            {"over/diamond.png", diamonds, mid - 175}};
}

std::vector<int> resultSongList(const std::vector<ListCandidate>& catalogue,
                                const std::function<int(int, int)>& drawStart) {
    std::vector<int> list;
    std::vector<int> unlocked;
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) {
        if (static_cast<int>(list.size()) >= kListCapacity) break;
        const ListCandidate& song = catalogue[i];
        const bool priced = song.unlockType >= 1 && song.unlockType <= 3 && song.unlockValue != 0;
        if (!priced) continue;
        (song.unlocked ? unlocked : list).push_back(i);
    }
    const int free = kListCapacity - static_cast<int>(list.size());
    const int pool = static_cast<int>(unlocked.size());
    if (free > 0 && pool > free) {
        int start = drawStart ? drawStart(0, pool - free - 1) : 0;
        start = std::max(0, std::min(start, pool - free - 1));
        list.insert(list.end(), unlocked.begin() + start, unlocked.begin() + start + free);
    }
    return list;
}

RatePrompt ratePrompt(const RateOccasion& occasion, const std::function<bool()>& shouldShow,
                      const std::function<bool()>& isIgnore) {
    const int n = occasion.gamesPlayed;
    auto ask = [](const std::function<bool()>& question) { return question && question(); };
    if (!occasion.levelUp && n >= 3 && occasion.crownNum >= 2 && ask(shouldShow)) return RatePrompt::Delayed;
    if (isIgnore && !isIgnore() && n > 0 && n % 5 == 0) return RatePrompt::AtOnce;
    if (occasion.playLevelGame) return RatePrompt::None;
    if (n > 0 && n % 8 == 0 && ask(shouldShow)) return RatePrompt::AtOnce;
    return RatePrompt::None;
}

}  // namespace GameOverRules
