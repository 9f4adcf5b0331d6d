// The battle card's decisions.
#include "battle/BattleCardRules.h"

#include <cstdio>

#include "battle/MultiplayerMessage.h"

RankView rankViewFor(const std::string& reported, int remembered) {
    RankView view;
    view.text = "0";
    int rank = 0;
    if (!parseStrictInt(reported, rank) || rank < 1) return view;
    view.text = reported;
    view.store = true;
    view.rank = rank;
    if (remembered < 1) {
        view.remember = true;
        return view;
    }
    if (rank > remembered)
        view.arrow = RankArrow::UpsideDown;
    else if (rank < remembered)
        view.arrow = RankArrow::Upright;
    return view;
}

std::string winRateText(int wins, int total) {
    if (total <= 0) return "0%";
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f%%",
                  static_cast<float>(wins) * 100.0f / static_cast<float>(total));
    return text;
}

int pointsAfterLeaderboardSync(int local, int synced) {
    if (synced <= 0) return local;
    if (local == 0 || local < synced || local >= synced + 50) return synced;
    return local;
}
