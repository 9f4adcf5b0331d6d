// One song of the catalogue and, once loaded, its chapters.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "frame/Property.h"

class MultiLanguageName;
class SongChapterModel;

// How a song is unlocked: free, gold, diamonds, rewarded video, level song, level reward song.
enum SONG_UNLOCK_TYPE : int32_t {
    SONG_UNLOCK_FREE = 0,
    SONG_UNLOCK_GOLD = 1,
    SONG_UNLOCK_DIAMOND = 2,
    SONG_UNLOCK_VIDEO = 3,
    SONG_UNLOCK_LEVEL = 4,
    SONG_UNLOCK_LEVEL_REWARD = 5,
};

// Tiles of one run that earn a star (1-3) or crown (4-6) on a song of tilesNum tiles; 0 for other numbers.
int starThresholdForTiles(int star, int tilesNum, bool trial);

class SongModel : public tf::Ref {
  public:
    SongModel() = default;
    ~SongModel() override;

    // Takes over the caller's reference of the chapter; chapterLength grows by one.
    void addChapter(SongChapterModel* chapter);
    SongChapterModel* getChapter(int index) const;
    // Drops every chapter (a failed load leaves the song unread and empty).
    void clearChapters();
    const std::vector<SongChapterModel*>& getChapters() const { return m_chapters; }

    // The song file written back: id, name, author, chapters with bpm, beats, baseBeats and periods.
    std::string toJson() const;
    // Tiles of one run that earn star 1-3 or crown 4-6; 0 for any other number.
    int getScoreNeedForStar(int star) const;

    TF_PROPERTY(int, Index, 0)
    TF_PROPERTY(int, ID, 0)
    TF_STRING_PROPERTY(FileName)
    TF_STRING_PROPERTY(Author)
    TF_PROPERTY(int, ChapterLength, 0)
    TF_PROPERTY(int, CurChapterIndex, 0)
    TF_PROPERTY(int, Mall, 0)
    TF_PROPERTY(bool, NewSong, false)
    TF_PROPERTY(int, IconType, 0)
    TF_PROPERTY(int, HardType, 0)
    TF_PROPERTY(SONG_UNLOCK_TYPE, UnlockType, SONG_UNLOCK_FREE)
    TF_PROPERTY(int, UnlockVal, 0)
    TF_PROPERTY(int, FullScore, 0)
    TF_PROPERTY(int, TilesNum, 0)
    TF_PROPERTY(float, BPM, 0.0f)
    TF_PROPERTY(float, Difficult, 1.0f)
    TF_FLAG(SongLoaded, false)
    TF_PROPERTY(float, BlockSpeed, 0.0f)
    TF_PROPERTY(float, PlayTime, 0.0f)
    TF_FLAG(Trial, false)

  public:
    virtual MultiLanguageName* getSongLanguage() const { return m_songLanguage; }
    // Retains the new name record.
    virtual void setSongLanguage(MultiLanguageName* name);

  private:
    MultiLanguageName* m_songLanguage = nullptr;
    std::vector<SongChapterModel*> m_chapters;
};
