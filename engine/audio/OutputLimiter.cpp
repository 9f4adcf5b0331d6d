// The output limiter.
#include "engine/audio/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace tf {

OutputLimiter::OutputLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : m_ceiling(std::clamp(ceiling, 0.01f, 1.0f)) {
    const float frames = std::max(releaseSeconds, 0.001f) * static_cast<float>(std::max(sampleRate, 1));
    m_release = 1.0f - std::exp(-1.0f / frames);
}

void OutputLimiter::process(float* samples, int frames, int channels) {
    if (!samples || frames <= 0 || channels <= 0) return;
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<long>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // Attack at once (no sample may pass the ceiling); release gradually.
        const float allowed = peak > m_ceiling ? m_ceiling / peak : 1.0f;
        m_gain = std::min(m_gain + (1.0f - m_gain) * m_release, allowed);
        for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * m_gain, -m_ceiling, m_ceiling);
    }
}

}  // namespace tf
