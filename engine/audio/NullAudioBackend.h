// A silent backend that records its calls, for headless runs and tests. It is also what the program falls
// back to without a sound device, so what it keeps is bounded: the last kCallLimit calls, and as many
// sounding voices as the mixer has channels (the oldest voice gives way, as on the real mixer).
#pragma once

#include <cstddef>
#include <deque>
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
    // Far more than a test reads back (a whole song's notes), well under a megabyte.
    static constexpr std::size_t kCallLimit = 10000;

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

    // A copy of the last kCallLimit calls, in order.
    std::vector<AudioCall> getCalls() const;
    // The calls with one op, e.g. every "playEffect".
    std::vector<AudioCall> getCalls(const std::string& op) const;
    void clearCalls();
    // Makes preloadEffect and playEffect of this path fail, as a missing or broken file would.
    void setFailingPath(const std::string& path);

  private:
    void record(AudioCall call);

    mutable std::mutex m_mutex;
    std::deque<AudioCall> m_calls;
    std::set<std::string> m_failing;
    AudioConfig m_config;
    VoiceStartProbe m_probe;
    unsigned int m_nextId = 1;
    bool m_musicPlaying = false;
    // Nothing ends by itself here: a voice sounds until it is stopped or a newer one takes its channel.
    std::set<unsigned int> m_active;
};

}  // namespace tf
