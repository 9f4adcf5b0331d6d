// A note that a long tile queued to sound after a waiting time.
#pragma once

#include "engine/base/Ref.h"

class SongNoteModel;

class SoundWaitingForPlay : public tf::Ref {
  public:
    // Retains the note until the entry goes.
    static SoundWaitingForPlay* create(SongNoteModel* note, float waitingTime);
    ~SoundWaitingForPlay() override;

    SongNoteModel* getPlayingNote() const { return m_note; }
    // Retains the new note and lets go of the one held before.
    void setPlayingNote(SongNoteModel* note);
    virtual float getWaitingTime() const { return m_waitingTime; }
    virtual void setWaitingTime(float seconds) { m_waitingTime = seconds; }

  private:
    SoundWaitingForPlay() = default;
    SongNoteModel* m_note = nullptr;
    float m_waitingTime = 0.0f;
};
