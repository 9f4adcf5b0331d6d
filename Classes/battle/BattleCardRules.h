// The battle card's decisions as pure functions: what the rank shows and remembers, the win-rate text, and
// the battle points kept after the leaderboard reports its own.
#pragma once

#include <string>

// The leaderboard the battle card, the matching overlay and the battle result use.
constexpr const char* kBattleLeaderboardId = "tunefrost_battle_points";

enum class RankArrow { Hidden, Upright, UpsideDown };

struct RankView {
    std::string text;  // what the rank number shows: the rank, or "0" when there is none
    RankArrow arrow = RankArrow::Hidden;
    bool store = false;     // the reported rank is to be stored
    bool remember = false;  // ... and also kept as the rank to compare with from now on
    int rank = 0;           // the rank to store
};

// The view of a reported rank (as the leaderboard gives it) against the remembered one. A text that is
// empty, not a whole number or below 1 shows "0", no arrow and stores nothing. A first rank (remembered
// below 1) is remembered and shows no arrow; after that a worse (larger) rank turns the arrow upside down,
// a better one shows it upright, the same one hides it, and the new rank is stored without changing the one
// compared with.
RankView rankViewFor(const std::string& reported, int remembered);

// "0%" with no battles (total 0 or less), otherwise the percentage with one decimal, "37.5%".
std::string winRateText(int wins, int total);

// The local battle points after the leaderboard reports synced points: unchanged when synced is 0 or less;
// synced when local is 0, below synced, or at least 50 above it; otherwise unchanged.
int pointsAfterLeaderboardSync(int local, int synced);
