// Every sound of the game: notes through the Java note player, effects and music through the sound engine,
// the queue of notes that long tiles schedule, the click tune and listen mode.
#include <algorithm>

#include "data/GameData.h"
#include "data/NoteNames.h"
#include "data/SongManager.h"
#include "data/SongNoteModel.h"
#include "data/SoundNotePlayer.h"
#include "data/SoundWaitingForPlay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/Clock.h"

namespace {
constexpr float kNoteTimerStep = 0.016f;
constexpr float kGlidingStep = 0.1f;
constexpr float kAccompanimentStep = 0.01f;
const char* const kErrorEffect = "audio/error_piano.mp3";
const char* const kListenNotice = "listen";
const char* const kListenFinishNotice = "listen_finish";
const char* const kAppActivity = "com/marrowlane/Tunefrost/AppActivity";
const char* const kClickTune[] = {"e2", "e2", "g2", "a2", "c3", "c3", "a2", "g2", "g2", "a2", "g2"};

tf::Scheduler* scheduler() { return tf::Director::getInstance()->getScheduler(); }
void post(const char* name) { tf::NotificationCenter::getInstance()->postNotification(name); }
}  // namespace

bool SongManager::soundIsOn() const { return GameData::getInstance()->getIsVoiceEnable(); }

int64_t SongManager::nowMillisOfDay() const { return tf::Clock::getInstance()->monotonicMillis(); }

void SongManager::startBackgroundTimer() {
    scheduler()->schedule(&SongManager::onBackgroundNotePlaying, this, kNoteTimerStep, false);
}

void SongManager::stopAllTimers() { scheduler()->unscheduleAllForTarget(this); }

void SongManager::playNote(SongNoteModel* note, bool /*unused*/) {
    if (!note || note->getIsEmpty()) return;
    const std::vector<std::string>& names = note->getNoteNames();
    if (note->getIsGliding()) {
        if (names.empty()) return;
        playOneNote(names.front());
        if (names.size() < 2) return;
        m_glidingQueue.assign(names.begin() + 1, names.end());
        m_glidingCountdown = kGlidingStep;
        m_glidingIndex = 0;
        if (!scheduler()->isScheduled(&SongManager::onGlidingTick, this)) {
            scheduler()->schedule(&SongManager::onGlidingTick, this, kNoteTimerStep, false);
        }
        return;
    }
    for (const std::string& name : names) playOneNote(name);
}

void SongManager::onGlidingTick(float dt) {
    if (m_glidingCountdown > 0.0f) {
        m_glidingCountdown -= dt;
        return;
    }
    if (m_glidingIndex < static_cast<int>(m_glidingQueue.size())) {
        playOneNote(m_glidingQueue[static_cast<size_t>(m_glidingIndex)]);
        m_glidingCountdown = kGlidingStep;
        ++m_glidingIndex;
    }
    if (m_glidingIndex >= static_cast<int>(m_glidingQueue.size())) {
        scheduler()->unschedule(&SongManager::onGlidingTick, this);
    }
}

void SongManager::playOneNote(const std::string& name, float /*unusedVolume*/, bool /*unused*/) {
    // The silent names stand for rests and muted half tiles: they never reach the note player.
    if (isSilentNoteName(name)) return;
    if (!soundIsOn() || !getIsNotesPreloaded()) return;
    SoundNotePlayer::getInstance()->playOneNote(name);
}

void SongManager::playMultiNotesAtOnce(const std::vector<std::string>& names) {
    if (!soundIsOn() || !getIsNotesPreloaded() || names.empty()) return;
    size_t i = 0;
    for (; i + 1 < names.size(); i += 2)
        SoundNotePlayer::getInstance()->playTwoNoteInMix(names[i], names[i + 1]);
    if (i < names.size()) SoundNotePlayer::getInstance()->playOneNote(names[i]);
}

void SongManager::playClickEffect() {
    if (!soundIsOn() || !getIsNotesPreloaded()) return;
    if (m_clickCount > 10) m_clickCount = 0;
    playOneNote(kClickTune[m_clickCount]);
    ++m_clickCount;
}

void SongManager::playErrorEffect() {
    if (!soundIsOn()) return;
    tf::AudioEngine::getInstance()->playEffect(kErrorEffect, false);
}

int SongManager::playEffect(const std::string& path, bool loop) {
    if (!soundIsOn()) return -1;
    return static_cast<int>(tf::AudioEngine::getInstance()->playEffect(path, loop, 1.0f, 0.0f, 1.0f));
}

void SongManager::preloadEffect(const std::string& path) {
    tf::AudioEngine::getInstance()->preloadEffect(path);
}

void SongManager::stopEffect(int effectId) {
    if (!soundIsOn()) return;
    tf::AudioEngine::getInstance()->stopEffect(static_cast<unsigned int>(effectId));
}

void SongManager::playMusic(const std::string& path, bool loop) {
    if (!soundIsOn()) return;
    tf::AudioEngine::getInstance()->playBackgroundMusic(path, loop);
}

void SongManager::stopMusic() {
    if (!soundIsOn()) return;
    tf::AudioEngine::getInstance()->stopBackgroundMusic(false);
}

void SongManager::stopAllEffects() {
    if (!soundIsOn()) return;
    tf::AudioEngine::getInstance()->stopAllEffects();
}

void SongManager::startPreload() {
    tf::JniHelper::callStaticVoidMethod(SoundNotePlayer::kClassPath, "startPreload2", "()V");
}

bool SongManager::getIsNotesPreloaded() const {
    return SoundNotePlayer::getInstance()->getIsNotesPreloaded();
}

bool SongManager::isAndroidKitKat() {
    return tf::JniHelper::callStaticBooleanMethod(kAppActivity, "isKITKAT", "()Z");
}

void SongManager::addWaitingNote(SoundWaitingForPlay* entry) {
    if (!entry) return;
    entry->retain();
    m_waitingNotes.push_back(entry);
}

void SongManager::onBackgroundNotePlaying(float /*dt*/) {
    for (size_t i = m_waitingNotes.size(); i-- > 0;) {
        SoundWaitingForPlay* entry = m_waitingNotes[i];
        entry->setWaitingTime(entry->getWaitingTime() - kNoteTimerStep);
        if (entry->getWaitingTime() > 0.0f) continue;
        m_waitingNotes.erase(m_waitingNotes.begin() + static_cast<std::ptrdiff_t>(i));
        playNote(entry->getPlayingNote());
        entry->release();
    }
}

void SongManager::clearListenAccompaniment() {
    for (SongNoteModel* note : m_listenAccompaniment) note->release();
    m_listenAccompaniment.clear();
    m_listenAccompanimentIndex = 0;
}

void SongManager::playSong(int id) {
    m_isInListen = true;
    scheduler()->unschedule(&SongManager::onListenTick, this);
    scheduler()->unschedule(&SongManager::onAccompanimentTick, this);
    loadSong(id);
    scheduler()->schedule(&SongManager::onListenTick, this, 0.0f, false);
    post(kListenNotice);
}

void SongManager::stopPlaySong() {
    m_isInListen = false;
    scheduler()->unschedule(&SongManager::onListenTick, this);
    scheduler()->unschedule(&SongManager::onAccompanimentTick, this);
    post(kListenNotice);
}

void SongManager::onListenTick(float /*dt*/) {
    if (playSound(true)) return;
    stopPlaySong();
    post(kListenFinishNotice);
}

bool SongManager::playSound(bool waiting) {
    if (m_isSongFinished) return false;
    const int64_t now = nowMillisOfDay();
    if (waiting && m_mainStart >= 0 && now - m_mainStart < m_mainWait) return true;

    scheduler()->unschedule(&SongManager::onAccompanimentTick, this);
    clearListenAccompaniment();
    std::vector<SongNoteModel*> accompaniment;
    SongNoteModel* main = next(accompaniment);
    if (!main) return false;
    // The rests among them are autoreleased: the list keeps its own references.
    for (SongNoteModel* note : accompaniment) {
        note->retain();
        m_listenAccompaniment.push_back(note);
    }
    playNote(main);
    m_mainWait = static_cast<int64_t>(main->getPlayTime() * 1000.0f);
    m_mainStart = now;
    if (m_listenAccompaniment.empty()) return true;

    playNote(m_listenAccompaniment.front());
    if (m_listenAccompaniment.size() == 1) return true;
    m_accompanimentWait =
        static_cast<int64_t>((m_listenAccompaniment.front()->getPlayTime() - 0.016f) * 1000.0f);
    m_accompanimentStart = now;
    m_listenAccompanimentIndex = 1;
    scheduler()->schedule(&SongManager::onAccompanimentTick, this, kAccompanimentStep, false);
    return true;
}

void SongManager::onAccompanimentTick(float /*dt*/) {
    const int count = static_cast<int>(m_listenAccompaniment.size());
    if (m_listenAccompanimentIndex >= count) {
        scheduler()->unschedule(&SongManager::onAccompanimentTick, this);
        return;
    }
    const int64_t now = nowMillisOfDay();
    if (now - m_accompanimentStart < m_accompanimentWait) return;
    SongNoteModel* note = m_listenAccompaniment[static_cast<size_t>(m_listenAccompanimentIndex)];
    playNote(note);
    m_accompanimentWait = static_cast<int64_t>(note->getPlayTime() * 1000.0f);
    m_accompanimentStart = now;
    if (m_listenAccompanimentIndex < count - 1) {
        ++m_listenAccompanimentIndex;
    } else {
        scheduler()->unschedule(&SongManager::onAccompanimentTick, this);
    }
}
