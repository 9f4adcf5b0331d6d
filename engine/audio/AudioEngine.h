// The engine's sound engine: effects and background music through one chosen backend.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace tf {

enum class AudioBackendKind { Null, Sdl };

class AudioEngine {
  public:
    static AudioEngine* getInstance();

    // Picks and starts a backend. The SDL backend falls back to the null one (with a log line) when no
    // device opens, so the game still runs silently. Ends a backend already running first.
    bool start(AudioBackendKind kind, const AudioConfig& config = AudioConfig());
    // Installs a backend that was made elsewhere (tests keep a pointer to a NullAudioBackend).
    bool start(std::unique_ptr<AudioBackend> backend, const AudioConfig& config = AudioConfig());
    // Stops every sound and closes the device; calls after it do nothing until the next start.
    void end();
    // The running backend, or null before start.
    AudioBackend* getBackend() const { return m_backend.get(); }

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // Gives the effect's id, or 0 when it could not be played (not started, file missing or undecodable).
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void playBackgroundMusic(const std::string& path, bool loop = false);
    // Stops the music; release also frees it, otherwise it stays ready to play again.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    // Volumes are 0..1; values outside are clamped. They survive a change of backend.
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    void setVoiceStartProbe(VoiceStartProbe probe);

  private:
    AudioEngine() = default;
    std::unique_ptr<AudioBackend> m_backend;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
};

}  // namespace tf
