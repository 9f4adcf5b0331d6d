// The host settings file: every member read over the defaults, bad members skipped with a log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/host/HostSettings.h"
#include "engine/base/Log.h"
#include "support/LogCapture.h"

using namespace tf;

namespace {

TEST(HostSettingsTest, DefaultsAreAPhoneOnlineWithAdsThatLoadAndReportViewed) {
    HostSettings s;
    EXPECT_TRUE(s.networkConnected);
    EXPECT_EQ(s.rewarded.load, AdLoadMode::Delay);
    EXPECT_EQ(s.rewarded.outcome, "viewed");
    EXPECT_EQ(s.interstitial.outcome, "closed");
    EXPECT_EQ(s.totalMemoryMB, -1);
    EXPECT_EQ(s.notePathFormat, "music/%s.mp3");
}

TEST(HostSettingsTest, AFullFileIsRead) {
    const char* json = R"({
        "rewarded": {"load": "never", "loadSeconds": 1.5, "showSeconds": 4, "outcome": "cancel"},
        "interstitial": {"load": "instant", "outcome": "none"},
        "bannerHeight": 100, "networkConnected": false, "country": "JP", "versionName": "9.9",
        "copyToPhotoSucceeds": false, "gameServicesAvailable": false, "gameServicesConnected": false,
        "reportGameServicesAtStart": true, "totalMemoryMB": 1000, "freeMemoryMB": 200,
        "notePathFormat": "music_wav/%s.wav", "remoteConfig": {"a": "x", "b": true, "c": 7, "d": 0.5}
    })";
    HostSettings s;
    ASSERT_TRUE(HostSettings::parse(json, s));
    EXPECT_EQ(s.rewarded.load, AdLoadMode::Never);
    EXPECT_DOUBLE_EQ(s.rewarded.loadSeconds, 1.5);
    EXPECT_DOUBLE_EQ(s.rewarded.showSeconds, 4.0);
    EXPECT_EQ(s.rewarded.outcome, "cancel");
    EXPECT_EQ(s.interstitial.load, AdLoadMode::Instant);
    EXPECT_EQ(s.interstitial.outcome, "none");
    EXPECT_FLOAT_EQ(s.bannerHeight, 100.0f);
    EXPECT_FALSE(s.networkConnected);
    EXPECT_EQ(s.country, "JP");
    EXPECT_EQ(s.versionName, "9.9");
    EXPECT_FALSE(s.copyToPhotoSucceeds);
    EXPECT_FALSE(s.gameServicesAvailable);
    EXPECT_TRUE(s.reportGameServicesAtStart);
    EXPECT_EQ(s.totalMemoryMB, 1000);
    EXPECT_EQ(s.freeMemoryMB, 200);
    EXPECT_EQ(s.notePathFormat, "music_wav/%s.wav");
    std::map<std::string, std::string> rc = {{"a", "x"}, {"b", "true"}, {"c", "7"}, {"d", "0.5"}};
    EXPECT_EQ(s.remoteConfig, rc);
}

TEST(HostSettingsTest, BadMembersKeepTheirDefaultsWithALogLine) {
    struct Case {
        const char* json;
        const char* member;  // named in the log line
    };
    const Case cases[] = {
        {R"({"networkConnected": "no"})", "networkConnected"},
        {R"({"rewarded": {"load": "sometimes"}})", "rewarded.load"},
        {R"({"rewarded": {"outcome": "closed"}})", "rewarded.outcome"},
        {R"({"interstitial": {"loadSeconds": -3}})", "interstitial.loadSeconds"},
        {R"({"interstitial": 5})", "interstitial"},
        {R"({"totalMemoryMB": "lots"})", "totalMemoryMB"},
        {R"({"notePathFormat": "music/%s%n.mp3"})", "notePathFormat"},
        {R"({"notePathFormat": "music/%d.mp3"})", "notePathFormat"},
        {R"({"remoteConfig": {"k": [1]}})", "remoteConfig.k"},
    };
    const HostSettings defaults;
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        LogSink previous = setLogSink([&](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warn) lines.push_back(line);
        });
        HostSettings s;
        EXPECT_TRUE(HostSettings::parse(c.json, s)) << c.json;
        setLogSink(previous);
        ASSERT_EQ(lines.size(), 1u) << c.json;
        EXPECT_NE(lines[0].find(c.member), std::string::npos) << lines[0];
        EXPECT_EQ(s.networkConnected, defaults.networkConnected);
        EXPECT_EQ(s.rewarded.load, defaults.rewarded.load);
        EXPECT_EQ(s.rewarded.outcome, defaults.rewarded.outcome);
        EXPECT_DOUBLE_EQ(s.interstitial.loadSeconds, defaults.interstitial.loadSeconds);
        EXPECT_EQ(s.totalMemoryMB, defaults.totalMemoryMB);
        EXPECT_EQ(s.notePathFormat, defaults.notePathFormat);
        EXPECT_TRUE(s.remoteConfig.empty());
    }
}

TEST(HostSettingsTest, TextThatIsNoObjectAndMissingFilesKeepTheDefaults) {
    for (const char* json : {"", "[1,2]", "{\"networkConnected\": fals", "null"}) {
        HostSettings s;
        EXPECT_FALSE(HostSettings::parse(json, s)) << json;
        EXPECT_TRUE(s.networkConnected);
    }
    HostSettings s;
    EXPECT_FALSE(HostSettings::loadFile("/nonexistent/host.json", s));
    EXPECT_EQ(s.rewarded.outcome, "viewed");
}

TEST(HostSettingsTest, EndlessAndDeeplyNestedFilesAreRefused) {
    tf::testing_support::LogCapture log;
    HostSettings s;
    // A device that never ends: the read stops at the cap.
    EXPECT_FALSE(HostSettings::loadFile("/dev/zero", s));
    EXPECT_TRUE(log.contains("larger than"));
    EXPECT_FALSE(HostSettings::parse("{\"remoteConfig\":" + std::string(2000000, '[') + "}", s));
    EXPECT_TRUE(log.contains("nested deeper"));
    EXPECT_TRUE(s.remoteConfig.empty());
}

}  // namespace
