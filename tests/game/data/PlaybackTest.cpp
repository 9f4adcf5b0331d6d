// Notes, effects, the waiting-note queue, the click tune, the preload handshake and listen mode, heard
// through a recording Java side and a recording sound engine, with frames stepped at 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

#include "SongFixture.h"
#include "data/GameData.h"
#include "data/SongNoteModel.h"
#include "data/SoundNotePlayer.h"
#include "data/SoundWaitingForPlay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GameThreadQueue.h"

extern "C" void Java_cn_quillbay_toolkit_NotePlayerLibrary_onPreloadCompleted(JNIEnv*, jclass);

namespace {

struct JavaCall {
    std::string method;
    std::vector<std::string> args;
    unsigned long long frame;
};

// Answers as a phone would and remembers every call with the frame it came in.
class RecordingJavaSide : public tf::JniBackend {
  public:
    const char* getName() const override { return "recording"; }
    bool callStatic(const std::string&, const std::string& method, const std::string&,
                    const tf::JniSignature&, const std::vector<tf::JniArg>& args,
                    tf::JniValue& result) override {
        JavaCall call{method, {}, tf::Director::getInstance()->getTotalFrames()};
        for (const tf::JniArg& arg : args) call.args.push_back(arg.s);
        calls.push_back(call);
        if (method == "isKITKAT") result = tf::JniValue::ofBool(true);
        return true;
    }
    std::string readString(void*, void*) override { return std::string(); }

    std::vector<std::string> played() const {
        std::vector<std::string> paths;
        for (const JavaCall& call : calls) {
            if (call.method == "playSound") paths.push_back(call.args.at(0));
        }
        return paths;
    }
    std::vector<JavaCall> calls;
};

// Owner of the test's observers.
class Observer : public tf::Ref {};

class Playback : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        m_previousClock = tf::Clock::setInstance(&m_clock);
        m_java = std::make_shared<RecordingJavaSide>();
        tf::JniHelper::setBackend(m_java);
        auto backend = std::make_unique<tf::NullAudioBackend>();
        m_audio = backend.get();
        tf::AudioEngine::getInstance()->start(std::move(backend));
        m_audio->clearCalls();
        tf::Director::getInstance()->reset();
        GameData::destroyInstance();
        SoundNotePlayer::destroyInstance();
        GameData::getInstance()->setIsVoiceEnable(true);
        SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
        m_songs = m_assets.manager();
    }
    void TearDown() override {
        SongManager::destroyInstance();
        SoundNotePlayer::destroyInstance();
        GameData::destroyInstance();
        tf::NotificationCenter::getInstance()->removeAll();
        tf::AudioEngine::getInstance()->end();
        tf::JniHelper::setBackend(nullptr);
        tf::Clock::setInstance(m_previousClock);
        tf::UserDefault::destroyInstance();
    }
    // One frame of exactly 1/60 s; the monotonic clock moves with it.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_elapsedMicros += 16667;
            m_clock.setMonotonicMillis(m_elapsedMicros / 1000);
            tf::Director::getInstance()->tick(1.0f / 60.0f);
        }
    }
    std::vector<std::string> played() const { return m_java->played(); }
    tf::RefPtr<SongNoteModel> note(const char* token) {
        tf::RefPtr<SongNoteModel> made;
        made = tf::adoptRef(SongNoteModel::create(token));
        return made;
    }
    void observe(const char* name, std::vector<std::string>& log) {
        tf::NotificationCenter::getInstance()->addObserver(
            &m_observer, [&log, name](tf::Ref*) { log.push_back(name); }, name);
    }

    tftest::SongAssets m_assets;
    tf::ManualClock m_clock;
    tf::Clock* m_previousClock = nullptr;
    long long m_elapsedMicros = 0;
    std::shared_ptr<RecordingJavaSide> m_java;
    tf::NullAudioBackend* m_audio = nullptr;
    SongManager* m_songs = nullptr;
    Observer m_observer;
};

TEST_F(Playback, ChordsSoundAtOnceAndSilentNamesNever) {
    const struct {
        const char* token;
        std::vector<std::string> paths;
    } cases[] = {
        {"(c1&e1&g1)[L]", {"music/c1.mp3", "music/e1.mp3", "music/g1.mp3"}},
        {"#f2[K]", {"music/#f2.mp3"}},
        {"empty[L]", {}},
        {"mute[L]", {}},
        {"(c1&mute)[L]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        m_java->calls.clear();
        m_songs->playNote(note(c.token).get());
        EXPECT_EQ(played(), c.paths);
    }
    // A copy drops the empty flag (a joined half tile); its silent name still never sounds.
    m_java->calls.clear();
    tf::RefPtr<SongNoteModel> copy;
    copy = tf::adoptRef(SongNoteModel::create(*note("(c1&mute)[L]")));
    m_songs->playNote(copy.get());
    EXPECT_EQ(played(), std::vector<std::string>{"music/c1.mp3"});
    m_java->calls.clear();
    tf::RefPtr<SongNoteModel> rest;
    rest = tf::adoptRef(SongNoteModel::createEmpty(8));
    m_songs->playNote(rest.get());
    m_songs->playNote(nullptr);
    EXPECT_TRUE(m_java->calls.empty());
}

TEST_F(Playback, GlidingNamesFollowAtATenthOfASecond) {
    m_songs->playNote(note("c1~d1~e1[L]").get());
    ASSERT_EQ(played(), std::vector<std::string>{"music/c1.mp3"});
    step(40);
    ASSERT_EQ(played(), (std::vector<std::string>{"music/c1.mp3", "music/d1.mp3", "music/e1.mp3"}));
    const auto& calls = m_java->calls;
    for (size_t i = 1; i < calls.size(); ++i) {
        const double gap = static_cast<double>(calls[i].frame - calls[i - 1].frame) / 60.0;
        EXPECT_GE(gap, 0.1 - 1e-6);
        EXPECT_LT(gap, 0.1 + 2.5 / 60.0);
    }
    EXPECT_FALSE(
        tf::Director::getInstance()->getScheduler()->isScheduled(&SongManager::onGlidingTick, m_songs));
}

TEST_F(Playback, ANewGlidingNoteDropsTheRestOfTheOld) {
    m_songs->playNote(note("c1~d1~e1[L]").get());
    step(1);
    m_songs->playNote(note("g1~a1[L]").get());
    step(40);
    EXPECT_EQ(played(), (std::vector<std::string>{"music/c1.mp3", "music/g1.mp3", "music/a1.mp3"}));
}

TEST_F(Playback, TheClickTuneStartsAgainAfterEleven) {
    for (int i = 0; i < 12; ++i) m_songs->playClickEffect();
    const std::vector<std::string> tune = {"e2", "e2", "g2", "a2", "c3", "c3",
                                           "a2", "g2", "g2", "a2", "g2", "e2"};
    std::vector<std::string> expected;
    for (const std::string& name : tune) expected.push_back("music/" + name + ".mp3");
    EXPECT_EQ(played(), expected);
}

TEST_F(Playback, WaitingNotesSoundOnTheirTick) {
    m_songs->addWaitingNote(SoundWaitingForPlay::create(note("c1[L]").get(), 0.02f));
    m_songs->addWaitingNote(SoundWaitingForPlay::create(note("e1[L]").get(), 0.0f));
    step(1);
    EXPECT_EQ(played(), std::vector<std::string>{"music/e1.mp3"});
    EXPECT_EQ(m_songs->getWaitingNoteCount(), 1u);
    step(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"music/e1.mp3", "music/c1.mp3"}));
    EXPECT_EQ(m_songs->getWaitingNoteCount(), 0u);
}

TEST_F(Playback, AQueuedEntryGivenAnotherNoteSoundsThatOneAndKeepsItAlive) {
    SoundWaitingForPlay* entry = SoundWaitingForPlay::create(note("c1[L]").get(), 0.0f);
    entry->setPlayingNote(note("g1[L]").get());  // the only reference to the new note is the entry's
    entry->setPlayingNote(entry->getPlayingNote());
    m_songs->addWaitingNote(entry);
    step(1);
    EXPECT_EQ(played(), std::vector<std::string>{"music/g1.mp3"});
}

TEST_F(Playback, SoundOffSilencesNotesAndEffectsButEmptiesTheQueue) {
    GameData::getInstance()->setIsVoiceEnable(false);
    EXPECT_EQ(m_songs->playEffect("audio/tap.mp3", false), -1);
    m_songs->playErrorEffect();
    m_songs->playClickEffect();
    m_songs->playNote(note("c1[L]").get());
    m_songs->addWaitingNote(SoundWaitingForPlay::create(note("d1[L]").get(), 0.0f));
    step(1);
    EXPECT_EQ(m_songs->getWaitingNoteCount(), 0u);
    EXPECT_TRUE(m_java->calls.empty());
    EXPECT_TRUE(m_audio->getCalls("playEffect").empty());
}

TEST_F(Playback, BeforePreloadNotesAreDroppedButEffectsSound) {
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(false);
    m_songs->playNote(note("c1[L]").get());
    m_songs->playClickEffect();
    m_songs->playErrorEffect();
    EXPECT_TRUE(played().empty());
    const auto effects = m_audio->getCalls("playEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].path, "audio/error_piano.mp3");
    EXPECT_FALSE(effects[0].loop);
    // Nothing sounds on the Java side yet, so there is nothing to stop; the preload request goes out.
    SoundNotePlayer::getInstance()->stopAll();
    EXPECT_TRUE(m_java->calls.empty());
    SoundNotePlayer::getInstance()->startPreloadingNotes();
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    SoundNotePlayer::getInstance()->stopAll();
    ASSERT_EQ(m_java->calls.size(), 2u);
    EXPECT_EQ(m_java->calls[0].method, "startPreload");
    EXPECT_EQ(m_java->calls[1].method, "stopAll");
}

TEST_F(Playback, MixingCallsGoInPairs) {
    m_songs->playMultiNotesAtOnce({"c1", "d1", "e1", "f1", "g1"});
    ASSERT_EQ(m_java->calls.size(), 3u);
    EXPECT_EQ(m_java->calls[0].method, "playTwoSoundsInMix");
    EXPECT_EQ(m_java->calls[0].args, (std::vector<std::string>{"music_wav/c1.wav", "music_wav/d1.wav"}));
    EXPECT_EQ(m_java->calls[1].method, "playTwoSoundsInMix");
    EXPECT_EQ(m_java->calls[2].method, "playSound");
    EXPECT_EQ(m_java->calls[2].args, std::vector<std::string>{"music/g1.mp3"});
    m_java->calls.clear();
    SoundNotePlayer::getInstance()->playMultiNotes({"c1", "e1"});
    ASSERT_EQ(m_java->calls.size(), 1u);
    EXPECT_EQ(m_java->calls[0].args, std::vector<std::string>{"music_wav/c1.wav;music_wav/e1.wav;"});
}

TEST_F(Playback, PreloadReportRunsOnTheGameThreadAndNoticesOnceHalfASecondLater) {
    SoundNotePlayer::destroyInstance();
    std::vector<std::string> notices;
    observe("preload", notices);
    std::thread host([] { Java_cn_quillbay_toolkit_NotePlayerLibrary_onPreloadCompleted(nullptr, nullptr); });
    host.join();
    EXPECT_FALSE(m_songs->getIsNotesPreloaded()) << "the report waits for the next frame";
    step(1);
    EXPECT_TRUE(m_songs->getIsNotesPreloaded());
    step(28);
    EXPECT_TRUE(notices.empty());
    step(3);
    EXPECT_EQ(notices, std::vector<std::string>{"preload"});
    step(120);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(Playback, EffectsAndMusicReachTheSoundEngine) {
    m_songs->preloadEffect("audio/tap.mp3");
    const int id = m_songs->playEffect("audio/tap.mp3", true);
    EXPECT_GE(id, 0);
    m_songs->stopEffect(id);
    m_songs->playMusic("audio/bgm.mp3", true);
    m_songs->stopMusic();
    m_songs->stopAllEffects();
    std::vector<std::string> ops;
    for (const tf::AudioCall& call : m_audio->getCalls()) {
        if (call.op != "start") ops.push_back(call.op);
    }
    EXPECT_EQ(ops, (std::vector<std::string>{"preloadEffect", "playEffect", "stopEffect", "playMusic",
                                             "stopMusic", "stopAllEffects"}));
    EXPECT_TRUE(m_songs->isAndroidKitKat());
    m_songs->startPreload();
    EXPECT_EQ(m_java->calls.back().method, "startPreload2");
}

TEST_F(Playback, ListenModePlaysTheSongByItselfAndReportsTheEnd) {
    // Tempo 120 and base beats 16: a note of 16 units (K) lasts 0.5 s.
    m_assets.write("data/song_list.csv",
                   std::string(tftest::kCatalogueHeader) + tftest::catalogueRow(1, 5, "five.json", "120"));
    m_assets.write("song/five.json", tftest::songJson(16, "c1[K],e1[K]", ""));
    m_songs = m_assets.manager();
    std::vector<std::string> notices;
    observe("listen", notices);
    observe("listen_finish", notices);
    m_songs->playSong(5);
    EXPECT_TRUE(m_songs->getIsInListen());
    EXPECT_EQ(notices, std::vector<std::string>{"listen"});
    step(1);
    EXPECT_EQ(played(), std::vector<std::string>{"music/c1.mp3"});
    const unsigned long long first = m_java->calls.back().frame;
    step(40);
    ASSERT_EQ(played(), (std::vector<std::string>{"music/c1.mp3", "music/e1.mp3"}));
    const unsigned long long second = m_java->calls.back().frame;
    EXPECT_NEAR(static_cast<double>(second - first) / 60.0, 0.5, 1.5 / 60.0);
    EXPECT_EQ(notices, (std::vector<std::string>{"listen", "listen", "listen_finish"}));
    EXPECT_FALSE(m_songs->getIsInListen());
}

TEST_F(Playback, ListenAccompanimentFollowsItsOwnTimes) {
    m_assets.write("data/song_list.csv",
                   std::string(tftest::kCatalogueHeader) + tftest::catalogueRow(1, 5, "five.json", "120"));
    // A main note of 0.5 s over two accompaniment notes of 0.25 s, then one more main note.
    m_assets.write("song/five.json", tftest::songJson(16, "c2[K],e2[K]", "c[L],g[L]"));
    m_songs = m_assets.manager();
    m_songs->playSong(5);
    step(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"music/c2.mp3", "music/c.mp3"}));
    EXPECT_TRUE(
        tf::Director::getInstance()->getScheduler()->isScheduled(&SongManager::onAccompanimentTick, m_songs));
    step(20);
    EXPECT_EQ(played(), (std::vector<std::string>{"music/c2.mp3", "music/c.mp3", "music/g.mp3"}));
    m_songs->stopPlaySong();
    EXPECT_FALSE(
        tf::Director::getInstance()->getScheduler()->isScheduled(&SongManager::onAccompanimentTick, m_songs));
}

}  // namespace
