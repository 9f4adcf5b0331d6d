// The outcome of one run, handed from the playing scene that books it to the result screen that shows it.
#pragma once

#include "engine/base/Ref.h"
#include "frame/Property.h"

class SongRecordModel;

class GameOverDataManager : public tf::Ref {
  public:
    // The one record; made cleared on first use by whichever side comes first.
    static GameOverDataManager* _instance;
    static GameOverDataManager* getInstance();
    ~GameOverDataManager() override = default;

    TF_FLAG(FromFirstSong, false)
    TF_FLAG(TaskSong, false)
    TF_PROPERTY(SongRecordModel*, Record, nullptr)
    TF_PROPERTY(int, Score, 0)
    TF_PROPERTY(int, Tiles, 0)
    TF_PROPERTY(int, CrownNum, 0)
    TF_PROPERTY(int, RewardGold, 0)
    TF_PROPERTY(int, RewardDiamond, 0)
    TF_PROPERTY(int, RewardEXP, 0)
    TF_FLAG(LevelUp, false)
    // The level-up bonus the run's experience was credited (every level gained, already paid).
    TF_PROPERTY(int, LevelUpGold, 0)
    TF_PROPERTY(int, LevelUpDiamond, 0)
    TF_FLAG(NewRecord, false)

  private:
    GameOverDataManager() = default;
};
