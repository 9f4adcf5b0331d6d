// The desktop host as the game meets it: every bridge method registered under its exact key, the ad
// timelines under stepped frames, the analytics log, functions, game services, memory, and the note player.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeGameEntries.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/HostHistory.h"
#include "desktop/host/HostReports.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GameThreadQueue.h"
#include "support/BridgeTable.h"
#include "support/WavWriter.h"
#include "support/ScopedTempDir.h"

using namespace tf;

namespace {

const char* const kAdmob = "cn/quillbay/toolkit/AdmobLibrary";
const char* const kFunction = "cn/quillbay/toolkit/FunctionLibrary";
const char* const kGameService = "cn/quillbay/toolkit/GameServiceLibrary";
const char* const kNotes = "cn/quillbay/toolkit/NotePlayerLibrary";
const char* const kS = "(Ljava/lang/String;)V";
constexpr double kFrame = 1.0 / 60.0;

std::vector<std::string> lines(const std::vector<tftest::EntryCall>& calls) {
    std::vector<std::string> out;
    for (const tftest::EntryCall& call : calls) out.push_back(call.line);
    return out;
}

class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = m_tempDir.path() + "/";
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(m_dir));
        FileUtils::getInstance()->setWritablePath(m_dir);
        UserDefault::destroyInstance();
        UserDefault::setBackend(UserDefault::Backend::Memory);
        GameThreadQueue::getInstance()->clear();
        JniHelper::resetMissingLog();
        tftest::takeEntryCalls();
    }
    void TearDown() override {
        m_host.reset();
        AudioEngine::getInstance()->end();
        UserDefault::destroyInstance();
        GameThreadQueue::getInstance()->clear();
    }
    DesktopHost& host() {
        if (!m_host) {
            m_host = std::make_unique<DesktopHost>(m_settings, m_dir);
            m_host->start();
        }
        return *m_host;
    }
    // One frame as the program runs it: queued reports first, then the host's timelines.
    void frame() {
        GameThreadQueue::getInstance()->drain();
        host().update(kFrame);
    }

    tf::testing_support::ScopedTempDir m_tempDir;  // removed with all in it after the test
    std::string m_dir;
    HostSettings m_settings;
    std::unique_ptr<DesktopHost> m_host;
};

TEST_F(DesktopHostTest, EveryBridgeMethodIsAnsweredUnderItsExactKeyAndNothingElse) {
    std::set<std::string> expected;
    for (const tftest::BridgeRow& row : tftest::bridgeCalls()) {
        SCOPED_TRACE(row.classPath + "." + row.method + " " + row.signature);
        EXPECT_TRUE(host().registry().has(row.classPath, row.method, row.signature));
        expected.insert(row.classPath + "." + row.method + " " + row.signature);
        // A call with the sample arguments succeeds (the stand-in answers rather than being missing).
        JniSignature sig;
        ASSERT_TRUE(JniSignature::parse(row.signature, sig));
        JniValue result;
        EXPECT_TRUE(JniHelper::callStatic(row.classPath, row.method, row.signature, sig.result,
                                          tftest::sampleArgs(sig), result));
    }
    for (const JniRegistry::Key& key : host().registry().list())
        EXPECT_EQ(expected.count(key.classPath + "." + key.method + " " + key.signature), 1u)
            << "registered but not a bridge method: " << key.classPath << "." << key.method << " "
            << key.signature;
}

TEST_F(DesktopHostTest, EveryJavaReportHasAnEntryOfTheTablesSignature) {
    std::set<std::string> table;
    for (const tftest::BridgeRow& row : tftest::readBridgeTable(TF_FIXTURES_DIR "/jni/bridge_methods.txt"))
        if (row.native) table.insert(row.classPath + "." + row.method + " " + row.signature);
    std::set<std::string> reports;
    for (const HostReports::Entry& entry : HostReports::entries()) {
        reports.insert(std::string(entry.classPath) + "." + entry.method + " " + entry.signature);
        EXPECT_NE(entry.fn, nullptr) << entry.method;  // this test program exports every one
    }
    EXPECT_EQ(reports, table);
}

TEST_F(DesktopHostTest, ReportsReachTheEntryPointsWithTheirArguments) {
    struct Case {
        const char* classPath;
        const char* method;
        std::vector<JniArg> args;
        const char* line;
    };
    const std::vector<Case> cases = {
        {kAdmob, "onAppOpenAdsCompleted", {true, 7}, "AdmobLibrary.onAppOpenAdsCompleted(true,7)"},
        {"cn/quillbay/toolkit/MultiplayerGameService",
         "onOpponentJoined",
         {tftest::sampleString(), ""},
         "MultiplayerGameService.onOpponentJoined(h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9D\x84\x9E,)"},
        {"cn/quillbay/toolkit/MultiplayerGameService",
         "onGameStarted",
         {3},
         "MultiplayerGameService.onGameStarted(3)"},
    };
    host();  // its registry reads the strings the reports hand over
    for (const Case& c : cases) {
        EXPECT_TRUE(HostReports::send(c.classPath, c.method, c.args)) << c.method;
        EXPECT_EQ(lines(tftest::takeEntryCalls()), std::vector<std::string>{c.line});
    }
    // Arguments that do not fit the report's signature are refused, once in the log.
    std::vector<std::string> warnings;
    LogSink previous = setLogSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warn) warnings.push_back(line);
    });
    EXPECT_FALSE(HostReports::send(kAdmob, "onAppOpenAdsCompleted", {7, true}));
    EXPECT_FALSE(HostReports::send(kAdmob, "onAppOpenAdsCompleted", {7, true}));
    EXPECT_FALSE(HostReports::send(kAdmob, "onNoSuchReport"));
    setLogSink(previous);
    EXPECT_TRUE(tftest::takeEntryCalls().empty());
    EXPECT_EQ(warnings.size(), 2u);
}

// An ad's timeline: requested on frame 0, shown as soon as it loads; the frames its reports arrive on.
struct AdCase {
    const char* what;
    bool rewarded;
    AdLoadMode load;
    double loadSeconds;
    double showSeconds;
    const char* outcome;
    int loadedFrame;  // first frame after which the ad counts as loaded; -1 never
    const char* report;
    int reportFrame;  // frames after the show call; -1 no report
};

class AdTimelineTest : public DesktopHostTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdTimelineTest, LoadsAndReportsOnTheRightFrame) {
    const AdCase& c = GetParam();
    AdSettings& ad = c.rewarded ? m_settings.rewarded : m_settings.interstitial;
    ad.load = c.load;
    ad.loadSeconds = c.loadSeconds;
    ad.showSeconds = c.showSeconds;
    ad.outcome = c.outcome;
    const std::string request = c.rewarded ? "requestRewardedAds" : "requestFullAds";
    const std::string loaded = c.rewarded ? "isRewardedAdLoaded" : "isFullAdLoaded";
    host();
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kAdmob, request, "()V"));
    int loadedAt = JniHelper::callStaticBooleanMethod(kAdmob, loaded, "()Z") ? 0 : -1;
    for (int f = 1; f <= 600 && loadedAt < 0; ++f) {
        frame();
        if (JniHelper::callStaticBooleanMethod(kAdmob, loaded, "()Z")) loadedAt = f;
    }
    EXPECT_EQ(loadedAt, c.loadedFrame);
    frame();  // a rewarded video's load report, due with the load, lands here
    std::vector<std::string> loadReports = lines(tftest::takeEntryCalls());
    if (c.rewarded && c.loadedFrame >= 0) {
        EXPECT_EQ(loadReports, std::vector<std::string>{"AdmobLibrary.onRewardedAdLoadedFinish()"});
    } else {
        EXPECT_TRUE(loadReports.empty());
    }
    if (c.loadedFrame < 0) return;

    if (c.rewarded) {
        EXPECT_TRUE(JniHelper::callStaticVoidMethod(kAdmob, "showRewardedAd", kS, {"RELIVE"}));
    } else {
        EXPECT_TRUE(JniHelper::callStaticVoidMethod(kAdmob, "doShowFullAd", "()V"));
    }
    EXPECT_EQ(host().ads().getShowing(), c.rewarded ? "rewarded" : "interstitial");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kAdmob, loaded, "()Z"));  // a shown ad is used up
    int reportAt = -1;
    std::string reported;
    for (int f = 1; f <= 600 && reportAt < 0 && !host().ads().getShowing().empty(); ++f) {
        frame();
        std::vector<std::string> got = lines(tftest::takeEntryCalls());
        if (!got.empty()) {
            reportAt = f;
            reported = got[0];
        }
    }
    EXPECT_TRUE(host().ads().getShowing().empty());
    EXPECT_EQ(reportAt, c.reportFrame);
    EXPECT_EQ(reported, c.report);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdTimelineTest,
    ::testing::Values(
        AdCase{"rewarded viewed", true, AdLoadMode::Delay, 3.0, 3.0, "viewed", 180,
               "AdmobLibrary.onRewardedAdViewed()", 180},
        AdCase{"rewarded cancelled", true, AdLoadMode::Delay, 0.5, 1.0, "cancel", 30,
               "AdmobLibrary.onRewardedAdCanceled()", 60},
        AdCase{"rewarded never reporting", true, AdLoadMode::Instant, 0.0, 1.0, "none", 0, "", -1},
        AdCase{"rewarded never loading", true, AdLoadMode::Never, 1.0, 1.0, "viewed", -1, "", -1},
        AdCase{"interstitial closed", false, AdLoadMode::Delay, 2.0, 1.0, "closed", 120,
               "AdmobLibrary.onInterstitialClosed()", 60},
        AdCase{"interstitial click-closed", false, AdLoadMode::Instant, 0.0, 0.5, "clickClosed", 0,
               "AdmobLibrary.onInterstitialClickClosed()", 30},
        AdCase{"interstitial never loading", false, AdLoadMode::Never, 1.0, 1.0, "closed", -1, "", -1}),
    [](const ::testing::TestParamInfo<AdCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(DesktopHostTest, ShowingARewardedVideoThatIsNotThereEndsItCancelled) {
    host();
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kAdmob, "showRewardedAd", kS, {"SHOP"}));
    EXPECT_TRUE(tftest::takeEntryCalls().empty());  // never inside the call
    frame();
    EXPECT_EQ(lines(tftest::takeEntryCalls()),
              std::vector<std::string>{"AdmobLibrary.onRewardedAdCanceled()"});
}

TEST_F(DesktopHostTest, CancellingTheLoadTimerStopsTheLoad) {
    host();
    JniHelper::callStaticVoidMethod(kAdmob, "requestRewardedAds", "()V");
    for (int f = 0; f < 60; ++f) frame();
    JniHelper::callStaticVoidMethod(kAdmob, "cancelRewardAdsTimer", "()V");
    for (int f = 0; f < 600; ++f) frame();
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kAdmob, "isRewardedAdLoaded", "()Z"));
    EXPECT_TRUE(tftest::takeEntryCalls().empty());
}

TEST_F(DesktopHostTest, BannerVisibilityHeightAndShowReport) {
    m_settings.bannerHeight = 100.0f;
    m_settings.bannerShowSeconds = 0.5;
    host();
    EXPECT_FLOAT_EQ(JniHelper::callStaticFloatMethod(kAdmob, "getBannerHeight", "()F"), 100.0f);
    JniHelper::callStaticVoidMethod(kAdmob, "requestBannerAds", "()V");
    JniHelper::callStaticVoidMethod(kAdmob, "setBannerVisible", "(Z)V", {true});
    EXPECT_TRUE(host().ads().isBannerVisible());
    JniHelper::callStaticVoidMethod(kAdmob, "setBannerVisible", "(Z)V", {false});
    EXPECT_FALSE(host().ads().isBannerVisible());
    for (int f = 0; f < 31; ++f) frame();
    EXPECT_EQ(lines(tftest::takeEntryCalls()), std::vector<std::string>{"AdmobLibrary.onBannerShow()"});
}

TEST_F(DesktopHostTest, AnalyticsLogHasOneJsonObjectALine) {
    host();
    const char* const firebase = "cn/quillbay/toolkit/FirebaseAnalyticsLibrary";
    const char* const thinking = "cn/quillbay/toolkit/ThinkingAnalyticsLibrary";
    const char* const sss = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    JniHelper::callStaticVoidMethod(firebase, "trackEvent3", sss,
                                    {"DIAMOND_SPEND", "SONG;SPEND_VALUE", "song;25"});
    // Quotes, a line break and non-ASCII text must not break the one-line-per-event format.
    JniHelper::callStaticVoidMethod(thinking, "trackEventByName", kS, {"say \"hi\"\nbye \xC3\xA9"});
    JniHelper::callStaticVoidMethod(thinking, "updateUserLevel", "(I)V", {12});
    JniHelper::callStaticVoidMethod(firebase, "trackEvent2", sss, {"ad_reward_show", "scene", "a;b"});
    JniHelper::callStaticVoidMethod("cn/quillbay/toolkit/GameAnalyticsLibrary", "buy",
                                    "(Ljava/lang/String;ID)V", {"skin", 2, 0.5});

    std::ifstream in(m_dir + DesktopHost::kAnalyticsFileName);
    ASSERT_TRUE(in.good());
    std::vector<rapidjson::Document> docs;
    std::string line;
    while (std::getline(in, line)) {
        docs.emplace_back();
        docs.back().Parse(line.c_str());
        ASSERT_FALSE(docs.back().HasParseError()) << line;
        ASSERT_TRUE(docs.back().IsObject()) << line;
    }
    ASSERT_EQ(docs.size(), 5u);
    EXPECT_STREQ(docs[0]["sdk"].GetString(), "FirebaseAnalyticsLibrary");
    EXPECT_STREQ(docs[0]["method"].GetString(), "trackEvent3");
    EXPECT_STREQ(docs[0]["event"].GetString(), "DIAMOND_SPEND");
    EXPECT_STREQ(docs[0]["params"]["SONG"].GetString(), "song");
    EXPECT_STREQ(docs[0]["params"]["SPEND_VALUE"].GetString(), "25");
    EXPECT_STREQ(docs[1]["event"].GetString(), "say \"hi\"\nbye \xC3\xA9");
    EXPECT_STREQ(docs[2]["params"]["level"].GetString(), "12");
    EXPECT_STREQ(docs[3]["params"]["scene"].GetString(), "a;b");  // one parameter: its value is not a list
    EXPECT_STREQ(docs[4]["params"]["count"].GetString(), "2");
    EXPECT_STREQ(docs[4]["params"]["price"].GetString(), "0.5");
    EXPECT_EQ(host().analytics().events().size(), 5u);
}

TEST_F(DesktopHostTest, AnalyticsListsOfUnequalLengthKeepThePairs) {
    host();
    JniHelper::callStaticVoidMethod("cn/quillbay/toolkit/ThinkingAnalyticsLibrary", "trackEventByNameAndList",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    {"ad_reward_click", "reward_scenario;reward_song", "unlocksong"});
    std::vector<AnalyticsHost::Event> events = host().analytics().events();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].params.size(), 1u);
    EXPECT_EQ(events[0].params[0].first, "reward_scenario");
    EXPECT_EQ(events[0].params[0].second, "unlocksong");
}

TEST_F(DesktopHostTest, AlertsAreToastedAndPagesRecordedNotOpened) {
    std::vector<std::string> toasts;
    host().overlay().showToast = [&](const std::string& text, double) { toasts.push_back(text); };
    JniHelper::callStaticVoidMethod(kFunction, "alert", kS, {"network_error"});
    JniHelper::callStaticVoidMethod(kFunction, "doOpenStoreUrl", kS, {"com.example.app"});
    JniHelper::callStaticVoidMethod(kFunction, "openWebUrl", kS, {"https://example.com/privacy"});
    JniHelper::callStaticVoidMethod(kFunction, "doRate", "()V");
    EXPECT_EQ(toasts, std::vector<std::string>{"network_error"});
    std::vector<HostCall> calls = host().functions().calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].method, "doOpenStoreUrl");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"com.example.app"});
    EXPECT_EQ(calls[3].method, "doRate");
}

TEST_F(DesktopHostTest, CopyToPhotoCopiesIntoTheAlbumOnly) {
    host();
    const std::string shot = m_dir + "shot.png";
    ASSERT_TRUE(tftest::writeTextFile(shot, "picture bytes"));
    const char* const sig = "(Ljava/lang/String;Ljava/lang/String;)Z";
    struct Case {
        const char* name;
        bool ok;
        const char* lands;  // inside the album
    };
    const Case cases[] = {
        {"tunefrost_1.png", true, "tunefrost_1.png"},
        {"../../escape.png", true, "escape.png"},  // folders in the name are dropped
        {"..", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JniHelper::callStaticBooleanMethod(kFunction, "copyToPhoto", sig, {shot, c.name}), c.ok)
            << c.name;
        if (!c.ok) continue;
        std::ifstream copy(m_dir + "album/" + c.lands);
        std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "picture bytes") << c.name;
    }
    EXPECT_FALSE(std::ifstream(m_dir + "../escape.png").good());
    EXPECT_FALSE(
        JniHelper::callStaticBooleanMethod(kFunction, "copyToPhoto", sig, {m_dir + "none.png", "a.png"}));
    host().settings().copyToPhotoSucceeds = false;
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kFunction, "copyToPhoto", sig, {shot, "b.png"}));
}

TEST_F(DesktopHostTest, SettingsDriveNetworkVersionCountryAndPrivacy) {
    m_settings.networkConnected = false;
    m_settings.country = "BR";
    m_settings.versionName = "2.3.4";
    m_settings.privacySettingsEnabled = true;
    host();
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kFunction, "isNetworkConnected", "()Z"));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFunction, "getCurrentCountry", "()Ljava/lang/String;"),
              "BR");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFunction, "getCurVersionName", "()Ljava/lang/String;"),
              "2.3.4");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kAdmob, "isPrivacySettingsEnabled", "()Z"));
    host().settings().networkConnected = true;
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kFunction, "isNetworkConnected", "()Z"));
    host().settings().versionName.clear();
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFunction, "getCurVersionName", "()Ljava/lang/String;"),
              FunctionHost::buildVersionName());
}

TEST(FunctionHostTest, CountryComesFromTheFirstLocaleVariableSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* country;
    };
    const Case cases[] = {
        {"", "", "zh_TW.UTF-8", "TW"},
        {"pt_br", "", "en_US.UTF-8", "BR"},
        {"", "tr_TR", "en_GB", "TR"},
        {"", "", "C", "US"},
        {"", "", "", "US"},
        {"en_1", "", "fr_FR", "US"},
    };
    const char* saved[3];
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string keep[3];
    for (int k = 0; k < 3; ++k) {
        saved[k] = std::getenv(names[k]);
        if (saved[k]) keep[k] = saved[k];
    }
    for (const Case& c : cases) {
        const char* values[3] = {c.lcAll, c.lcMessages, c.lang};
        for (int k = 0; k < 3; ++k) setenv(names[k], values[k], 1);
        EXPECT_EQ(FunctionHost::countryFromLocale(), c.country)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
    for (int k = 0; k < 3; ++k) {
        if (saved[k]) {
            setenv(names[k], keep[k].c_str(), 1);
        } else {
            unsetenv(names[k]);
        }
    }
}

TEST_F(DesktopHostTest, LeaderboardsKeepTheBestScoreInTheStore) {
    host();
    const char* const top = "(Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(JniHelper::callStaticStringMethod(kGameService, "getTopScore", top, {"battle"}), "0");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kGameService, "getLeaderboardRank", top, {"battle"}), "0");
    for (int score : {120, 300, 250})
        JniHelper::callStaticVoidMethod(kGameService, "submitScore", "(Ljava/lang/String;I)V",
                                        {"battle", score});
    EXPECT_EQ(JniHelper::callStaticStringMethod(kGameService, "getTopScore", top, {"battle"}), "300");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kGameService, "getLeaderboardRank", top, {"battle"}), "1");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(GameServiceHost::scoreKey("battle")), 300);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kGameService, "getTopScore", top, {"other"}), "0");

    JniHelper::callStaticVoidMethod(kGameService, "unlockAchievement", kS, {"first_song"});
    JniHelper::callStaticVoidMethod(kGameService, "incrementAchievement", "(Ljava/lang/String;I)V",
                                    {"taps", 5});
    JniHelper::callStaticVoidMethod(kGameService, "incrementAchievement", "(Ljava/lang/String;I)V",
                                    {"taps", 2});
    std::map<std::string, int> expected = {{"first_song", 1}, {"taps", 7}};
    EXPECT_EQ(host().gameServices().achievements(), expected);
}

TEST_F(DesktopHostTest, GameServicesConnectBySettingAndReportOnTheNextFrame) {
    m_settings.gameServicesAvailable = true;
    m_settings.gameServicesConnected = false;
    host();
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kGameService, "isGooglePlayServicesAvailable", "()Z"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kGameService, "isConnected", "()Z"));
    JniHelper::callStaticVoidMethod(kGameService, "connectForcely", "()V");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kGameService, "isConnected", "()Z"));
    EXPECT_TRUE(tftest::takeEntryCalls().empty());
    frame();
    EXPECT_EQ(lines(tftest::takeEntryCalls()),
              std::vector<std::string>{"GameServiceLibrary.onGameServiceConnected()"});
}

TEST_F(DesktopHostTest, MemoryComesFromMeminfoUnlessSet) {
    const std::string meminfo = m_dir + "meminfo";
    ASSERT_TRUE(tftest::writeTextFile(meminfo,
                                      "MemTotal:        2048000 kB\nMemFree:  10 kB\n"
                                      "MemAvailable:     512000 kB\n"));
    EXPECT_EQ(DeviceHost::readMeminfoMB(meminfo, "MemTotal"), 2000);
    EXPECT_EQ(DeviceHost::readMeminfoMB(meminfo, "MemAvailable"), 500);
    EXPECT_EQ(DeviceHost::readMeminfoMB(meminfo, "SwapTotal"), 0);
    EXPECT_EQ(DeviceHost::readMeminfoMB(m_dir + "none", "MemTotal"), 0);
    m_settings.totalMemoryMB = 1000;
    host();
    const char* const device = "cn/quillbay/toolkit/DeviceLibrary";
    EXPECT_EQ(JniHelper::callStaticLongMethod(device, "getTotalMemory", "()J"), 1000);
    EXPECT_GT(JniHelper::callStaticLongMethod(device, "getMemoryFree", "()J"), 0);  // this machine's
}

TEST_F(DesktopHostTest, RemoteConfigAnswersFromTheSettings) {
    m_settings.remoteConfig = {{"title", "Winter"}, {"on", "true"}, {"big", "5000000000"}, {"rate", "0.25"}};
    host();
    const char* const rc = "cn/quillbay/toolkit/RemoteConfigLibrary";
    EXPECT_EQ(JniHelper::callStaticStringMethod(rc, "getString", "(Ljava/lang/String;)Ljava/lang/String;",
                                                {"title"}),
              "Winter");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(rc, "getBoolean", "(Ljava/lang/String;)Z", {"on"}));
    EXPECT_EQ(JniHelper::callStaticLongMethod(rc, "getLong", "(Ljava/lang/String;)J", {"big"}), 5000000000LL);
    EXPECT_DOUBLE_EQ(JniHelper::callStaticDoubleMethod(rc, "getDouble", "(Ljava/lang/String;)D", {"rate"}),
                     0.25);
    EXPECT_EQ(
        JniHelper::callStaticStringMethod(rc, "getString", "(Ljava/lang/String;)Ljava/lang/String;", {"x"}),
        "");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(rc, "getBoolean", "(Ljava/lang/String;)Z", {"title"}));
}

TEST(NotePlayerNamesTest, TheEightyEightKeysFromTheLowestA) {
    std::vector<std::string> names = NotePlayerHost::noteNames();
    ASSERT_EQ(names.size(), 88u);
    EXPECT_EQ(names[0], "A-2");
    EXPECT_EQ(names[3], "C-1");
    EXPECT_EQ(names[15], "C-0");
    EXPECT_EQ(names[26], "B-0");
    EXPECT_EQ(names[27], "c");
    EXPECT_EQ(names[39], "c1");
    EXPECT_EQ(names[48], "a1");  // 440 Hz
    EXPECT_EQ(names[87], "c5");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 88u);
}

class NotePlayerTest : public DesktopHostTest {
  protected:
    void SetUp() override {
        DesktopHostTest::SetUp();
        auto backend = std::make_unique<NullAudioBackend>();
        m_audio = backend.get();
        ASSERT_TRUE(AudioEngine::getInstance()->start(std::move(backend)));
        // Three of the 88 samples exist; the rest are missing.
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(m_dir + "assets/music"));
        for (const char* name : {"c1", "e1", "#g1"})
            ASSERT_TRUE(tftest::writeSineWav(m_dir + "assets/music/" + name + ".mp3"));
        FileUtils::getInstance()->setSearchPaths({m_dir + "assets/"});
        m_audio->clearCalls();
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths({});
        DesktopHostTest::TearDown();
    }
    NullAudioBackend* m_audio = nullptr;
};

TEST_F(NotePlayerTest, PreloadRunsOnAWorkerAndReportsOnTheNextFrameOnTheGameThread) {
    host();
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kNotes, "startPreload2", "()V"));
    host().notePlayer().waitForPreload();
    EXPECT_TRUE(host().notePlayer().isPreloaded());
    EXPECT_EQ(host().notePlayer().getMissingSampleCount(), 85);
    EXPECT_EQ(m_audio->getCalls("preloadEffect").size(), 3u);
    // The worker finished, but the game hears of it only when its next frame drains the queue.
    EXPECT_TRUE(tftest::takeEntryCalls().empty());
    GameThreadQueue::getInstance()->drain();
    std::vector<tftest::EntryCall> calls = tftest::takeEntryCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].line, "NotePlayerLibrary.onPreloadCompleted()");
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
}

TEST_F(NotePlayerTest, AChordStartsOneVoicePerNoteInTheSameFrame) {
    host();
    for (const char* note : {"music/c1.mp3", "music/e1.mp3", "music/#g1.mp3"})
        JniHelper::callStaticVoidMethod(kNotes, "playSound", kS, {note});
    std::vector<AudioCall> plays = m_audio->getCalls("playEffect");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].path, m_dir + "assets/music/#g1.mp3");  // '#' is an ordinary character in a path
    std::vector<unsigned int> voices = host().notePlayer().voices();
    EXPECT_EQ(std::set<unsigned int>(voices.begin(), voices.end()).size(), 3u);
    EXPECT_EQ(m_audio->getPlayingVoiceCount(), 3);
    JniHelper::callStaticVoidMethod(kNotes, "stopAll", "()V");
    EXPECT_EQ(m_audio->getPlayingVoiceCount(), 0);
}

TEST_F(NotePlayerTest, MixCallsPlayEachNamedFileAndMissingSamplesAreLoggedOnce) {
    host();
    std::vector<std::string> warnings;
    LogSink previous = setLogSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warn) warnings.push_back(line);
    });
    JniHelper::callStaticVoidMethod(kNotes, "playSoundsInMix", kS, {"music/c1.mp3;music/e1.mp3;"});
    JniHelper::callStaticVoidMethod(kNotes, "playTwoSoundsInMix", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    {"music/e1.mp3", "music/d1.mp3"});
    JniHelper::callStaticVoidMethod(kNotes, "playSound", kS, {"music/d1.mp3"});
    setLogSink(previous);
    std::vector<std::string> expected = {"music/c1.mp3", "music/e1.mp3", "music/e1.mp3", "music/d1.mp3",
                                         "music/d1.mp3"};
    EXPECT_EQ(host().notePlayer().played(), expected);
    EXPECT_EQ(m_audio->getCalls("playEffect").size(), 3u);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace

namespace {

// A long session: every stand-in keeps only its most recent calls, oldest dropped first.
TEST_F(DesktopHostTest, EveryStandInKeepsABoundedHistory) {
    const char* const thinking = "cn/quillbay/toolkit/ThinkingAnalyticsLibrary";
    struct Case {
        const char* name;
        std::function<void(int)> call;
        std::function<std::size_t()> size;
        std::function<std::string()> last;
    };
    const Case cases[] = {
        {"analytics",
         [&](int i) {
             JniHelper::callStaticVoidMethod(thinking, "trackEventByName", kS, {"e" + std::to_string(i)});
         },
         [&] { return host().analytics().events().size(); },
         [&] { return host().analytics().events().back().name; }},
        {"ads",
         [&](int i) { JniHelper::callStaticVoidMethod(kAdmob, "setBannerVisible", "(Z)V", {i % 2 == 0}); },
         [&] { return host().ads().calls().size(); }, [&] { return host().ads().calls().back().args.at(0); }},
        {"functions", [&](int i) { JniHelper::callStaticVoidMethod(kFunction, "doShake", "(I)V", {i}); },
         [&] { return host().functions().calls().size(); },
         [&] { return host().functions().calls().back().args.at(0); }},
        {"game services",
         [&](int) { JniHelper::callStaticBooleanMethod(kGameService, "isConnected", "()Z"); },
         [&] { return host().gameServices().calls().size(); },
         [&] { return host().gameServices().calls().back().method; }},
        {"notes", [&](int) { JniHelper::callStaticVoidMethod(kNotes, "playSound", kS, {"music/none.mp3"}); },
         [&] { return host().notePlayer().played().size(); },
         [&] { return host().notePlayer().played().back(); }},
    };
    const std::string lastOf[] = {"e10004", "true", "10004", "isConnected", "music/none.mp3"};
    constexpr int kCalls = static_cast<int>(HostHistory<HostCall>::kLimit) + 5;
    int checked = 0;
    LogLevel level = getLogLevel();
    setLogLevel(LogLevel::Error);  // ten thousand informational lines say nothing here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host();
        for (int i = 0; i < kCalls; ++i) c.call(i);
        EXPECT_EQ(c.size(), HostHistory<HostCall>::kLimit);
        EXPECT_EQ(c.last(), lastOf[checked]);
        ++checked;
    }
    setLogLevel(level);
    EXPECT_EQ(checked, 5);
}

}  // namespace
