// The bridge to the note player of the application's Java side: one sample file per note name.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class SoundNotePlayer : public tf::Ref {
  public:
    static constexpr const char* kClassPath = "cn/quillbay/toolkit/NotePlayerLibrary";

    static SoundNotePlayer* getInstance();
    // Drops the singleton (tests); the next getInstance starts with the samples not preloaded.
    static void destroyInstance();
    ~SoundNotePlayer() override;

    virtual bool getIsNotesPreloaded() const { return m_notesPreloaded; }
    virtual void setIsNotesPreloaded(bool value) { m_notesPreloaded = value; }

    // "playSound" with "music/<name>.mp3", when sound is on and the samples are preloaded.
    void playOneNote(const std::string& name);
    // The mixing calls with "music_wav/<name>.wav"; no gate.
    void playTwoNoteInMix(const std::string& first, const std::string& second);
    void playMultiNotes(const std::vector<std::string>& names);
    void startPreloadingNotes();
    void stopAll();
    // The Java side reports the samples loaded: the flag is set and "preload" is posted 0.5 s later.
    void onNotesPreloadCompleted();
    // Walks the timed-stop list; nothing fills that list in this game.
    void onSoundStopUpdate(float dt);

    const std::string& getClassPath() const { return m_classPath; }

  private:
    struct TimedStop {
        float remainingMillis = 0.0f;
        unsigned int audioId = 0;
    };

    SoundNotePlayer();

    bool m_notesPreloaded = false;
    std::string m_classPath;
    std::vector<TimedStop> m_timedStops;
    std::vector<int> m_unused;
};
