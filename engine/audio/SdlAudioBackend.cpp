// The SDL2_mixer backend.
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioFile.h"
#include "engine/base/Log.h"

namespace tf {

namespace {

int toMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// The mixer's finished buffer, before it goes to the device.
void limitMix(void* udata, Uint8* stream, int len) {
    auto* backend = static_cast<SdlAudioBackend*>(udata);
    backend->limitOutput(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

// Runs inside the mixer for voices started while a probe is set; reports the first buffer that carries it.
void probeEffect(int channel, void* stream, int len, void* udata) {
    auto* voice = static_cast<SdlAudioBackend::Voice*>(udata);
    unsigned int id = voice->pendingProbe.exchange(0);
    if (id != 0) voice->owner->reportVoiceStart(id);
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() = default;

SdlAudioBackend::~SdlAudioBackend() { shutdown(); }

bool SdlAudioBackend::start(const AudioConfig& config) {
    if (m_started) return true;
    m_config = config;
    m_config.bufferFrames = std::clamp(m_config.bufferFrames, 64, 512);
    m_config.channels = std::max(m_config.channels, 32);
    if (!m_config.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, m_config.driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TF_LOGE("audio: SDL audio cannot start: %s", SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) TF_LOGW("audio: no MP3 decoder: %s", Mix_GetError());
    // The buffer size is not among the allowed changes: a larger one would add latency to every tap.
    // Float samples: the mixer then sums voices without clamping, and the limiter sees the true sum.
    if (Mix_OpenAudioDevice(m_config.frequency, AUDIO_F32SYS, 2, m_config.bufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        TF_LOGE("audio: cannot open the audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int outChannels = 0;
    Mix_QuerySpec(&m_frequency, &format, &outChannels);
    m_outputChannels = std::max(outChannels, 1);
    if (format == AUDIO_F32SYS) {
        m_limiter = std::make_unique<OutputLimiter>(kOutputCeiling, 0.08f, m_frequency);
        Mix_SetPostMix(limitMix, this);
    } else {
        TF_LOGW("audio: the mixer runs in format 0x%x, not float; its output is not limited", format);
    }
    Mix_AllocateChannels(m_config.channels);
    m_voices.reset(new Voice[m_config.channels]);
    for (int i = 0; i < m_config.channels; ++i) m_voices[i].owner = this;
    m_started = true;
    TF_LOGI("audio: SDL mixer on driver \"%s\": %d Hz, buffer %d frames (%.1f ms), %d voices",
            SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", m_frequency,
            m_config.bufferFrames, 1000.0 * m_config.bufferFrames / (m_frequency > 0 ? m_frequency : 1),
            m_config.channels);
    Mix_VolumeMusic(toMixVolume(m_musicVolume * kVoiceHeadroom));
    return true;
}

void SdlAudioBackend::limitOutput(float* samples, int count) {
    if (m_limiter) m_limiter->process(samples, count / m_outputChannels, m_outputChannels);
}

void SdlAudioBackend::shutdown() {
    if (!m_started) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    if (m_music) Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicPath.clear();
    m_musicData.clear();
    {
        std::lock_guard<std::mutex> lock(m_chunkMutex);
        for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
        m_chunks.clear();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_limiter.reset();
    m_voices.reset();
    m_started = false;
}

bool SdlAudioBackend::preloadEffect(const std::string& path) {
    if (!m_started) return false;
    {
        std::lock_guard<std::mutex> lock(m_chunkMutex);
        if (m_chunks.count(path)) return true;
    }
    std::vector<unsigned char> data;
    if (!readAudioFile(path, data)) return false;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (!chunk) {
        TF_LOGW("audio: cannot decode \"%s\": %s", path.c_str(), Mix_GetError());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_chunkMutex);
    auto inserted = m_chunks.emplace(path, chunk);
    if (!inserted.second) Mix_FreeChunk(chunk);  // another loader thread got there first
    return true;
}

void SdlAudioBackend::unloadEffect(const std::string& path) {
    if (!m_started) return;
    Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_chunkMutex);
        auto it = m_chunks.find(path);
        if (it == m_chunks.end()) return;
        chunk = it->second;
        m_chunks.erase(it);
    }
    // A chunk must not be freed while a voice still reads it.
    for (int ch = 0; ch < m_config.channels; ++ch)
        if (Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(chunk);
}

Mix_Chunk* SdlAudioBackend::findChunk(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_chunkMutex);
    auto it = m_chunks.find(path);
    return it == m_chunks.end() ? nullptr : it->second;
}

int SdlAudioBackend::pickChannel() {
    int oldest = 0;
    for (int ch = 0; ch < m_config.channels; ++ch) {
        if (!Mix_Playing(ch)) return ch;
        if (m_voices[ch].id < m_voices[oldest].id) oldest = ch;
    }
    // Every voice busy: the oldest note gives way, as a piano's oldest string would have faded most.
    Mix_HaltChannel(oldest);
    return oldest;
}

void SdlAudioBackend::applyVolume(int channel) {
    Mix_Volume(channel, toMixVolume(m_voices[channel].gain * m_effectsVolume * kVoiceHeadroom));
}

unsigned int SdlAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                         float gain) {
    if (!m_started) return 0;
    Mix_Chunk* chunk = findChunk(path);
    if (!chunk) {
        if (!preloadEffect(path)) return 0;
        chunk = findChunk(path);
        if (!chunk) return 0;
    }
    if (pitch != 1.0f && !m_pitchWarned) {
        TF_LOGW("audio: pitch changes are not supported by the mixer; effects play at their own pitch");
        m_pitchWarned = true;
    }
    int channel = pickChannel();
    Voice& voice = m_voices[channel];
    unsigned int id = m_nextId++;
    if (m_nextId == 0) m_nextId = 1;
    voice.id = id;
    voice.gain = gain;
    applyVolume(channel);
    pan = std::clamp(pan, -1.0f, 1.0f);
    Uint8 left = static_cast<Uint8>(255 * (pan > 0 ? 1.0f - pan : 1.0f));
    Uint8 right = static_cast<Uint8>(255 * (pan < 0 ? 1.0f + pan : 1.0f));
    Mix_SetPanning(channel, left, right);
    if (m_probeOn.load()) {
        voice.pendingProbe.store(id);
        Mix_RegisterEffect(channel, probeEffect, nullptr, &voice);
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        TF_LOGW("audio: cannot play \"%s\": %s", path.c_str(), Mix_GetError());
        voice.id = 0;
        return 0;
    }
    return id;
}

void SdlAudioBackend::reportVoiceStart(unsigned int id) {
    std::lock_guard<std::mutex> lock(m_probeMutex);
    if (m_probe) m_probe(id);
}

void SdlAudioBackend::stopEffect(unsigned int id) {
    if (!m_started || id == 0) return;
    for (int ch = 0; ch < m_config.channels; ++ch) {
        if (m_voices[ch].id == id) {
            if (Mix_Playing(ch)) Mix_HaltChannel(ch);
            return;
        }
    }
}

int SdlAudioBackend::getPlayingVoiceCount() const { return m_started ? Mix_Playing(-1) : 0; }

void SdlAudioBackend::stopAllEffects() {
    if (m_started) Mix_HaltChannel(-1);
}

void SdlAudioBackend::pauseAllEffects() {
    if (m_started) Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    if (m_started) Mix_Resume(-1);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_started) return;
    for (int ch = 0; ch < m_config.channels; ++ch) applyVolume(ch);
}

bool SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!m_started) return false;
    if (m_music && path == m_musicPath) {
        Mix_HaltMusic();
    } else {
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicPath.clear();
        if (!readAudioFile(path, m_musicData)) return false;
        m_music =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(m_musicData.data(), static_cast<int>(m_musicData.size())), 1);
        if (!m_music) {
            TF_LOGW("audio: cannot decode music \"%s\": %s", path.c_str(), Mix_GetError());
            m_musicData.clear();
            return false;
        }
        m_musicPath = path;
    }
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        TF_LOGW("audio: cannot play music \"%s\": %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudioBackend::stopMusic(bool release) {
    if (!m_started) return;
    Mix_HaltMusic();
    if (release && m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicPath.clear();
        m_musicData.clear();
    }
}

void SdlAudioBackend::pauseMusic() {
    if (m_started) Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (m_started) Mix_ResumeMusic();
}

bool SdlAudioBackend::isMusicPlaying() const { return m_started && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioBackend::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_started) Mix_VolumeMusic(toMixVolume(m_musicVolume * kVoiceHeadroom));
}

void SdlAudioBackend::setVoiceStartProbe(VoiceStartProbe probe) {
    std::lock_guard<std::mutex> lock(m_probeMutex);
    m_probe = std::move(probe);
    m_probeOn.store(static_cast<bool>(m_probe));
}

}  // namespace tf
