// A peak limiter for the mixer's output: the sum of the voices is scaled down, just as much as needed,
// wherever it would pass the ceiling, and comes back to unity gain smoothly afterwards.
#pragma once

namespace tf {

class OutputLimiter {
  public:
    // ceiling: the largest magnitude let out (full scale is 1). releaseSeconds: how long the gain takes to
    // recover most of the way (1 - 1/e) after a peak. Both are clamped to sensible values.
    OutputLimiter(float ceiling, float releaseSeconds, int sampleRate);

    // Limits interleaved float frames in place. The gain at each frame is the same for every channel, so
    // the stereo image holds; no sample leaves with a magnitude above the ceiling.
    void process(float* samples, int frames, int channels);

    float getCeiling() const { return m_ceiling; }
    // The gain applied to the last frame (1 when nothing was limited).
    float getGain() const { return m_gain; }

  private:
    float m_ceiling;
    float m_release;  // share of the way back to unity gain each frame
    float m_gain = 1.0f;
};

}  // namespace tf
