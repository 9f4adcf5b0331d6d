// A silent backend that records every call, for headless runs and tests.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace tf {

struct AudioCall {
    std::string op;  // "start", "preloadEffect", "playEffect", "stopEffect", "playMusic", ...
    std::string path;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;
    unsigned int id = 0;
};

class NullAudioBackend : public AudioBackend {
  public:
    const char* getName() const override { return "null"; }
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
    int getBufferFrames() const override { return m_config.bufferFrames; }
    int getFrequency() const override { return m_config.frequency; }
    int getPlayingVoiceCount() const override;

    // A copy of the calls so far, in order.
    std::vector<AudioCall> getCalls() const;
    // The calls with one op, e.g. every "playEffect".
    std::vector<AudioCall> getCalls(const std::string& op) const;
    void clearCalls();
    // Makes preloadEffect and playEffect of this path fail, as a missing or broken file would.
    void setFailingPath(const std::string& path);

  private:
    void record(AudioCall call);

    mutable std::mutex m_mutex;
    std::vector<AudioCall> m_calls;
    std::set<std::string> m_failing;
    AudioConfig m_config;
    VoiceStartProbe m_probe;
    unsigned int m_nextId = 1;
    bool m_musicPlaying = false;
    std::set<unsigned int> m_active;  // nothing ends by itself here: a voice sounds until it is stopped
};

}  // namespace tf
