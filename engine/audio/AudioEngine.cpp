// The sound engine's front: forwards to the backend and keeps the volumes.
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"

namespace tf {

// Passes sound calls to the one backend it owns and keeps the two volumes itself, so they outlast
// any backend. Both start overloads end the running backend before they start another and hand the
// new one the stored volumes. With no backend, calls that play or control sound do nothing,
// playEffect gives 0, and volume changes are still remembered.
AudioEngine* AudioEngine::getInstance() {
    static AudioEngine s_instance;
    return &s_instance;
}

bool AudioEngine::start(AudioBackendKind kind, const AudioConfig& config) {
    if (kind == AudioBackendKind::Sdl) {
        // The old backend is shut down before the new one tries to open its device.
        end();
        auto sdl = std::make_unique<SdlAudioBackend>();
        if (sdl->start(config)) {
            m_backend = std::move(sdl);
            // A new backend knows nothing of volumes set earlier, so they are applied before any
            // sound can be played through this class.
            m_backend->setEffectsVolume(m_effectsVolume);
            m_backend->setMusicVolume(m_musicVolume);
            return true;
        }
        TF_LOGW("audio: falling back to silent audio");
        start(std::make_unique<NullAudioBackend>(), config);
        // False here means that the SDL backend did not start, not that the engine has no backend:
        // the null one was handed to the other overload just above.
        return false;
    }
    return start(std::make_unique<NullAudioBackend>(), config);
}

bool AudioEngine::start(std::unique_ptr<AudioBackend> backend, const AudioConfig& config) {
    end();
    // The previous backend is already gone by now, so passing null leaves the engine with none.
    if (!backend) return false;
    // The backend becomes a member only after it has started; one that fails is destroyed with the
    // parameter on return.
    if (!backend->start(config)) {
        TF_LOGE("audio: backend \"%s\" did not start", backend->getName());
        return false;
    }
    m_backend = std::move(backend);
    m_backend->setEffectsVolume(m_effectsVolume);
    m_backend->setMusicVolume(m_musicVolume);
    return true;
}

void AudioEngine::end() {
    // Makes a repeated end, or one before the first start, harmless.
    if (!m_backend) return;
    m_backend->shutdown();
    m_backend.reset();
}

void AudioEngine::preloadEffect(const std::string& path) {
    // The backend's result is dropped, so a caller does not learn here that a file could not be
    // read.
    if (m_backend) m_backend->preloadEffect(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    if (m_backend) m_backend->unloadEffect(path);
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    return m_backend ? m_backend->playEffect(path, loop, pitch, pan, gain) : 0;
}

void AudioEngine::stopEffect(unsigned int id) {
    if (m_backend) m_backend->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (m_backend) m_backend->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    if (m_backend) m_backend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    if (m_backend) m_backend->resumeAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (m_backend) m_backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic(bool release) {
    if (m_backend) m_backend->stopMusic(release);
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_backend) m_backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_backend) m_backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return m_backend && m_backend->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored even when nothing is running, and the next start applies it. A volume of 1.5 is kept
    // as 1.0.
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_backend) m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_backend) m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::setVoiceStartProbe(VoiceStartProbe probe) {
    // Unlike the volumes, the probe is not kept here: it reaches only the backend running now, so
    // set it after start.
    if (m_backend) m_backend->setVoiceStartProbe(std::move(probe));
}

}  // namespace tf
