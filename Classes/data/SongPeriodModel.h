// One period of a chapter: the main track (one note per tile) and the second track (accompaniment).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "frame/Property.h"

class SongChapterModel;
class SongNoteModel;

class SongPeriodModel : public tf::Ref {
  public:
    SongPeriodModel() = default;
    // Releases the notes it owns.
    ~SongPeriodModel() override;

    // Takes over the caller's reference of the note.
    void addMainNote(SongNoteModel* note);
    void addSecondNote(SongNoteModel* note);
    SongNoteModel* getMainNote(int index) const;
    SongNoteModel* getSecondNote(int index) const;
    const std::vector<SongNoteModel*>& getMainNotes() const { return m_mainNotes; }
    const std::vector<SongNoteModel*>& getSecondNotes() const { return m_secondNotes; }

    TF_PROPERTY(int, CurMainIndex, 0)
    TF_PROPERTY(int, CurSecondIndex, 0)
    TF_PROPERTY(int, MainLength, 0)
    TF_PROPERTY(int, SecondLength, 0)
    TF_PROPERTY(SongChapterModel*, ChapterModel, nullptr)
    // Beats sequenced so far on each track. 64 bits: a note may be 2^30 beats long, so sums of a few notes
    // would overflow an int.
    TF_PROPERTY(int64_t, MainBeatsIndex, 0)
    TF_PROPERTY(int64_t, SecondBeatsIndex, 0)

  private:
    std::vector<SongNoteModel*> m_mainNotes;
    std::vector<SongNoteModel*> m_secondNotes;
};
