// The song catalogue, the loaded song, the tile sequencer and every sound of the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "frame/Property.h"

class SongModel;
class SongNoteModel;
class SoundWaitingForPlay;

class SongManager : public tf::Ref {
  public:
    static constexpr int kMaxSongs = 300;

    static SongManager* getInstance();
    // Drops the singleton so the next getInstance reads the catalogue again (tests, data-layer restart).
    static void destroyInstance();
    ~SongManager() override;

    // Catalogue.
    SongModel* getSongByID(int id) const;
    // The song at a catalogue place, null outside 0..count-1.
    SongModel* getSongAt(int place) const;
    int getCurSongID() const;
    int getNoteIndex(const std::string& name);

    // Loading: makes the song current and reads its file the first time.
    void loadSong(int id);
    void loadSongByIndex(int place);

    // Sequencer. Notes handed out are the song's own records, except the rests put in the
    // accompaniment list: those are new and autoreleased, so a holder that keeps one retains it.
    SongNoteModel* nextTile(std::vector<SongNoteModel*>& accompaniment, SongNoteModel& mergeNote);
    SongNoteModel* next(std::vector<SongNoteModel*>& accompaniment);
    void reset();

    // Notes (through the Java note player) and effects and music (through the engine's sound engine).
    void playNote(SongNoteModel* note, bool unused = false);
    void playOneNote(const std::string& name, float unusedVolume = 1.0f, bool unused = false);
    void playMultiNotesAtOnce(const std::vector<std::string>& names);
    void playClickEffect();
    void playErrorEffect();
    int playEffect(const std::string& path, bool loop = false);
    void preloadEffect(const std::string& path);
    void stopEffect(int effectId);
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    void stopAllEffects();
    void startPreload();
    bool getIsNotesPreloaded() const;
    bool isAndroidKitKat();
    // Queues a note to sound after a waiting time (long tiles); takes a reference of the entry.
    void addWaitingNote(SoundWaitingForPlay* entry);
    size_t getWaitingNoteCount() const { return m_waitingNotes.size(); }

    // Listen mode: plays a song by itself as a preview.
    void playSong(int id);
    void stopPlaySong();
    bool playSound(bool waiting);

    // Developer tools writing their reports under the writable path's "output/".
    void calculateTilesSpeed();
    void printSongName();
    void printPaidSongs();
    void sortByTilesSpeed(int firstNumber);

    TF_PROPERTY(int, CurBattleSongIndex, 0)
    TF_PROPERTY(SongModel*, Song, nullptr)
    TF_FLAG(SongFinished, false)
    TF_PROPERTY(int, SongCount, 0)
    TF_FLAG(InListen, false)

  public:
    // Stored flag kept for its accessors; readiness of the samples is asked of SoundNotePlayer.
    virtual bool getIsNotesPreloadedFlag() const { return m_notesPreloadedFlag; }
    virtual void setIsNotesPreloaded(bool value) { m_notesPreloadedFlag = value; }

    // Timer bodies (scheduled on the manager itself).
    void onBackgroundNotePlaying(float dt);
    void onGlidingTick(float dt);
    void onListenTick(float dt);
    void onAccompanimentTick(float dt);

  private:
    SongManager();
    void readCatalogue();
    void readSongNames();
    // Reads the song's file (decoding it when song data is encrypted) through readSongFileText into the
    // song's chapters; false, with the song left unread, when the file is missing or is not a song.
    bool readSongFile(SongModel* song);
    SongNoteModel* sequence(std::vector<SongNoteModel*>& accompaniment, SongNoteModel* mergeNote);
    void startBackgroundTimer();
    void stopAllTimers();
    void resetListenTiming();
    void clearListenAccompaniment();
    bool soundIsOn() const;
    int64_t nowMillisOfDay() const;

    bool m_notesPreloadedFlag = false;
    SongModel* m_songs[kMaxSongs] = {};
    std::vector<SoundWaitingForPlay*> m_waitingNotes;
    std::map<std::string, int> m_noteIndex;
    int m_clickCount = 0;
    std::vector<std::string> m_glidingQueue;
    float m_glidingCountdown = 0.0f;
    int m_glidingIndex = 0;
    int64_t m_mainWait = 0;
    int64_t m_accompanimentWait = 0;
    int64_t m_mainStart = -1;
    int64_t m_accompanimentStart = -1;
    std::vector<SongNoteModel*> m_listenAccompaniment;
    int m_listenAccompanimentIndex = 0;
};
