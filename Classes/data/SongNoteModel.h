// One tile's notes, parsed from and written back to the score notation ("(c1&e1)[KL]", "a~b[L]", "O[M]").
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "frame/Property.h"

class SongPeriodModel;

class SongNoteModel : public tf::Ref {
  public:
    SongNoteModel() = default;
    ~SongNoteModel() override = default;

    // Parses a notation token into a new record; the caller owns its one reference (not autoreleased).
    static SongNoteModel* create(const std::string& token);
    // A silent record of the given beat units; play time and tile length stay 0. The caller owns it.
    static SongNoteModel* createEmpty(int beats);
    // A copy of the numbers, period, token and names of another record; both flags stay false. The caller
    // owns it.
    static SongNoteModel* create(const SongNoteModel& other);
    // Sum of the letter values of a duration text (G 256 ... O 1; other characters add 0).
    static int getDurationByChar(const std::string& duration);

    // The token of this record: "" without names, else the name or "(a&b)" and "[" duration "]".
    std::string toJson() const;
    // Copies every field of another record into this one (the merge note of a joined half-tile pair).
    void copyAllFrom(const SongNoteModel& other);

    const std::vector<std::string>& getNoteNames() const { return m_noteNames; }
    std::vector<std::string>& getNoteNames() { return m_noteNames; }

    TF_PROPERTY(float, PlayTime, 0.0f)
    TF_PROPERTY(float, Length, 0.0f)
    TF_PROPERTY(int, NoteBeats, 0)
    TF_PROPERTY(SongPeriodModel*, PeriodModel, nullptr)
    TF_STRING_PROPERTY(NoteStr)
    TF_PROPERTY(int, TileIndex, 0)
    TF_PROPERTY(float, TileLength, 0.0f)
    TF_FLAG(Empty, false)
    TF_FLAG(Gliding, false)

  private:
    std::vector<std::string> m_noteNames;
};

// The duration letters of a number of beat units: "G" per 256, then the binary expansion in H..O.
std::string GetDurationStr(int beats);
