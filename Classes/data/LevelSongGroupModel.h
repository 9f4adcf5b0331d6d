// The songs of one level of the level path, and that level's reward song.
#pragma once

#include <vector>

#include "data/BaseDataModel.h"

class SongRecordModel;

class LevelSongGroupModel : public BaseDataModel {
  public:
    LevelSongGroupModel() { m_ModelType = DATA_MODEL_LEVEL_SONG_GROUP; }
    ~LevelSongGroupModel() override = default;

    TF_PROPERTY(int, LevelIndex, 0)
    TF_PROPERTY(bool, HasLevelReward, false)
    TF_PROPERTY(SongRecordModel*, RewardSong, nullptr)

  public:
    // The level's songs in catalogue order (records owned by the record manager).
    std::vector<SongRecordModel*>& getSongs() { return m_songs; }
    const std::vector<SongRecordModel*>& getSongs() const { return m_songs; }

  private:
    std::vector<SongRecordModel*> m_songs;
};
