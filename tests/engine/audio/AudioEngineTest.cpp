// Sound engine: the recorded calls of the null backend, and real decoding and mixing on SDL's dummy driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/WavWriter.h"
#include "support/ScopedTempDir.h"

using namespace tf;

namespace {

class NullAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto backend = std::make_unique<NullAudioBackend>();
        m_null = backend.get();
        ASSERT_TRUE(AudioEngine::getInstance()->start(std::move(backend)));
        m_null->clearCalls();
    }
    void TearDown() override {
        AudioEngine::getInstance()->end();
        AudioEngine::getInstance()->setEffectsVolume(1.0f);
        AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
    }
    NullAudioBackend* m_null = nullptr;
};

TEST_F(NullAudioTest, EveryCallIsRecordedInOrderWithItsArguments) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadEffect("audio/a.mp3");
    unsigned int id = audio->playEffect("audio/a.mp3", true, 1.5f, -0.25f, 0.5f);
    audio->stopEffect(id);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
    audio->playBackgroundMusic("audio/bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    const std::vector<std::string> expected = {"preloadEffect",   "playEffect",       "stopEffect",
                                               "pauseAllEffects", "resumeAllEffects", "stopAllEffects",
                                               "playMusic",       "stopMusic"};
    std::vector<AudioCall> calls = m_null->getCalls();
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i].op, expected[i]) << i;
    EXPECT_GT(id, 0u);
    EXPECT_EQ(calls[1].path, "audio/a.mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(calls[1].pan, -0.25f);
    EXPECT_FLOAT_EQ(calls[1].gain, 0.5f);
    EXPECT_EQ(calls[2].id, id);
    EXPECT_EQ(calls[6].path, "audio/bg.mp3");
    EXPECT_TRUE(calls[6].loop);
}

TEST_F(NullAudioTest, VolumesAreClampedAndOutliveTheBackend) {
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    AudioEngine* audio = AudioEngine::getInstance();
    for (const Case& c : cases) {
        audio->setEffectsVolume(c.set);
        audio->setBackgroundMusicVolume(c.set);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.expected);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.expected);
    }
    audio->setEffectsVolume(0.4f);
    auto next = std::make_unique<NullAudioBackend>();
    NullAudioBackend* fresh = next.get();
    ASSERT_TRUE(audio->start(std::move(next)));
    std::vector<AudioCall> volumes = fresh->getCalls("setEffectsVolume");
    ASSERT_FALSE(volumes.empty());
    EXPECT_FLOAT_EQ(volumes.back().volume, 0.4f);
}

TEST_F(NullAudioTest, IdsAreDistinctAndAFailedPlayGivesZero) {
    AudioEngine* audio = AudioEngine::getInstance();
    m_null->setFailingPath("audio/missing.mp3");
    unsigned int a = audio->playEffect("audio/a.mp3");
    unsigned int b = audio->playEffect("audio/a.mp3");
    EXPECT_NE(a, b);
    EXPECT_EQ(audio->playEffect("audio/missing.mp3"), 0u);
}

// The silent backend is what a long headless session (or a machine without sound) runs on: what it keeps
// must not grow with the notes played.
TEST_F(NullAudioTest, ALongSessionKeepsItsVoicesAndRecordsBounded) {
    AudioEngine* audio = AudioEngine::getInstance();
    const int channels = AudioConfig().channels;
    const size_t plays = NullAudioBackend::kCallLimit + 5;
    unsigned int last = 0;
    for (size_t i = 0; i < plays; ++i) last = audio->playEffect("audio/a.mp3");
    EXPECT_EQ(m_null->getPlayingVoiceCount(), channels);
    // The newest voices are the ones sounding.
    audio->stopEffect(last - static_cast<unsigned int>(channels));
    EXPECT_EQ(m_null->getPlayingVoiceCount(), channels);
    audio->stopEffect(last);
    EXPECT_EQ(m_null->getPlayingVoiceCount(), channels - 1);
    const std::vector<AudioCall> calls = m_null->getCalls();
    ASSERT_EQ(calls.size(), NullAudioBackend::kCallLimit);
    EXPECT_EQ(calls.back().op, "stopEffect");
    EXPECT_EQ(calls.back().id, last);
}

TEST(AudioEngineTest, CallsBeforeStartOrAfterEndDoNothing) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->end();
    EXPECT_EQ(audio->getBackend(), nullptr);
    EXPECT_EQ(audio->playEffect("audio/a.mp3"), 0u);
    audio->playBackgroundMusic("audio/bg.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->stopAllEffects();
    audio->stopBackgroundMusic(true);
}

// SDL_mixer on the dummy driver: the device opens, files decode, voices start.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = m_tempDir.path() + "/";
        ASSERT_EQ(std::system(("mkdir -p " + m_dir).c_str()), 0);
        AudioConfig config;
        config.driver = "dummy";
        ASSERT_TRUE(AudioEngine::getInstance()->start(AudioBackendKind::Sdl, config));
        ASSERT_STREQ(AudioEngine::getInstance()->getBackend()->getName(), "sdl");
    }
    void TearDown() override { AudioEngine::getInstance()->end(); }
    tf::testing_support::ScopedTempDir m_tempDir;  // removed with all in it after the test
    std::string m_dir;
};

TEST_F(SdlAudioTest, MixerBufferIsSmallAndVoicesAreMany) {
    AudioBackend* backend = AudioEngine::getInstance()->getBackend();
    EXPECT_LE(backend->getBufferFrames(), 512);
    EXPECT_GT(backend->getFrequency(), 0);
    // 512 frames at 44.1 kHz are 11.6 ms: the buffer adds at most 12 ms to a tap.
    EXPECT_LE(1000.0 * backend->getBufferFrames() / backend->getFrequency(), 12.0);
}

TEST_F(SdlAudioTest, WavAndMp3LoadAndPlay) {
    struct Case {
        const char* what;
        std::string path;
    };
    std::string wav = m_dir + "tone.wav";
    ASSERT_TRUE(tftest::writeSineWav(wav));
    // Asset paths are found through the search paths, as the game names its sounds.
    FileUtils::getInstance()->setSearchPaths({m_dir});
    std::vector<Case> cases = {{"wav", wav}, {"wav by asset path", "tone.wav"}};
    if (std::string(TF_AUDIO_MP3).empty()) {
        ADD_FAILURE() << "no MP3 fixture: sox and lame are needed at build time";
    } else {
        cases.push_back({"mp3", TF_AUDIO_MP3});
    }
    AudioEngine* audio = AudioEngine::getInstance();
    for (const Case& c : cases) {
        ASSERT_TRUE(audio->getBackend()->preloadEffect(c.path)) << c.what;
        unsigned int id = audio->playEffect(c.path, false, 1.0f, 0.5f, 0.8f);
        EXPECT_GT(id, 0u) << c.what;
        audio->stopEffect(id);
        audio->playBackgroundMusic(c.path, true);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << c.what;
        audio->stopBackgroundMusic();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << c.what;
    }
    FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(SdlAudioTest, MissingAndBrokenFilesFailWithALogLine) {
    std::string broken = m_dir + "broken.wav";
    ASSERT_TRUE(tftest::writeTextFile(broken, "RIFF this is not a sound"));
    std::vector<std::string> lines;
    LogSink previous = setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_EQ(audio->playEffect(m_dir + "missing.wav"), 0u);
    EXPECT_EQ(audio->playEffect(broken), 0u);
    audio->playBackgroundMusic(broken, false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    setLogSink(previous);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("missing.wav"), std::string::npos);
    EXPECT_NE(lines[1].find("broken.wav"), std::string::npos);
}

TEST_F(SdlAudioTest, MoreVoicesThanChannelsStealTheOldestOnly) {
    std::string wav = m_dir + "long.wav";
    ASSERT_TRUE(tftest::writeSineWav(wav, 44100, 2.0));
    AudioEngine* audio = AudioEngine::getInstance();
    std::vector<unsigned int> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio->playEffect(wav));
    for (unsigned int id : ids) EXPECT_GT(id, 0u);
    // Stopping a voice that was already stolen must not silence the voice now on its channel.
    AudioBackend* backend = audio->getBackend();
    EXPECT_EQ(backend->getPlayingVoiceCount(), 32);
    audio->stopEffect(ids[0]);
    EXPECT_EQ(backend->getPlayingVoiceCount(), 32);
    audio->stopEffect(ids[39]);
    EXPECT_EQ(backend->getPlayingVoiceCount(), 31);
    audio->stopAllEffects();
    EXPECT_EQ(backend->getPlayingVoiceCount(), 0);
}

}  // namespace
