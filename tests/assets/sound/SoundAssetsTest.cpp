// The note samples and effect sounds of the build's asset tree, decoded through SDL_mixer as the
// desktop players decode them: pitch, onset, length, loudness, clipping and a clean tail.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "assets/sound/SoundAnalysis.h"
#include "data/NoteNames.h"

namespace {

using tftest::Pcm;

const std::string kAssets = std::string(TF_BINARY_DIR) + "/assets/";
constexpr int kRate = 44100;
// Evenness of the piano: the largest brightness ratio and the largest decay difference allowed
// between neighbouring keys.
constexpr double kMaxBrightnessStep = 1.15;
constexpr double kMaxDecayStepDb = 4.0;

// The names the game plays notes under (its own table): index i sounds MIDI note 21 + i.
const auto& kNoteNames = noteNameTable();

// Every effect the game plays, by the path it plays it under.
const char* const kEffects[] = {"audio/error_piano.mp3",
                                "audio/sign_in.mp3",
                                "audio/unlock_song.mp3",
                                "audio/bouns_time.mp3",
                                "audio/bonus_diamond.mp3",
                                "audio/bonus_gold.mp3",
                                "audio/collect_diamonds.mp3",
                                "audio/collect_golds.mp3",
                                "audio/game_over.mp3",
                                "audio/game_over_fail.mp3",
                                "audio/gift_open.mp3",
                                "audio/gift_open1.mp3",
                                "audio/leveup.mp3",
                                "audio/medal_reward.mp3",
                                "audio/star1.mp3",
                                "audio/star2.mp3",
                                "audio/star3.mp3",
                                "audio/turntable.mp3",
                                "skin/skin.mp3"};

double keyHz(int index) { return 440.0 * std::pow(2.0, (index - 48) / 12.0); }

bool exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

// One mono float mixer at 44.1 kHz on the dummy driver: a loaded chunk then holds the decoded
// samples exactly as a player would mix them.
class Mixer : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 512), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_F32SYS);
        ASSERT_EQ(channels, 1);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

const ::testing::Environment* const kMixer = ::testing::AddGlobalTestEnvironment(new Mixer);

// The file decoded by SDL_mixer; empty samples when it cannot be read.
Pcm decode(const std::string& path) {
    Pcm pcm;
    pcm.rate = kRate;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ADD_FAILURE() << path << ": " << Mix_GetError();
        return pcm;
    }
    const float* data = reinterpret_cast<const float*>(chunk->abuf);
    pcm.samples.assign(data, data + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return pcm;
}

struct WavFormat {
    bool ok = false;
    int channels = 0, rate = 0, bits = 0;
};

// The "fmt " chunk of a RIFF WAVE file.
WavFormat readWavFormat(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WavFormat f;
    auto u32 = [&](size_t i) {
        return uint32_t(d[i] | d[i + 1] << 8 | d[i + 2] << 16 | uint32_t(d[i + 3]) << 24);
    };
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
        std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
        return f;
    for (size_t i = 12; i + 8 <= d.size();) {
        const uint32_t size = u32(i + 4);
        if (std::string(d.begin() + i, d.begin() + i + 4) == "fmt " && i + 24 <= d.size()) {
            f.ok = true;
            f.channels = d[i + 10] | d[i + 11] << 8;
            f.rate = int(u32(i + 12));
            f.bits = d[i + 22] | d[i + 23] << 8;
            return f;
        }
        i += 8 + size + (size & 1);
    }
    return f;
}

// Samples at or past full scale: the encoder or the levelling overshot.
size_t clippedSamples(const Pcm& pcm) {
    return size_t(std::count_if(pcm.samples.begin(), pcm.samples.end(),
                                [](float v) { return std::fabs(v) >= 0.999f; }));
}

class NoteSample : public ::testing::TestWithParam<int> {};

TEST_P(NoteSample, FilesAreMono44kHz) {
    const std::string name = kNoteNames[GetParam()];
    const std::string mp3 = kAssets + "music/" + name + ".mp3", wav = kAssets + "music_wav/" + name + ".wav";
    ASSERT_TRUE(exists(mp3)) << mp3;
    ASSERT_TRUE(exists(wav)) << wav;
    const tftest::Mp3Format m = tftest::readMp3Format(mp3);
    ASSERT_TRUE(m.found) << mp3 << " has no MPEG audio frame";
    EXPECT_EQ(m.rate, kRate);
    EXPECT_EQ(m.channels, 1);
    const WavFormat w = readWavFormat(wav);
    ASSERT_TRUE(w.ok) << wav << " is not a WAVE file";
    EXPECT_EQ(w.rate, kRate);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
}

// Both forms must sound at once, last 1.5-2.5 s, stay below full scale and die away to silence.
TEST_P(NoteSample, StartsAtOnceAndEndsQuietly) {
    const std::string name = kNoteNames[GetParam()];
    for (const std::string& path :
         {kAssets + "music/" + name + ".mp3", kAssets + "music_wav/" + name + ".wav"}) {
        SCOPED_TRACE(path);
        const Pcm pcm = decode(path);
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_GE(pcm.seconds(), 1.5);
        EXPECT_LE(pcm.seconds(), 2.5);
        const double onset = tftest::onsetMs(pcm, -30);
        EXPECT_GE(onset, 0) << "silent";
        EXPECT_LE(onset, 5.0);
        EXPECT_EQ(clippedSamples(pcm), 0u);
        EXPECT_LT(tftest::toDb(tftest::peakOf(pcm.samples)), -0.3);
        // The last 10 ms must be far below the peak, or the cut-off clicks.
        EXPECT_LT(tftest::tailDb(pcm, 10), -50.0);
    }
}

TEST_P(NoteSample, SoundsItsKey) {
    const int index = GetParam();
    const Pcm pcm = decode(kAssets + "music/" + kNoteNames[index] + ".mp3");
    ASSERT_FALSE(pcm.samples.empty());
    const double expected = keyHz(index);
    const tftest::PitchEstimate est = tftest::estimatePitch(pcm, expected);
    EXPECT_LE(std::fabs(tftest::centsBetween(est.hz, expected)), 30.0)
        << kNoteNames[index] << ": " << est.hz << " Hz, expected " << expected << " Hz";
    // An octave slip keeps every second partial on the grid; the odd ones then fall between.
    EXPECT_GT(est.contrastDb, 10.0) << kNoteNames[index] << " may sound an octave off";
}

INSTANTIATE_TEST_SUITE_P(AllKeys, NoteSample, ::testing::Range(0, kPianoKeyCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return "key" + std::to_string(info.param);
                         });

TEST(NoteSamples, LoudnessIsEvenAcrossTheKeyboard) {
    double quietest = 1e9, loudest = -1e9;
    int quietIndex = 0, loudIndex = 0;
    for (int i = 0; i < kPianoKeyCount; ++i) {
        const Pcm pcm = decode(kAssets + "music/" + kNoteNames[i] + ".mp3");
        ASSERT_FALSE(pcm.samples.empty()) << kNoteNames[i];
        const double l = tftest::loudnessLufs(pcm, 0, 0.4);
        if (l < quietest) quietest = l, quietIndex = i;
        if (l > loudest) loudest = l, loudIndex = i;
    }
    EXPECT_LE(loudest - quietest, 6.0)
        << "quietest " << kNoteNames[quietIndex] << " " << quietest << " LUFS, loudest "
        << kNoteNames[loudIndex] << " " << loudest << " LUFS";
    // Loud enough to be heard over effects, with headroom for chords.
    EXPECT_GT(quietest, -26.0);
    EXPECT_LT(loudest, -14.0);
}

// Neighbouring keys sound like one instrument: no jump in brightness (centroid over the fundamental)
// or in how fast the sound dies, where the soundfont changes from one recording to the next.
TEST(NoteSamples, BrightnessAndDecayAreEvenAcrossTheKeyboard) {
    std::vector<double> bright, decay;
    for (int i = 0; i < kPianoKeyCount; ++i) {
        const Pcm pcm = decode(kAssets + "music/" + kNoteNames[i] + ".mp3");
        ASSERT_FALSE(pcm.samples.empty()) << kNoteNames[i];
        bright.push_back(tftest::brightnessOverFundamental(pcm, keyHz(i)));
        decay.push_back(tftest::decayDb(pcm));
        ASSERT_GT(bright.back(), 0.0) << kNoteNames[i];
    }
    double brightStep = 0, decayStep = 0;
    int brightAt = 0, decayAt = 0;
    for (int i = 0; i + 1 < kPianoKeyCount; ++i) {
        const double b = std::max(bright[i] / bright[i + 1], bright[i + 1] / bright[i]);
        const double d = std::fabs(decay[i] - decay[i + 1]);
        if (b > brightStep) brightStep = b, brightAt = i;
        if (d > decayStep) decayStep = d, decayAt = i;
    }
    EXPECT_LE(brightStep, kMaxBrightnessStep) << kNoteNames[brightAt] << " " << bright[brightAt] << " to "
                                              << kNoteNames[brightAt + 1] << " " << bright[brightAt + 1];
    EXPECT_LE(decayStep, kMaxDecayStepDb) << kNoteNames[decayAt] << " " << decay[decayAt] << " dB to "
                                          << kNoteNames[decayAt + 1] << " " << decay[decayAt + 1] << " dB";
    std::printf("piano evenness: largest brightness step x%.3f (%s-%s), largest decay step %.2f dB (%s-%s)\n",
                brightStep, kNoteNames[brightAt], kNoteNames[brightAt + 1], decayStep, kNoteNames[decayAt],
                kNoteNames[decayAt + 1]);
}

class EffectSound : public ::testing::TestWithParam<const char*> {};

TEST_P(EffectSound, IsAShortCleanSoundOfEvenLoudness) {
    const std::string path = kAssets + GetParam();
    ASSERT_TRUE(exists(path)) << path;
    const tftest::Mp3Format m = tftest::readMp3Format(path);
    ASSERT_TRUE(m.found) << path << " has no MPEG audio frame";
    EXPECT_EQ(m.rate, kRate);
    const Pcm pcm = decode(path);
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_GE(pcm.seconds(), 0.05);
    EXPECT_LE(pcm.seconds(), 6.0);
    const double onset = tftest::onsetMs(pcm, -30);
    EXPECT_GE(onset, 0) << "silent";
    EXPECT_LE(onset, 20.0);  // a bowed or blown attack takes a few ms longer than a strike
    EXPECT_EQ(clippedSamples(pcm), 0u);
    EXPECT_LT(tftest::toDb(tftest::peakOf(pcm.samples)), -0.3);
    EXPECT_LT(tftest::tailDb(pcm, 10), -40.0);
    // The loudest 400 ms, or the whole sound when shorter, sits near the notes' level.
    double loudest = -200;
    for (double t = 0; t == 0 || t + 0.4 <= pcm.seconds(); t += 0.1)
        loudest = std::max(loudest, tftest::loudnessLufs(pcm, t, std::min(0.4, pcm.seconds())));
    EXPECT_GT(loudest, -28.0);
    EXPECT_LT(loudest, -12.0);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectSound, ::testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
