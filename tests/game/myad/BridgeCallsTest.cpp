// The Java bridges against a recording Java side: every operation reaches its class, method and signature
// with the caller's arguments, answers come back unchanged, and a missing Java side gives the neutral
// answers each bridge promises.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/myad/RecordingHost.h"
#include "myad/AHAEventsManager.h"
#include "myad/CGameAnalyticsDelegate.h"
#include "myad/DeviceManager.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/GameCenterPlatform.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/RemoteConfigLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "support/LogCapture.h"

using tf::JniValue;
using tftest::HostCall;
using tftest::RecordingHost;

namespace {

// Ends in a slash, so a bare class name can be appended to give the full JNI path.
const std::string kToolkit = "cn/quillbay/toolkit/";
// JNI signature of a method that takes one string and returns nothing; kSSS is the same with three
// strings. The signature is part of how Java methods are looked up, so a wrong one counts as a
// different method.
const char* const kS = "(Ljava/lang/String;)V";
const char* const kSSS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// One call that the recording host should see. The class is stored without its package, and the
// tests put kToolkit in front before comparing.
struct Expected {
    const char* classPath;  // under the toolkit package
    const char* method;
    const char* signature;
    // All arguments as one text, joined by commas in call order. An empty argument still takes its
    // place: trackEvent2 with an empty third string gives "REWARDED_OPEN,REWARD_SCENE," with the
    // trailing comma.
    const char* args;
};

// One bridge operation together with the Java calls it should cause. The same rows serve the
// exact-call test and the coverage test, so a new operation needs only one entry.
struct CallCase {
    const char* name;
    // Kept as a function so that nothing reaches Java while the table is built; the test runs it
    // once its own host exists.
    std::function<void()> call;
    // A list, because some operations call Java more than once and the order counts:
    // requestFullAds cancels its timer before it requests, and requestRewardedAds does the same.
    std::vector<Expected> expected;
};

// These helpers fetch the instance at each use instead of holding a pointer, which also keeps the
// lambdas in the tables free of captures.
FirebaseAnalyticsService* firebase() { return FirebaseAnalyticsService::getInstance(); }
ThinkingAnalyticsLibrary* thinking() { return ThinkingAnalyticsLibrary::getInstance(); }
FunctionLibrary* functions() { return FunctionLibrary::getInstance(); }
GameCenterPlatform* games() { return GameCenterPlatform::getInstance(); }
MobileAdsLibrary* ads() { return MobileAdsLibrary::getInstance(); }

// Builds a new table on each call. The row name is the bridge's method, which is not always
// Java's: doAlert calls "alert", updateLevel calls "updateUserLevel", showAchievements calls
// "showAchievement" and doShowAppOpenAds calls "showAppOpenAdIfAvailable". The expected column
// must hold the Java spelling.
std::vector<CallCase> callCases() {
    // Static, because the lambdas run after this function has returned; a static local can also be
    // used in a lambda without being captured.
    static CGameAnalyticsDelegate gameAnalytics;
    static RemoteConfigLibrary remote;
    return {
        // Analytics.
        {"trackEvent",
         [] { firebase()->trackEvent("yom_relive_show"); },
         {{"FirebaseAnalyticsLibrary", "trackEvent", kS, "yom_relive_show"}}},
        {"trackEvent2",
         [] { firebase()->trackEvent2("REWARDED_OPEN", "REWARD_SCENE", ""); },
         {{"FirebaseAnalyticsLibrary", "trackEvent2", kSSS, "REWARDED_OPEN,REWARD_SCENE,"}}},
        {"trackEvent3",
         [] { firebase()->trackEvent3("DIAMOND_SPEND", "REVIVAL;SPEND_VALUE", "REVIVAL;20"); },
         {{"FirebaseAnalyticsLibrary", "trackEvent3", kSSS, "DIAMOND_SPEND,REVIVAL;SPEND_VALUE,REVIVAL;20"}}},
        {"trackLevelUp",
         [] { firebase()->trackLevelUp(12); },
         {{"FirebaseAnalyticsLibrary", "trackLevelUp", "(I)V", "12"}}},
        {"trackEventByName",
         [] { thinking()->trackEventByName("ad_inter_shouldshow"); },
         {{"ThinkingAnalyticsLibrary", "trackEventByName", kS, "ad_inter_shouldshow"}}},
        {"trackEventByNameAndList",
         [] {
             // Parameter names and values travel as two lists split by semicolons, matched by
             // position: reward_scenario goes with revive and reward_song with 7. The bridge
             // passes both through unsplit.
             thinking()->trackEventByNameAndList("ad_reward_show", "reward_scenario;reward_song", "revive;7");
         },
         {{"ThinkingAnalyticsLibrary", "trackEventByNameAndList", kSSS,
           "ad_reward_show,reward_scenario;reward_song,revive;7"}}},
        {"trackFirstEventByNameAndList",
         [] {
             // Same argument layout as the row above; only the Java method differs, so this row
             // catches a mix-up between the two.
             thinking()->trackFirstEventByNameAndList("newuser_firstoverpage", "song_name;song_star", "x;3");
         },
         {{"ThinkingAnalyticsLibrary", "trackFirstEventByNameAndList", kSSS,
           "newuser_firstoverpage,song_name;song_star,x;3"}}},
        {"updateLevel",
         [] { thinking()->updateLevel(4); },
         {{"ThinkingAnalyticsLibrary", "updateUserLevel", "(I)V", "4"}}},
        {"updateAbTest",
         [] { thinking()->updateAbTest("group_b"); },
         {{"ThinkingAnalyticsLibrary", "updateAbTest", kS, "group_b"}}},
        {"doEventByName",
         [] { gameAnalytics.doEventByName("e"); },
         {{"GameAnalyticsLibrary", "doEventByName", kS, "e"}}},
        {"doEventVaule",
         [] { gameAnalytics.doEventVaule("e", -3); },
         {{"GameAnalyticsLibrary", "doEventVaule", "(Ljava/lang/String;I)V", "e,-3"}}},
        {"setPlayerLevel",
         [] { gameAnalytics.setPlayerLevel(9); },
         {{"GameAnalyticsLibrary", "setPlayerLevel", "(I)V", "9"}}},
        {"startLevel",
         [] { gameAnalytics.startLevel("l1"); },
         {{"GameAnalyticsLibrary", "startLevel", kS, "l1"}}},
        {"finishLevel",
         [] { gameAnalytics.finishLevel("l1"); },
         {{"GameAnalyticsLibrary", "finishLevel", kS, "l1"}}},
        {"failLevel",
         [] { gameAnalytics.failLevel("l1"); },
         {{"GameAnalyticsLibrary", "failLevel", kS, "l1"}}},
        {"buy",
         [] { gameAnalytics.buy("gold", 2, 0.99); },
         {{"GameAnalyticsLibrary", "buy", "(Ljava/lang/String;ID)V", "gold,2,0.99"}}},
        {"use",
         [] { gameAnalytics.use("gem", 1, 2.5); },
         {{"GameAnalyticsLibrary", "use", "(Ljava/lang/String;ID)V", "gem,1,2.5"}}},
        // Device functions.
        {"doRate", [] { functions()->doRate(); }, {{"FunctionLibrary", "doRate", "()V", ""}}},
        {"doShake", [] { functions()->doShake(3); }, {{"FunctionLibrary", "doShake", "(I)V", "3"}}},
        {"doSendEmail", [] { functions()->doSendEmail(); }, {{"FunctionLibrary", "doSendEmail", "()V", ""}}},
        {"doAlert",
         [] { functions()->doAlert("Video cannot be loaded!"); },
         {{"FunctionLibrary", "alert", kS, "Video cannot be loaded!"}}},
        {"openWebUrl",
         [] { functions()->openWebUrl("https://example.org/p"); },
         {{"FunctionLibrary", "openWebUrl", kS, "https://example.org/p"}}},
        {"getVersionName",
         [] { functions()->getVersionName(); },
         {{"FunctionLibrary", "getCurVersionName", "()Ljava/lang/String;", ""}}},
        {"getReleaseVersion",
         [] { functions()->getReleaseVersion(); },
         {{"FunctionLibrary", "GetReleaseVersion", "()Ljava/lang/String;", ""}}},
        {"getCurrentCountry",
         [] { functions()->getCurrentCountry(); },
         {{"FunctionLibrary", "getCurrentCountry", "()Ljava/lang/String;", ""}}},
        {"copyToPhoto",
         [] { functions()->copyToPhoto("/w/shot.png", "shot.png"); },
         {{"FunctionLibrary", "copyToPhoto", "(Ljava/lang/String;Ljava/lang/String;)Z",
           "/w/shot.png,shot.png"}}},
        {"doShareImage",
         [] { functions()->doShareImage("a", "b", "c"); },
         {{"FunctionLibrary", "doShareImage", kSSS, "a,b,c"}}},
        {"doOpenStoreUrl",
         [] { functions()->doOpenStoreUrl("com.example.app"); },
         {{"FunctionLibrary", "doOpenStoreUrl", kS, "com.example.app"}}},
        {"isNetworkConnected",
         [] { functions()->isNetworkConnected(); },
         {{"FunctionLibrary", "isNetworkConnected", "()Z", ""}}},
        {"getIsADMOBScreenOut",
         [] { functions()->getIsADMOBScreenOut(); },
         {{"FunctionLibrary", "getIsADMOBScreenOut", "()Z", ""}}},
        // Game services.
        {"isGooglePlayServicesAvailable",
         [] { games()->isGooglePlayServicesAvailable(); },
         {{"GameServiceLibrary", "isGooglePlayServicesAvailable", "()Z", ""}}},
        {"isConnected", [] { games()->isConnected(); }, {{"GameServiceLibrary", "isConnected", "()Z", ""}}},
        {"reConnectGameService",
         [] { games()->reConnectGameService(); },
         {{"GameServiceLibrary", "reConnectGameService", "()V", ""}}},
        {"connectForcely",
         [] { games()->connectForcely(); },
         {{"GameServiceLibrary", "connectForcely", "()V", ""}}},
        {"submitScore",
         [] { games()->submitScore("battle", 1234); },
         {{"GameServiceLibrary", "submitScore", "(Ljava/lang/String;I)V", "battle,1234"}}},
        {"showLeaderboard",
         [] { games()->showLeaderboard("battle"); },
         {{"GameServiceLibrary", "showLeaderboard", kS, "battle"}}},
        {"unlockAchievement",
         [] { games()->unlockAchievement("ach1"); },
         {{"GameServiceLibrary", "unlockAchievement", kS, "ach1"}}},
        {"incrementAchievement",
         [] { games()->incrementAchievement("ach2", 5); },
         {{"GameServiceLibrary", "incrementAchievement", "(Ljava/lang/String;I)V", "ach2,5"}}},
        {"showAchievements",
         [] { games()->showAchievements(); },
         {{"GameServiceLibrary", "showAchievement", "()V", ""}}},
        {"getTopScore",
         [] { games()->getTopScore("battle"); },
         {{"GameServiceLibrary", "getTopScore", "(Ljava/lang/String;)Ljava/lang/String;", "battle"}}},
        {"getRank",
         [] { games()->getRank("battle"); },
         {{"GameServiceLibrary", "getLeaderboardRank", "(Ljava/lang/String;)Ljava/lang/String;", "battle"}}},
        // Remote configuration and memory.
        {"getString",
         [] { remote.getString("k", "d"); },
         {{"RemoteConfigLibrary", "getString", "(Ljava/lang/String;)Ljava/lang/String;", "k"}}},
        {"getBoolean",
         [] { remote.getBoolean("k", true); },
         {{"RemoteConfigLibrary", "getBoolean", "(Ljava/lang/String;)Z", "k"}}},
        {"getLong",
         [] { remote.getLong("k", 5); },
         {{"RemoteConfigLibrary", "getLong", "(Ljava/lang/String;)J", "k"}}},
        {"getDouble",
         [] { remote.getDouble("k", 1.0); },
         {{"RemoteConfigLibrary", "getDouble", "(Ljava/lang/String;)D", "k"}}},
        {"getTotalMemory",
         [] {
             // A positive total is cached by DeviceManager, and a cached total would mean no Java
             // call to record. The reset makes the row independent of what ran earlier;
             // getMemoryFree below needs none.
             DeviceManager::getInstance()->resetCache();
             DeviceManager::getInstance()->getTotalMemory();
         },
         {{"DeviceLibrary", "getTotalMemory", "()J", ""}}},
        {"getMemoryFree",
         [] { DeviceManager::getInstance()->getMemoryFree(); },
         {{"DeviceLibrary", "getMemoryFree", "()J", ""}}},
        // Ads.
        {"initializeMobileAds",
         [] { ads()->initializeMobileAds(); },
         {{"AdmobLibrary", "initializeMobileAds", "()V", ""}}},
        {"requestBannerAds",
         [] { ads()->requestBannerAds(); },
         {{"AdmobLibrary", "requestBannerAds", "()V", ""}}},
        {"setBannerIsTop",
         [] { ads()->setBannerIsTop(true); },
         {{"AdmobLibrary", "setBannerIsTop", "(Z)V", "true"}}},
        {"getBannerIsTop", [] { ads()->getBannerIsTop(); }, {{"AdmobLibrary", "getBannerIsTop", "()Z", ""}}},
        {"setBannerVisible",
         [] { ads()->setBannerVisible(false); },
         {{"AdmobLibrary", "setBannerVisible", "(Z)V", "false"}}},
        {"getBannerHeight",
         [] { ads()->getBannerHeight(); },
         {{"AdmobLibrary", "getBannerHeight", "()F", ""}}},
        {"setHorizontalAlignment",
         [] { ads()->setHorizontalAlignment(2); },
         {{"AdmobLibrary", "setHorizontalAlignment", "(I)V", "2"}}},
        {"requestFullAds",
         [] { ads()->requestFullAds(); },
         {{"AdmobLibrary", "cancelFullAdsTimer", "()V", ""}, {"AdmobLibrary", "requestFullAds", "()V", ""}}},
        {"isFullAdLoaded", [] { ads()->isFullAdLoaded(); }, {{"AdmobLibrary", "isFullAdLoaded", "()Z", ""}}},
        {"doShowFullAd", [] { ads()->doShowFullAd(); }, {{"AdmobLibrary", "doShowFullAd", "()V", ""}}},
        {"requestRewardedAds",
         [] { ads()->requestRewardedAds(); },
         {{"AdmobLibrary", "cancelRewardAdsTimer", "()V", ""},
          {"AdmobLibrary", "requestRewardedAds", "()V", ""}}},
        {"isRewardedAdLoaded",
         [] { ads()->isRewardedAdLoaded(); },
         {{"AdmobLibrary", "isRewardedAdLoaded", "()Z", ""}}},
        {"showRewardedAd",
         [] { ads()->showRewardedAd("yom_relive_1_click_fail"); },
         {{"AdmobLibrary", "showRewardedAd", kS, "yom_relive_1_click_fail"}}},
        {"requestAppOpenAds",
         [] { ads()->requestAppOpenAds(); },
         {{"AdmobLibrary", "requestAppOpenAds", "()V", ""}}},
        {"doShowAppOpenAds",
         [] { ads()->doShowAppOpenAds(); },
         {{"AdmobLibrary", "showAppOpenAdIfAvailable", "()V", ""}}},
        {"checkAppOpenAdsAvailable",
         [] { ads()->checkAppOpenAdsAvailable(); },
         {{"AdmobLibrary", "checkAppOpenAdsAvailable", "()V", ""}}},
        {"setIsFirstOpenGame",
         [] { ads()->setIsFirstOpenGame(true); },
         {{"AdmobLibrary", "setIsFirstOpenGame", "(Z)V", "true"}}},
        {"isPrivacySettingsEnabled",
         [] { ads()->isPrivacySettingsEnabled(); },
         {{"AdmobLibrary", "isPrivacySettingsEnabled", "()Z", ""}}},
        {"showPrivacyOptions",
         [] { ads()->showPrivacyOptions(); },
         {{"AdmobLibrary", "showPrivacyOptions", "()V", ""}}},
    };
}

// DeviceManager is a singleton that remembers the total memory, so an answer given by one test's
// host would leak into the next. The cache is dropped on both sides of each test.
class BridgeCallsTest : public ::testing::Test {
  protected:
    void SetUp() override { DeviceManager::getInstance()->resetCache(); }
    void TearDown() override { DeviceManager::getInstance()->resetCache(); }
};

// Compares the number of calls as well as their content, so an additional call to Java fails just
// like a wrong one.
TEST_F(BridgeCallsTest, EveryOperationMakesExactlyItsJavaCallsWithTheCallersArguments) {
    for (const CallCase& c : callCases()) {
        SCOPED_TRACE(c.name);
        // A new host for each row starts with an empty record, so index 0 is the first call of
        // this operation.
        RecordingHost host;
        c.call();
        // An assertion and not an expectation: the loop below indexes host.calls by the expected
        // count and would read past the end if fewer calls had been recorded.
        ASSERT_EQ(host.calls.size(), c.expected.size());
        for (size_t k = 0; k < c.expected.size(); ++k) {
            EXPECT_EQ(host.calls[k].classPath, kToolkit + c.expected[k].classPath);
            EXPECT_EQ(host.calls[k].method, c.expected[k].method);
            EXPECT_EQ(host.calls[k].signature, c.expected[k].signature);
            EXPECT_EQ(host.calls[k].args, c.expected[k].args);
        }
    }
}

// Every toolkit method the Java side offers is reached by some bridge operation (the note player and the
// activity belong to the sound code).
TEST_F(BridgeCallsTest, TheOperationsCoverEveryToolkitMethodOfTheJavaSide) {
    // Holds "class method signature" as one key, so a method of the right name with another
    // signature does not count as reached.
    std::set<std::string> reached;
    // Only the expected columns are read here and no operation is run. That the operations really
    // make these calls is shown by the test above, and the two belong together.
    for (const CallCase& c : callCases())
        for (const Expected& e : c.expected)
            reached.insert(kToolkit + e.classPath + " " + e.method + " " + e.signature);
    // Goes the other way round from the previous test: it starts from the methods on the Java side
    // and looks for an operation. A toolkit method added there without a row in callCases() fails
    // here and is named in the message.
    for (const tftest::BridgeRow& row : tftest::bridgeCalls()) {
        if (row.classPath.find("NotePlayerLibrary") != std::string::npos) continue;
        if (row.classPath.find("AppActivity") != std::string::npos) continue;
        EXPECT_TRUE(reached.count(row.classPath + " " + row.method + " " + row.signature))
            << row.classPath << " " << row.method << " " << row.signature;
    }
}

TEST_F(BridgeCallsTest, UnicodeArgumentsReachJavaUnchanged) {
    RecordingHost host;
    // doAlert takes a single string, so the recorded text is that string alone, without joining
    // commas, and can be compared directly.
    functions()->doAlert(tftest::sampleString());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].args, tftest::sampleString());
}

// A query's answer with a Java side that gives `answer`, and with no such method at all.
struct QueryCase {
    const char* name;
    const char* classPath;
    const char* method;
    // What the host returns for the method. Its kind has to match the Java return type, for
    // example ofLong for a method whose signature ends in J.
    JniValue answer;
    // Gives the result as text whatever its type, so that bools, numbers and strings fit in one
    // table.
    std::function<std::string()> query;
    // Expected text when Java answers. It differs from `missing` in every row, since otherwise a
    // bridge that ignored Java's answer could still pass.
    const char* answered;
    // Expected text when the method cannot be found: either the bridge's own neutral value or, for
    // remote configuration, the default that the caller passed.
    const char* missing;
};

// As a plain function this wins over the template for a bool. Through the template a bool would be
// streamed as 1 or 0 and would match none of the "true" and "false" columns.
std::string text(bool v) { return v ? "true" : "false"; }
// Uses the stream's default format, so 100.5f becomes "100.5" and 0.0f becomes "0". That format
// keeps six significant digits for floating-point values, so fractions in the table must stay
// short; integers such as 5000000000 are printed in full.
template <typename T>
std::string text(T v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Several rows answer with a value that could be mistaken for no answer. getBoolean gets false
// against a default of true, and getString gets an empty string against "fallback"; both must
// return Java's value, since the default applies only when the method is missing.
std::vector<QueryCase> queryCases() {
    // Outlives this function because the returned lambdas still use it.
    static RemoteConfigLibrary remote;
    return {
        {"isFullAdLoaded", "AdmobLibrary", "isFullAdLoaded", JniValue::ofBool(true),
         [] { return text(ads()->isFullAdLoaded()); }, "true", "false"},
        {"isRewardedAdLoaded", "AdmobLibrary", "isRewardedAdLoaded", JniValue::ofBool(true),
         [] { return text(ads()->isRewardedAdLoaded()); }, "true", "false"},
        {"getBannerIsTop", "AdmobLibrary", "getBannerIsTop", JniValue::ofBool(true),
         [] { return text(ads()->getBannerIsTop()); }, "true", "false"},
        {"isPrivacySettingsEnabled", "AdmobLibrary", "isPrivacySettingsEnabled", JniValue::ofBool(true),
         [] { return text(ads()->isPrivacySettingsEnabled()); }, "true", "false"},
        {"getBannerHeight", "AdmobLibrary", "getBannerHeight", JniValue::ofFloat(100.5f),
         [] { return text(ads()->getBannerHeight()); }, "100.5", "0"},
        {"getVersionName", "FunctionLibrary", "getCurVersionName", JniValue::ofString("1.4.2"),
         [] { return functions()->getVersionName(); }, "1.4.2", ""},
        {"getReleaseVersion", "FunctionLibrary", "GetReleaseVersion", JniValue::ofString("r7"),
         [] { return functions()->getReleaseVersion(); }, "r7", ""},
        {"getCurrentCountry", "FunctionLibrary", "getCurrentCountry", JniValue::ofString("BR"),
         [] { return functions()->getCurrentCountry(); }, "BR", ""},
        {"copyToPhoto", "FunctionLibrary", "copyToPhoto", JniValue::ofBool(true),
         [] { return text(functions()->copyToPhoto("/p", "p")); }, "true", "false"},
        {"isNetworkConnected", "FunctionLibrary", "isNetworkConnected", JniValue::ofBool(true),
         [] { return text(functions()->isNetworkConnected()); }, "true", "false"},
        {"getIsADMOBScreenOut", "FunctionLibrary", "getIsADMOBScreenOut", JniValue::ofBool(true),
         [] { return text(functions()->getIsADMOBScreenOut()); }, "true", "false"},
        {"isGooglePlayServicesAvailable", "GameServiceLibrary", "isGooglePlayServicesAvailable",
         JniValue::ofBool(true), [] { return text(games()->isGooglePlayServicesAvailable()); }, "true",
         "false"},
        {"isConnected", "GameServiceLibrary", "isConnected", JniValue::ofBool(true),
         [] { return text(games()->isConnected()); }, "true", "false"},
        {"getTopScore", "GameServiceLibrary", "getTopScore", JniValue::ofString("5120"),
         [] { return games()->getTopScore("battle"); }, "5120", "0"},
        {"getRank", "GameServiceLibrary", "getLeaderboardRank", JniValue::ofString("17"),
         [] { return games()->getRank("battle"); }, "17", "0"},
        // A Java null reads as the empty string, not as "0": the method exists.
        {"getRank of a null", "GameServiceLibrary", "getLeaderboardRank", JniValue::ofString(""),
         [] { return games()->getRank("battle"); }, "", "0"},
        {"getString", "RemoteConfigLibrary", "getString", JniValue::ofString(""),
         [] { return remote.getString("k", "fallback"); }, "", "fallback"},
        {"getBoolean", "RemoteConfigLibrary", "getBoolean", JniValue::ofBool(false),
         [] { return text(remote.getBoolean("k", true)); }, "false", "true"},
        {"getLong", "RemoteConfigLibrary", "getLong", JniValue::ofLong(5000000000LL),
         [] { return text(remote.getLong("k", -1)); }, "5000000000", "-1"},
        {"getDouble keeps its fraction", "RemoteConfigLibrary", "getDouble", JniValue::ofDouble(2.75),
         [] { return text(remote.getDouble("k", 9.5)); }, "2.75", "9.5"},
        {"getTotalMemory", "DeviceLibrary", "getTotalMemory", JniValue::ofLong(3800),
         [] {
             // The query runs twice, first with an answer and then without the method. Without the
             // reset, the 3800 cached by the first run would be returned again by the second,
             // where "0" is expected.
             DeviceManager::getInstance()->resetCache();
             return text(DeviceManager::getInstance()->getTotalMemory());
         },
         "3800", "0"},
        {"getMemoryFree", "DeviceLibrary", "getMemoryFree", JniValue::ofLong(1200),
         [] { return text(DeviceManager::getInstance()->getMemoryFree()); }, "1200", "0"},
        {"isLowMemoryDevice with 3800 MB", "DeviceLibrary", "getTotalMemory", JniValue::ofLong(3800),
         [] {
             // Reset for the same reason. With 3800 the device is above the 1000 MB limit and the
             // result is false; with the method missing there is no usable total, and the device
             // counts as low.
             DeviceManager::getInstance()->resetCache();
             return text(DeviceManager::getInstance()->isLowMemoryDevice());
         },
         "false", "true"},
    };
}

// Runs each query under two hosts, one that answers and one that lacks the method. The inner
// blocks end the first host before the second is created.
TEST_F(BridgeCallsTest, QueriesGiveJavasAnswerOrTheirNeutralValueWhenTheMethodIsMissing) {
    for (const QueryCase& q : queryCases()) {
        SCOPED_TRACE(q.name);
        {
            RecordingHost host;
            // The answer is registered under the full class path and the Java method name, not
            // under the name of the bridge operation.
            host.answer(kToolkit + q.classPath, q.method, q.answer);
            EXPECT_EQ(q.query(), q.answered);
        }
        {
            RecordingHost host;
            host.removeMethod(kToolkit + q.classPath, q.method);
            // Capturing starts before the query, because the log entry is written while the query
            // runs.
            tf::testing_support::LogCapture log;
            EXPECT_EQ(q.query(), q.missing);
            // The entry must contain the Java name, so a failed getVersionName is found under
            // "getCurVersionName".
            EXPECT_TRUE(log.contains(q.method)) << "a missing method is logged";
        }
    }
}

TEST_F(BridgeCallsTest, WithNoJavaSideEveryCallIsANoOpAndNoCallbackRuns) {
    // Removes the Java side altogether, which goes further than a missing method: there is no
    // class to look in either.
    tf::JniHelper::setBackend(nullptr);
    int ran = 0;
    // A request without Java must not pretend that an ad has loaded, so this callback has to stay
    // unused to the end.
    ads()->rewardedLoadedCallback = [&ran] { ++ran; };
    ads()->requestRewardedAds();
    EXPECT_FALSE(ads()->isRewardedAdLoaded());
    EXPECT_FALSE(ads()->isFullAdLoaded());
    EXPECT_EQ(ads()->getBannerHeight(), 0.0f);
    ads()->showRewardedAd("tag");
    firebase()->trackEvent("e");
    EXPECT_EQ(ran, 0);
    // The stored callback refers to the local `ran`, and this fixture does not empty the ad slots,
    // so it is dropped here before the local disappears.
    ads()->cleanRewardedCallbacks();
}

// The bridges that hold a class path use it for every call, so a changed path reaches the other class.
TEST_F(BridgeCallsTest, ASetClassPathIsWhereTheCallsGo) {
    RecordingHost host;
    // The path lives in the singleton and would redirect the ad calls of later tests, so it is
    // kept here and put back below.
    const std::string original = ads()->getJavaClassName();
    ads()->setJavaClassName(kToolkit + "FunctionLibrary");
    ads()->doShowFullAd();  // no such method there: nothing recorded
    ads()->setJavaClassName(original);
    ads()->doShowFullAd();
    // One record shows both halves: the call under the changed path found no method and left no
    // trace, and the call after the path was restored arrived. Records show the class without its
    // package.
    EXPECT_EQ(host.records(), std::vector<std::string>{"AdmobLibrary.doShowFullAd()"});
}

// Memory: the low-memory rule at its boundary, and which answers are cached.
struct MemoryCase {
    const char* name;
    // False removes the Java method instead of giving it an answer; `megabytes` is then unused.
    bool present;
    int64_t megabytes;
    bool low;
    // 0 means that the first answer was cached, 1 that Java is asked again. It is compared only
    // when the method is present, as calls to a missing method are not recorded and the count
    // could not show them.
    int asksOnSecondUse;  // calls to Java made by a second isLowMemoryDevice
};

TEST_F(BridgeCallsTest, LowMemoryRuleAndItsCache) {
    // The limit is inclusive: 1000 is low and 1001 is not. Zero and negative totals also count as
    // low, but unlike 1000 they are not cached, so a later valid answer can still replace them.
    const MemoryCase cases[] = {
        {"1000 MB is low", true, 1000, true, 0},
        {"1001 MB is not", true, 1001, false, 0},
        {"0 is low and not trusted", true, 0, true, 1},
        {"a negative value is low and not trusted", true, -5, true, 1},
        {"unreadable counts as low, nothing cached", false, 0, true, 1},
    };
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed per row, not just per test: the cached 1000 of the first row would otherwise
        // answer for the 1001 of the second.
        DeviceManager::getInstance()->resetCache();
        RecordingHost host;
        if (c.present)
            host.answer(kToolkit + "DeviceLibrary", "getTotalMemory", JniValue::ofLong(c.megabytes));
        else
            host.removeMethod(kToolkit + "DeviceLibrary", "getTotalMemory");
        EXPECT_EQ(DeviceManager::getInstance()->isLowMemoryDevice(), c.low);
        // Taken after the first use, so the difference covers the second use alone. For 1000 MB
        // the count stays at 1 and the difference is 0; for 0 MB it goes from 1 to 2 and the
        // difference is 1.
        size_t before = host.calls.size();
        EXPECT_EQ(DeviceManager::getInstance()->isLowMemoryDevice(), c.low);
        if (c.present) {
            EXPECT_EQ(static_cast<int>(host.calls.size() - before), c.asksOnSecondUse);
        }
        // Holds in all five rows, so the memory answer, even an unreadable one, has no influence
        // on it.
        EXPECT_TRUE(DeviceManager::getInstance()->isNetworkConnected());
    }
}

TEST_F(BridgeCallsTest, TotalMemoryIsAskedOnceWhenPositive) {
    RecordingHost host;
    host.answer(kToolkit + "DeviceLibrary", "getTotalMemory", JniValue::ofLong(2048));
    EXPECT_EQ(DeviceManager::getInstance()->getTotalMemory(), 2048);
    // From here Java would say 512. Both checks that follow depend on the cache: a second question
    // would return 512 instead of 2048, and 512 would make the device count as low.
    host.answer(kToolkit + "DeviceLibrary", "getTotalMemory", JniValue::ofLong(512));
    EXPECT_EQ(DeviceManager::getInstance()->getTotalMemory(), 2048);
    EXPECT_FALSE(DeviceManager::getInstance()->isLowMemoryDevice());
    // Three uses, two of the total and one of the low-memory rule, share a single question to
    // Java.
    EXPECT_EQ(host.recordsOf("getTotalMemory").size(), 1u);
}

}  // namespace
