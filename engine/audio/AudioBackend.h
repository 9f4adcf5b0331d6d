// The interface every sound backend implements (SDL mixer, null), and the settings they start with.
#pragma once

#include <functional>
#include <string>

namespace tf {

struct AudioConfig {
    int frequency = 44100;
    // Frames per mixer callback; kept at 512 or below so a tap is heard within about 12 ms.
    int bufferFrames = 512;
    // Voices that can sound at once; chords and fast runs of notes overlap.
    int channels = 32;
    // SDL audio driver to use ("dummy" in tests); empty lets SDL choose.
    std::string driver;
};

// Called once per effect, from the mixer's thread, when the mixer first mixes that effect's voice.
using VoiceStartProbe = std::function<void(unsigned int effectId)>;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* getName() const = 0;
    // Opens the device; false (with a log line) when it cannot.
    virtual bool start(const AudioConfig& config) = 0;
    virtual void shutdown() = 0;

    // Decodes and keeps an effect; safe to call from a loader thread. False when the file cannot be read.
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Starts a voice; gives its id (above 0), or 0 when nothing could be played.
    virtual unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan,
                                    float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void setVoiceStartProbe(VoiceStartProbe probe) = 0;
    // Mixer buffer actually in use, in frames, and the output rate; 0 when not started.
    virtual int getBufferFrames() const = 0;
    virtual int getFrequency() const = 0;
    // Voices sounding (or paused) right now.
    virtual int getPlayingVoiceCount() const = 0;
};

}  // namespace tf
