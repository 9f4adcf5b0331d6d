// Measurements of decoded sounds for the asset tests: onset, loudness, pitch, file headers.
#include "assets/sound/SoundAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <limits>

namespace tftest {

namespace {

constexpr double kPi = 3.14159265358979323846;

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * kPi / double(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The loudness pre-filter's two stages, derived for any sample rate.
Biquad highShelf(double rate) {
    const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, g / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Magnitude spectrum (dB) of a Hann-windowed stretch, zero-padded for fine bins.
struct Spectrum {
    std::vector<double> db;
    double binHz = 0;

    // The strongest bin within +-tolFrac of f, refined between bins; -inf above the top bin.
    std::pair<double, double> peakNear(double f, double tolFrac) const {
        const double lo = f * (1 - tolFrac) / binHz, hi = f * (1 + tolFrac) / binHz;
        const long first = std::max(1L, long(std::ceil(lo)));
        const long last = std::min(long(db.size()) - 2, long(std::floor(hi)));
        if (first > last) return {f, -std::numeric_limits<double>::infinity()};
        long best = first;
        for (long k = first; k <= last; ++k)
            if (db[k] > db[best]) best = k;
        const double l = db[best - 1], c = db[best], r = db[best + 1];
        const double den = l - 2 * c + r;
        const double shift = den < 0 ? std::clamp(0.5 * (l - r) / den, -0.5, 0.5) : 0.0;
        return {(double(best) + shift) * binHz, c - 0.25 * (l - r) * shift};
    }
};

Spectrum spectrumOf(const Pcm& pcm, double startSeconds, size_t length, size_t fftSize) {
    std::vector<std::complex<double>> buf(fftSize);
    const size_t start = size_t(startSeconds * pcm.rate);
    const size_t avail = start < pcm.samples.size() ? pcm.samples.size() - start : 0;
    const size_t n = std::min(length, avail);
    for (size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n));
        buf[i] = pcm.samples[start + i] * w;
    }
    fft(buf);
    Spectrum s;
    s.binHz = double(pcm.rate) / double(fftSize);
    s.db.resize(fftSize / 2);
    for (size_t k = 0; k < s.db.size(); ++k) s.db[k] = 20 * std::log10(std::abs(buf[k]) + 1e-12);
    return s;
}

}  // namespace

double peakOf(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, double(std::fabs(v)));
    return p;
}

double toDb(double linear) { return linear > 0 ? 20 * std::log10(linear) : -200.0; }

double onsetMs(const Pcm& pcm, double belowPeakDb) {
    const double peak = peakOf(pcm.samples);
    if (peak <= 0 || pcm.rate <= 0) return -1;
    const double th = peak * std::pow(10.0, belowPeakDb / 20);
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        if (std::fabs(pcm.samples[i]) >= th) return 1000.0 * double(i) / pcm.rate;
    return -1;
}

double tailDb(const Pcm& pcm, double ms) {
    const size_t n = std::min(pcm.samples.size(), size_t(ms * pcm.rate / 1000));
    if (n == 0) return -200.0;
    double sum = 0;
    for (size_t i = pcm.samples.size() - n; i < pcm.samples.size(); ++i)
        sum += pcm.samples[i] * pcm.samples[i];
    return toDb(std::sqrt(sum / double(n))) - toDb(peakOf(pcm.samples));
}

double loudnessLufs(const Pcm& pcm, double startSeconds, double lengthSeconds) {
    Biquad shelf = highShelf(pcm.rate), pass = highPass(pcm.rate);
    const size_t start = size_t(startSeconds * pcm.rate);
    const size_t n = size_t(lengthSeconds * pcm.rate);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = start + i < pcm.samples.size() ? pcm.samples[start + i] : 0.0;
        const double y = pass.step(shelf.step(x));
        sum += y * y;
    }
    const double ms = n > 0 ? sum / double(n) : 0.0;
    return ms > 0 ? -0.691 + 10 * std::log10(ms) : -200.0;
}

namespace {

// The first sample within 30 dB of the peak (the onset the sound tools use); 0 for silence.
size_t onsetSample(const Pcm& pcm) {
    const double ms = onsetMs(pcm, -30);
    return ms > 0 ? size_t(ms * pcm.rate / 1000.0) : 0;
}

double windowDb(const Pcm& pcm, size_t onset, double fromSeconds, double toSeconds) {
    const size_t a = onset + size_t(fromSeconds * pcm.rate), b = onset + size_t(toSeconds * pcm.rate);
    double sum = 0;
    size_t n = 0;
    for (size_t i = a; i < b && i < pcm.samples.size(); ++i, ++n) sum += pcm.samples[i] * pcm.samples[i];
    return n > 0 && sum > 0 ? 10 * std::log10(sum / double(n)) : -200.0;
}

}  // namespace

double brightnessOverFundamental(const Pcm& pcm, double fundamentalHz) {
    constexpr size_t kSize = 8192;
    if (pcm.rate <= 0 || fundamentalHz <= 0) return 0.0;
    const size_t start = onsetSample(pcm) + size_t(0.02 * pcm.rate);
    std::vector<std::complex<double>> buf(kSize);
    for (size_t i = 0; i < kSize && start + i < pcm.samples.size(); ++i)
        buf[i] = pcm.samples[start + i] * (0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(kSize - 1)));
    fft(buf);
    double num = 0, den = 0;
    for (size_t k = 1; k < kSize / 2; ++k) {
        const double f = double(k) * pcm.rate / double(kSize);
        if (f < 20.0 || f > 16000.0) continue;
        const double m = std::abs(buf[k]);
        num += f * m;
        den += m;
    }
    return den > 0 ? num / den / fundamentalHz : 0.0;
}

double decayDb(const Pcm& pcm) {
    if (pcm.rate <= 0) return 0.0;
    const size_t onset = onsetSample(pcm);
    return windowDb(pcm, onset, 0.05, 0.15) - windowDb(pcm, onset, 1.0, 1.3);
}

PitchEstimate estimatePitch(const Pcm& pcm, double expectedHz) {
    // 0.74 s from just after the hammer's knock, in 0.34 Hz bins: fine enough for 30 cents at 27.5 Hz.
    const Spectrum spectrum = spectrumOf(pcm, 0.08, 32768, 131072);
    const double nyquistUse = std::min(6000.0, 0.45 * pcm.rate);
    const int partials = std::clamp(int(nyquistUse / expectedHz), 1, 8);
    // Each partial is looked for within 4 % (about 70 cents) of where it belongs, so a sample a
    // semitone away is found at the edge of the window and reads far off.
    std::vector<std::pair<double, double>> found;
    double loudest = -std::numeric_limits<double>::infinity();
    for (int n = 1; n <= partials; ++n) {
        found.push_back(spectrum.peakNear(n * expectedHz, 0.04));
        loudest = std::max(loudest, found.back().second);
    }
    // The lowest strong partials give the fundamental: a string's stiffness drives the higher
    // ones sharp, and a bass note's fundamental is often 30 dB under its loudest partial.
    double sumW = 0, sumF = 0;
    for (int n = 1; n <= std::min(partials, 4); ++n) {
        const auto& p = found[n - 1];
        if (p.second < loudest - 30) continue;
        const double w = std::pow(10.0, p.second / 20);
        sumW += w;
        sumF += w * p.first / n;
    }
    PitchEstimate est;
    est.hz = sumW > 0 ? sumF / sumW : 0.0;
    if (est.hz <= 0) return est;
    double odd = 0, half = 0;
    int oddCount = 0, halfCount = 0;
    for (int n = 1; n <= partials; ++n) {
        if (n % 2 == 1) {
            odd += spectrum.peakNear(n * est.hz, 0.02).second;
            ++oddCount;
        }
        half += spectrum.peakNear((n - 0.5) * est.hz, 0.02).second;
        ++halfCount;
    }
    est.contrastDb = odd / oddCount - half / halfCount;
    return est;
}

double centsBetween(double hz, double referenceHz) {
    if (hz <= 0 || referenceHz <= 0) return std::numeric_limits<double>::infinity();
    return 1200.0 * std::log2(hz / referenceHz);
}

Mp3Format readMp3Format(const std::string& path) {
    Mp3Format fmt;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t i = 0;
    if (d.size() >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3')
        i = 10 + ((d[6] & 0x7F) << 21 | (d[7] & 0x7F) << 14 | (d[8] & 0x7F) << 7 | (d[9] & 0x7F));
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    for (; i + 4 <= d.size(); ++i) {
        if (d[i] != 0xFF || (d[i + 1] & 0xE0) != 0xE0) continue;
        const int version = (d[i + 1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
        const int layer = (d[i + 1] >> 1) & 3;
        const int rateIndex = (d[i + 2] >> 2) & 3;
        if (version == 1 || layer == 0 || rateIndex == 3 || ((d[i + 2] >> 4) & 0xF) == 0xF) continue;
        fmt.found = true;
        fmt.rate = kRates[version == 3 ? 0 : version == 2 ? 1 : 2][rateIndex];
        fmt.channels = ((d[i + 3] >> 6) & 3) == 3 ? 1 : 2;
        return fmt;
    }
    return fmt;
}

}  // namespace tftest
