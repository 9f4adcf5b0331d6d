// Measurements of decoded sounds for the asset tests: onset, loudness, pitch, file headers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tftest {

// Mono float samples at a known rate.
struct Pcm {
    std::vector<float> samples;
    int rate = 0;
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

double peakOf(const std::vector<float>& x);
// 20 log10 of a linear level, with silence clamped to -200 dB.
double toDb(double linear);
// Milliseconds from the start to the first sample within `belowPeakDb` of the peak; -1 for silence.
double onsetMs(const Pcm& pcm, double belowPeakDb);
// RMS of the last `ms` milliseconds relative to the peak, in dB.
double tailDb(const Pcm& pcm, double ms);
// K-weighted mean square (the broadcast loudness pre-filter) of a window, in LUFS.
double loudnessLufs(const Pcm& pcm, double startSeconds, double lengthSeconds);

// Spectral centroid (20 Hz - 16 kHz, magnitude-weighted) of an 8192-sample Hann window starting
// 20 ms after the onset, over `fundamentalHz`: how bright a key sounds for its pitch.
double brightnessOverFundamental(const Pcm& pcm, double fundamentalHz);
// Level of 50-150 ms after the onset over the level of 1.0-1.3 s after it, in dB: how fast a key dies.
double decayDb(const Pcm& pcm);

struct PitchEstimate {
    double hz = 0.0;
    // Level of the odd partials of `hz` over the level halfway between partials: high for a tone
    // whose fundamental really is `hz`, near zero for one an octave above or below it.
    double contrastDb = 0.0;
};

// Estimates the fundamental near `expectedHz` from the partials of the steady part (after the
// attack), judging low notes by where their harmonics lie, since their fundamental is weak.
PitchEstimate estimatePitch(const Pcm& pcm, double expectedHz);
double centsBetween(double hz, double referenceHz);

// The first MPEG audio frame header of an MP3 file: sample rate and channel count.
struct Mp3Format {
    bool found = false;
    int rate = 0;
    int channels = 0;
};
Mp3Format readMp3Format(const std::string& path);

}  // namespace tftest
