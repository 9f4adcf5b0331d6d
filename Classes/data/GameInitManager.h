// The economy and rule constants, read once from "data/init.json".
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "frame/Property.h"

class GameInitManager : public tf::Ref {
  public:
    static GameInitManager* getInstance();
    // Reads the constants again from the asset (tests and a restart of the data layer).
    void reload();

    // Upper bounds of the counts that size lists; a larger value is cut to the bound with a log line. A game
    // offers a relive a handful of times and the lottery board shows one screen of cells, so these leave
    // ample room while keeping a stray value from allocating gigabytes.
    static constexpr int kMaxReviveTimes = 100;
    static constexpr int kMaxLotteryRewardCount = 100;

    TF_FLAG(ImageEncrypted, false)
    TF_FLAG(SongListEncrypted, false)
    TF_FLAG(SongDataEncrypted, false)
    TF_PROPERTY(int, GoldForFirstPlay, 0)
    TF_PROPERTY(int, DiamondForFirstPlay, 0)
    TF_PROPERTY(int, DiamondForAds, 0)
    TF_PROPERTY(int, GoldForAds, 0)
    TF_PROPERTY(int, GoldForSignInInit, 0)
    TF_PROPERTY(int, GoldForSignInACC, 0)
    TF_PROPERTY(int, GoldForSignInMAX, 0)
    TF_PROPERTY(int, DiamondForSignInInit, 0)
    TF_PROPERTY(int, DiamondForSignInACC, 0)
    TF_PROPERTY(int, DiamondForSignInMAX, 0)
    TF_PROPERTY(int, ReviveDownTimeSec, 0)
    TF_PROPERTY(int, ReviveMAXTimes, 0)
    TF_PROPERTY(int, RevivieScoreLeast, 0)
    TF_PROPERTY(int, RevivieTwiceScoreLeast, 0)
    TF_PROPERTY(int, LotteryRewardCount, 0)
    TF_PROPERTY(int, GoldForWinBattle, 0)
    TF_PROPERTY(int, GoldForLoseBattle, 0)
    TF_PROPERTY(int, DiamondForWinBattle, 0)
    TF_PROPERTY(int, ScoreForWinBattle, 0)

  public:
    // Diamonds asked for the n-th relive (n from 0); ReviveMAXTimes entries, zero-filled.
    std::vector<int> m_reviveDiamondCost;
    // Reward kind and amount of each lottery cell; LotteryRewardCount entries, zero-filled.
    std::vector<int> m_lotteryRewardType;
    std::vector<int> m_lotteryRewardVal;

  private:
    GameInitManager();
    void resetValues();
};
