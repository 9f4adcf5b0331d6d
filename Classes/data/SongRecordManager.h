// The player's record on every catalogue song, the level path's song groups, and the "song_record_<id>"
// lines they are stored in.
#pragma once

#include <string>
#include <vector>

#include "data/LevelSongGroupModel.h"
#include "data/SongRecordModel.h"

class SongRecordManager : public tf::Ref {
  public:
    static constexpr int kMaxRecords = 300;
    static constexpr int kMaxLevels = 99;

    static SongRecordManager* getInstance();
    static void destroyInstance();
    ~SongRecordManager() override;

    TF_PROPERTY(int, RecordCount, 0)
    TF_PROPERTY(int, LevelGroupCount, 0)
    TF_PROPERTY(SongRecordModel*, CurPlaySong, nullptr)
    TF_FLAG(GamePlaying, false)
    TF_STRING_PROPERTY(FromType)
    TF_STRING_PROPERTY(FormScene)

  public:
    SongRecordModel* const* getRecords() const { return m_records; }
    SongRecordModel* getRecord(int songId) const;
    std::vector<SongRecordModel*> getRecordsByLevel(int level) const;
    // Entry i is the group of level i + 1, null where the level has no songs.
    std::vector<LevelSongGroupModel*> getLevelSongGroupList() const;
    LevelSongGroupModel* getLevelSongGroupByLevel(int level) const;

    void saveRecord(SongRecordModel* record);
    bool saveIsPlayStarted(int songId, bool unused);
    bool saveIsPlayed(int songId, bool played);
    bool getIsPlayed(int songId) const;
    bool saveBestScore(int songId, int score, int tiles);
    bool saveIsLike(int songId, bool liked);
    bool saveUnlock(int songId, bool unlocked);

    int getPlayedSongCount() const;
    int getThreeStarCount() const;
    int getBestScore() const;
    int getCrownCount(int songId, int tiles) const;
    int getRecordCountMoreThanCrown(int crowns) const;
    bool hasAnySongLiked() const;
    bool hasAnySongUnlocked() const;
    bool hasSongUnlockNotPlayed() const;

    // The start of every game of a song (nothing while one is playing) and its end; the song picks.
    void startGamePlay(int songId, bool fromFirstSong);
    void finishGamePlay(int tiles, int score);
    SongRecordModel* getNextSong(int songId, bool forward) const;
    SongRecordModel* getFirstSong() const;
    std::vector<SongRecordModel*> getNextRewardSongs(int count) const;
    SongRecordModel* getRandomSongForPlay() const;
    SongRecordModel* getRandomSongForUnlock() const;
    SongRecordModel* getRecommendSongAtGameOver(int tiles) const;

    // Games in a row on the current song that ended under three stars.
    int getConsecutiveFailCount() const { return m_consecutiveFails; }
    void setConsecutiveFailCount(int count) { m_consecutiveFails = count; }

  private:
    SongRecordManager() = default;
    void load();
    void onMedalNotice(float dt);

    SongRecordModel* m_records[kMaxRecords] = {};
    LevelSongGroupModel* m_groups[kMaxLevels + 1] = {};
    int m_consecutiveFails = 0;
};
