// The output limiter: quiet sums pass untouched, peaks come out at the ceiling with the channels kept in
// proportion, and the gain recovers after a peak.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/OutputLimiter.h"

namespace tf {
namespace {

constexpr int kRate = 44100;

TEST(OutputLimiter, LimitsOnlyWhatPassesTheCeiling) {
    struct Case {
        const char* what;
        std::vector<float> in;  // stereo frames
        std::vector<float> out;
    } cases[] = {
        {"quiet frames pass untouched", {0.5f, -0.9f, 0.0f, 0.2f}, {0.5f, -0.9f, 0.0f, 0.2f}},
        {"a peak comes out at the ceiling, its partner scaled alike", {1.8f, 0.9f}, {0.9f, 0.45f}},
        {"a negative peak", {-0.3f, -3.6f}, {-0.075f, -0.9f}},
    };
    for (const Case& c : cases) {
        OutputLimiter limiter(0.9f, 0.05f, kRate);
        std::vector<float> samples = c.in;
        limiter.process(samples.data(), static_cast<int>(samples.size() / 2), 2);
        ASSERT_EQ(samples.size(), c.out.size()) << c.what;
        for (size_t i = 0; i < samples.size(); ++i)
            EXPECT_NEAR(samples[i], c.out[i], 1e-6f) << c.what << " " << i;
    }
}

TEST(OutputLimiter, NoSampleOfALoudSumPassesTheCeilingAndTheGainRecovers) {
    OutputLimiter limiter(0.944f, 0.08f, kRate);
    // Five voices of a decaying tone starting together: far above full scale at first.
    std::vector<float> mono(kRate);
    for (int i = 0; i < kRate; ++i)
        mono[i] = 5.0f * std::exp(-8.0f * i / kRate) * std::sin(2.0f * 3.14159265f * 440.0f * i / kRate);
    std::vector<float> stereo;
    for (float v : mono) stereo.insert(stereo.end(), {v, 0.5f * v});
    // In buffers of 512 frames, as the mixer hands them over.
    for (size_t f = 0; f < mono.size(); f += 512) {
        const int frames = static_cast<int>(std::min<size_t>(512, mono.size() - f));
        limiter.process(stereo.data() + 2 * f, frames, 2);
    }
    float peak = 0.0f;
    int checked = 0;
    for (size_t i = 0; i < stereo.size(); i += 2, ++checked) {
        peak = std::max(peak, std::fabs(stereo[i]));
        EXPECT_NEAR(stereo[i + 1], 0.5f * stereo[i], 1e-5f) << "frame " << i / 2;
    }
    EXPECT_EQ(checked, kRate);
    EXPECT_LE(peak, 0.944f);
    EXPECT_GT(peak, 0.9f);
    // Once the tone has decayed below the ceiling the gain goes back to one.
    EXPECT_NEAR(limiter.getGain(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace tf
