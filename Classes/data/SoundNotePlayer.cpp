// Note samples played by the Java note player.
#include "data/SoundNotePlayer.h"

#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GameThreadQueue.h"

namespace {
SoundNotePlayer* s_player = nullptr;
const char* const kPreloadNotice = "preload";
const char* const kPreloadTimerKey = "notes_preload_notice";
}  // namespace

SoundNotePlayer* SoundNotePlayer::getInstance() {
    if (!s_player) s_player = new SoundNotePlayer();
    return s_player;
}

void SoundNotePlayer::destroyInstance() { tf::safeRelease(s_player); }

SoundNotePlayer::SoundNotePlayer() : m_classPath(kClassPath) {}

SoundNotePlayer::~SoundNotePlayer() {
    tf::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void SoundNotePlayer::playOneNote(const std::string& name) {
    if (!GameData::getInstance()->getIsVoiceEnable() || !m_notesPreloaded) return;
    tf::JniHelper::callStaticVoidMethod(m_classPath, "playSound", "(Ljava/lang/String;)V",
                                        {tf::formatString("music/%s.mp3", name.c_str())});
}

void SoundNotePlayer::playTwoNoteInMix(const std::string& first, const std::string& second) {
    tf::JniHelper::callStaticVoidMethod(m_classPath, "playTwoSoundsInMix",
                                        "(Ljava/lang/String;Ljava/lang/String;)V",
                                        {tf::formatString("music_wav/%s.wav", first.c_str()),
                                         tf::formatString("music_wav/%s.wav", second.c_str())});
}

void SoundNotePlayer::playMultiNotes(const std::vector<std::string>& names) {
    std::string paths;
    for (const std::string& name : names) paths += tf::formatString("music_wav/%s.wav;", name.c_str());
    tf::JniHelper::callStaticVoidMethod(m_classPath, "playSoundsInMix", "(Ljava/lang/String;)V", {paths});
}

void SoundNotePlayer::startPreloadingNotes() {
    tf::JniHelper::callStaticVoidMethod(m_classPath, "startPreload", "()V");
}

void SoundNotePlayer::stopAll() {
    if (!m_notesPreloaded) return;
    tf::JniHelper::callStaticVoidMethod(m_classPath, "stopAll", "()V");
}

void SoundNotePlayer::onNotesPreloadCompleted() {
    m_notesPreloaded = true;
    tf::Director::getInstance()->getScheduler()->schedule(
        [](float) { tf::NotificationCenter::getInstance()->postNotification(kPreloadNotice); }, this, 0.5f, 0,
        0.5f, false, kPreloadTimerKey);
}

void SoundNotePlayer::onSoundStopUpdate(float /*dt*/) {
    for (size_t i = m_timedStops.size(); i-- > 0;) {
        m_timedStops[i].remainingMillis -= 16.6f;
        if (m_timedStops[i].remainingMillis <= 0.0f) {
            tf::AudioEngine::getInstance()->stopEffect(m_timedStops[i].audioId);
            m_timedStops.erase(m_timedStops.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The note player's report that its samples are loaded. It may come from any thread: the work is
// queued and runs on the game thread at the start of the next frame.
extern "C" JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_NotePlayerLibrary_onPreloadCompleted(JNIEnv*,
                                                                                                jclass) {
    tf::GameThreadQueue::getInstance()->post(
        [] { SoundNotePlayer::getInstance()->onNotesPreloadCompleted(); });
}
