// One song as the lists show it: its catalogue data and the player's record on it.
#pragma once

#include <string>

#include "data/BaseDataModel.h"
#include "data/SongModel.h"

class MultiLanguageName;

class SongRecordModel : public BaseDataModel {
  public:
    SongRecordModel() { m_ModelType = DATA_MODEL_SONG_RECORD; }
    ~SongRecordModel() override = default;

    TF_PROPERTY(int, Index, 0)
    TF_PROPERTY(int, ID, 0)
    TF_PROPERTY(SONG_UNLOCK_TYPE, UnlockType, SONG_UNLOCK_FREE)
    TF_PROPERTY(int, UnlockVal, 0)
    TF_PROPERTY(MultiLanguageName*, SongLanguage, nullptr)
    TF_PROPERTY(int, IconType, 0)
    TF_PROPERTY(int, Mall, 0)
    TF_PROPERTY(bool, NewSong, false)
    TF_PROPERTY(int, HardType, 0)
    TF_PROPERTY(int, FullScore, 0)
    TF_PROPERTY(int, TilesNum, 0)
    TF_PROPERTY(float, BPM, 0.0f)
    TF_PROPERTY(int, BestScore, 0)
    TF_PROPERTY(int, BestTiles, 0)
    TF_FLAG(Liked, false)
    TF_FLAG(Unlcoked, false)
    TF_PROPERTY(float, Difficult, 1.0f)
    TF_FLAG(Played, false)
    TF_PROPERTY(int, PlayStartTimes, 0)
    TF_PROPERTY(int, WorldBestRecord, 0)
    TF_PROPERTY(int, NewRecordTimes, 0)
    TF_FLAG(Trial, false)
    TF_FLAG(FirstLevelSong, false)
    TF_PROPERTY(int, CurLevelIndex, 0)
    TF_FLAG(UnlockFromGameOver, false)

  public:
    bool getReservedFlag() const { return m_reservedFlag; }
    void setReservedFlag(bool value) { m_reservedFlag = value; }

    std::string getSongName() const;
    std::string getTitle() const;
    std::string getSongIcon() const;
    std::string getSongIconLocked() const;
    // 0-6: up to three stars, then up to three crowns.
    int getCrownCount() const { return getCrownCountByTiles(m_BestTiles); }
    int getCrownCountByTiles(int tiles) const;
    int getRewardExpByScore(int score, int tiles) const;
    int getRewardDiamondByTiles(int tiles) const;
    bool isAvailableForPlay() const;
    bool isAvailableForSaveRecord() const { return true; }

    // The stored line "%d;%d;%d;%d;%d;%d;%d;%d" and its reading (missing fields keep their value).
    std::string toStoredLine() const;
    void readStoredLine(const std::string& line);

  private:
    bool m_reservedFlag = false;
};
