// The recording null backend.
#include "engine/audio/NullAudioBackend.h"

namespace tf {

void NullAudioBackend::record(AudioCall call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_calls.size() >= kCallLimit) m_calls.pop_front();
    m_calls.push_back(std::move(call));
}

bool NullAudioBackend::start(const AudioConfig& config) {
    m_config = config;
    AudioCall call;
    call.op = "start";
    record(call);
    return true;
}

void NullAudioBackend::shutdown() {
    AudioCall call;
    call.op = "shutdown";
    record(call);
}

bool NullAudioBackend::preloadEffect(const std::string& path) {
    AudioCall call;
    call.op = "preloadEffect";
    call.path = path;
    record(call);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failing.count(path) == 0;
}

void NullAudioBackend::unloadEffect(const std::string& path) {
    AudioCall call;
    call.op = "unloadEffect";
    call.path = path;
    record(call);
}

unsigned int NullAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                          float gain) {
    AudioCall call;
    call.op = "playEffect";
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    VoiceStartProbe probe;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failing.count(path) == 0) {
            call.id = m_nextId++;
            // Ids only grow, so the first voice is the oldest.
            const std::size_t channels =
                static_cast<std::size_t>(m_config.channels > 0 ? m_config.channels : 1);
            while (m_active.size() >= channels) m_active.erase(m_active.begin());
            m_active.insert(call.id);
        }
        probe = m_probe;
    }
    record(call);
    // Nothing is mixed here, so the voice counts as started the moment it is asked for.
    if (call.id != 0 && probe) probe(call.id);
    return call.id;
}

void NullAudioBackend::stopEffect(unsigned int id) {
    AudioCall call;
    call.op = "stopEffect";
    call.id = id;
    record(call);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_active.erase(id);
}

void NullAudioBackend::stopAllEffects() {
    AudioCall call;
    call.op = "stopAllEffects";
    record(call);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_active.clear();
}

int NullAudioBackend::getPlayingVoiceCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_active.size());
}

void NullAudioBackend::pauseAllEffects() {
    AudioCall call;
    call.op = "pauseAllEffects";
    record(call);
}

void NullAudioBackend::resumeAllEffects() {
    AudioCall call;
    call.op = "resumeAllEffects";
    record(call);
}

void NullAudioBackend::setEffectsVolume(float volume) {
    AudioCall call;
    call.op = "setEffectsVolume";
    call.volume = volume;
    record(call);
}

bool NullAudioBackend::playMusic(const std::string& path, bool loop) {
    AudioCall call;
    call.op = "playMusic";
    call.path = path;
    call.loop = loop;
    record(call);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicPlaying = m_failing.count(path) == 0;
    return m_musicPlaying;
}

void NullAudioBackend::stopMusic(bool release) {
    AudioCall call;
    call.op = "stopMusic";
    call.loop = release;
    record(call);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicPlaying = false;
}

void NullAudioBackend::pauseMusic() {
    AudioCall call;
    call.op = "pauseMusic";
    record(call);
}

void NullAudioBackend::resumeMusic() {
    AudioCall call;
    call.op = "resumeMusic";
    record(call);
}

bool NullAudioBackend::isMusicPlaying() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicPlaying;
}

void NullAudioBackend::setMusicVolume(float volume) {
    AudioCall call;
    call.op = "setMusicVolume";
    call.volume = volume;
    record(call);
}

void NullAudioBackend::setVoiceStartProbe(VoiceStartProbe probe) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_probe = std::move(probe);
}

std::vector<AudioCall> NullAudioBackend::getCalls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<AudioCall>(m_calls.begin(), m_calls.end());
}

std::vector<AudioCall> NullAudioBackend::getCalls(const std::string& op) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<AudioCall> out;
    for (const AudioCall& call : m_calls)
        if (call.op == op) out.push_back(call);
    return out;
}

void NullAudioBackend::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

void NullAudioBackend::setFailingPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failing.insert(path);
}

}  // namespace tf
