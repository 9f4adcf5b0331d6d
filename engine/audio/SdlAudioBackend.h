// Sound on SDL2_mixer: decoded effects played on a fixed set of voices, and streamed background music.
// The mixer sums in floating point: every voice (and the music) plays at kVoiceHeadroom of its volume, and a
// limiter on the sum keeps the output below full scale however many voices start together.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OutputLimiter.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tf {

class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    const char* getName() const override { return "sdl"; }
    bool start(const AudioConfig& config) override;
    void shutdown() override;
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void setVoiceStartProbe(VoiceStartProbe probe) override;
    int getBufferFrames() const override { return m_started ? m_config.bufferFrames : 0; }
    int getFrequency() const override { return m_started ? m_frequency : 0; }
    int getPlayingVoiceCount() const override;

    // One per voice: which effect it sounds and whether the probe still waits for its first mix.
    struct Voice {
        unsigned int id = 0;
        float gain = 1.0f;
        std::atomic<unsigned int> pendingProbe{0};
        SdlAudioBackend* owner = nullptr;
    };
    void reportVoiceStart(unsigned int id);
    // Runs on the mixer's thread over each finished buffer of float frames.
    void limitOutput(float* samples, int frames);

    // The share of its volume each voice plays at: two voices at full scale together reach full scale.
    static constexpr float kVoiceHeadroom = 0.5f;
    // The output never passes this magnitude (about -0.5 dB).
    static constexpr float kOutputCeiling = 0.944f;

  private:
    Mix_Chunk* findChunk(const std::string& path);
    int pickChannel();
    void applyVolume(int channel);

    AudioConfig m_config;
    bool m_started = false;
    int m_frequency = 0;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
    unsigned int m_nextId = 1;
    bool m_pitchWarned = false;

    std::mutex m_chunkMutex;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::unique_ptr<Voice[]> m_voices;

    std::mutex m_probeMutex;
    VoiceStartProbe m_probe;
    std::atomic<bool> m_probeOn{false};

    std::unique_ptr<OutputLimiter> m_limiter;
    int m_outputChannels = 2;

    Mix_Music* m_music = nullptr;
    std::string m_musicPath;
    std::vector<unsigned char> m_musicData;  // the stream reads from this while the music plays
};

}  // namespace tf
