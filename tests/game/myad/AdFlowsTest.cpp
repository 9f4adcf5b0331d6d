// The rewarded-video and interstitial flows, headless, against the desktop host's ad stand-in under
// stepped frames: which overlay is up when, which outcome runs once and when, the analytics events, the
// alert, and what a screen that leaves mid-flow gets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/host/DesktopHost.h"
#include "desktop/host/HostScenePresenter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/testing/TestHarness.h"
#include "frame/FullTouchDialog.h"
#include "frame/ProgressTouchDialog.h"
#include "game/myad/RecordingHost.h"
#include "game/myad/SceneProbe.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "support/ScopedTempDir.h"

namespace {

using tf::AdLoadMode;
using tf::TestHarness;

// What the caller of a flow heard, and when (in frames).
struct Outcomes {
    int rewarded = 0;
    int cancelled = 0;
    int afterAd = 0;
    unsigned long long lastFrame = 0;
};

class AdFlowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = m_tempDir.path() + "/";
        ASSERT_TRUE(tf::FileUtils::getInstance()->createDirectory(m_dir));
        tf::UserDefault::destroyInstance();
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::GameThreadQueue::getInstance()->clear();
        m_harness = std::make_unique<TestHarness>();
        m_probe = std::make_unique<tftest::SceneProbe>(*m_harness);
    }
    void TearDown() override {
        VideoAdsHandler::getInstance()->cleanVideoCallbacks();
        FullAdsHandler::getInstance()->cleanFullCallbacks();
        m_probe.reset();
        m_harness.reset();
        m_host.reset();
        tf::AudioEngine::getInstance()->end();
        tf::UserDefault::destroyInstance();
        tf::GameThreadQueue::getInstance()->clear();
    }

    tf::DesktopHost& host() {
        if (!m_host) {
            m_host = std::make_unique<tf::DesktopHost>(m_settings, m_dir);
            m_host->start();
        }
        return *m_host;
    }
    // One frame as the program runs it: the host's timelines, then the game's frame (which drains the
    // reports queued by the host first).
    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            host().update(TestHarness::kFrame);
            m_harness->step();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    VideoAdsHandler::Callback rewarded() {
        return [this](tf::Ref* sender) {
            EXPECT_EQ(sender, VideoAdsHandler::getInstance());
            ++m_out.rewarded;
            m_out.lastFrame = m_harness->frames();
        };
    }
    VideoAdsHandler::Callback cancelled() {
        return [this](tf::Ref*) {
            ++m_out.cancelled;
            m_out.lastFrame = m_harness->frames();
        };
    }
    FullAdsHandler::Callback afterAd() {
        return [this] {
            ++m_out.afterAd;
            m_out.lastFrame = m_harness->frames();
        };
    }

    tf::Node* overlay(const char* name) const { return m_probe->scene()->getChildByName(name); }
    // Firebase events of that name, as "scene" values of their REWARD_SCENE parameter.
    std::vector<std::string> firebase(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : host().analytics().events()) {
            if (e.sdk != "FirebaseAnalyticsLibrary" || e.name != name) continue;
            std::string value;
            for (const auto& p : e.params)
                if (p.first == "REWARD_SCENE") value = p.second;
            out.push_back(value);
        }
        return out;
    }
    int adsCalls(const std::string& method) {
        int n = 0;
        for (const auto& c : host().ads().calls())
            if (c.method == method) ++n;
        return n;
    }
    std::vector<std::string> alerts() {
        std::vector<std::string> out;
        for (const auto& c : host().functions().calls())
            if (c.method == "alert" && !c.args.empty()) out.push_back(c.args[0]);
        return out;
    }
    // Makes a rewarded video ready before the flow starts.
    void preloadRewarded() {
        m_settings.rewarded.load = AdLoadMode::Instant;
        host().settings().rewarded.load = AdLoadMode::Instant;
        MobileAdsLibrary::getInstance()->requestRewardedAds();
        frames(2);
        ASSERT_TRUE(MobileAdsLibrary::getInstance()->isRewardedAdLoaded());
    }
    void expectFlowIdle() {
        VideoAdsHandler* v = VideoAdsHandler::getInstance();
        EXPECT_FALSE(static_cast<bool>(v->getVideoRewardedCallback()));
        EXPECT_FALSE(static_cast<bool>(v->getVideoCancelCallback()));
        EXPECT_FALSE(static_cast<bool>(v->getVideoShowStartCallback()));
        EXPECT_TRUE(v->getRewardScene().empty());
        EXPECT_TRUE(v->getShowTag().empty());
        MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
        EXPECT_FALSE(static_cast<bool>(ads->rewardedViewedCallback));
        EXPECT_FALSE(static_cast<bool>(ads->rewardedCanceledCallback));
        EXPECT_FALSE(static_cast<bool>(ads->rewardedLoadedCallback));
    }

    tf::testing_support::ScopedTempDir m_tempDir;  // removed with all in it after the test
    std::string m_dir;
    tf::HostSettings m_settings;
    std::unique_ptr<tf::DesktopHost> m_host;
    std::unique_ptr<TestHarness> m_harness;
    std::unique_ptr<tftest::SceneProbe> m_probe;
    Outcomes m_out;
};

TEST_F(AdFlowsTest, ALoadedVideoShowsAtOnceAndRewardsHalfASecondAfterTheReport) {
    m_settings.rewarded.showSeconds = 1.0;
    m_settings.rewarded.outcome = "viewed";
    preloadRewarded();
    int showStart = 0;
    VideoAdsHandler::getInstance()->setVideoShowStartCallback([&showStart](tf::Ref*) { ++showStart; });
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "yom_relive_1_click_fail", "REVIVAL");

    EXPECT_EQ(overlay("dialog_progress"), nullptr) << "no spinner for a loaded video";
    auto* ban = dynamic_cast<ProgressTouchDialog*>(overlay("dialog_banLayer"));
    ASSERT_NE(ban, nullptr);
    EXPECT_TRUE(ban->getBanLayer());
    EXPECT_EQ(ban->getLocalZOrder(), 101);
    EXPECT_EQ(showStart, 1);
    EXPECT_EQ(host().ads().getShowing(), "rewarded");
    ASSERT_FALSE(host().ads().calls().empty());
    EXPECT_EQ(host().ads().calls().back().args, std::vector<std::string>{"yom_relive_1_click_fail"});
    EXPECT_EQ(firebase("REWARDED_OPEN"), std::vector<std::string>{"REVIVAL"});
    EXPECT_FALSE(m_probe->tapReachesScene());

    // The host reports after 1 s; the outcome follows 0.5 s later.
    while (MobileAdsLibrary::getInstance()->rewardedViewedCallback && m_harness->frames() < 600) frames(1);
    const unsigned long long reported = m_harness->frames();
    EXPECT_EQ(firebase("REWARDED_COMPLETE"), std::vector<std::string>{"REVIVAL"});
    frames(28);
    EXPECT_EQ(m_out.rewarded, 0);
    frames(4);
    EXPECT_EQ(m_out.rewarded, 1);
    EXPECT_GE(m_out.lastFrame - reported, 29u);
    EXPECT_EQ(m_out.cancelled, 0);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
    EXPECT_TRUE(m_probe->tapReachesScene());
    expectFlowIdle();
    seconds(3.0f);
    EXPECT_EQ(m_out.rewarded, 1);
    EXPECT_TRUE(firebase("REWARDED_FAIL").empty());
}

TEST_F(AdFlowsTest, EveryEventGoesOutBeforeTheShowRequest) {
    tftest::RecordingHost rec;
    rec.answer("cn/quillbay/toolkit/AdmobLibrary", "isRewardedAdLoaded", tf::JniValue::ofBool(true));
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "GIFT_FAIL", "GIFT");
    std::vector<std::string> records = rec.records();
    auto open = std::find(records.begin(), records.end(),
                          "FirebaseAnalyticsLibrary.trackEvent2(REWARDED_OPEN,REWARD_SCENE,GIFT)");
    auto show = std::find(records.begin(), records.end(), "AdmobLibrary.showRewardedAd(GIFT_FAIL)");
    ASSERT_NE(open, records.end());
    ASSERT_NE(show, records.end());
    EXPECT_LT(open - records.begin(), show - records.begin());
}

TEST_F(AdFlowsTest, AVideoThatLoadsWithinFiveSecondsReplacesTheSpinnerAndNeverTimesOut) {
    m_settings.rewarded.load = AdLoadMode::Delay;
    m_settings.rewarded.loadSeconds = 3.0;
    m_settings.rewarded.showSeconds = 4.0;
    m_settings.rewarded.outcome = "viewed";
    host();
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "OVER_SONG_FAIL", "OVER_SONG");

    auto* progress = dynamic_cast<ProgressTouchDialog*>(overlay("dialog_progress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->getBanLayer());
    EXPECT_EQ(progress->getTimeoutSeconds(), 5);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
    EXPECT_EQ(adsCalls("cancelRewardAdsTimer"), 1);
    EXPECT_EQ(adsCalls("requestRewardedAds"), 1);
    EXPECT_FALSE(m_probe->tapReachesScene());

    seconds(3.2f);
    EXPECT_EQ(overlay("dialog_progress"), nullptr);
    EXPECT_NE(overlay("dialog_banLayer"), nullptr);
    EXPECT_EQ(host().ads().getShowing(), "rewarded");
    seconds(3.0f);  // past the 5 s the spinner would have waited
    EXPECT_EQ(m_out.cancelled, 0);
    EXPECT_TRUE(alerts().empty());
    seconds(2.0f);
    EXPECT_EQ(m_out.rewarded, 1);
    EXPECT_EQ(m_out.cancelled, 0);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
}

TEST_F(AdFlowsTest, NoVideoWithinFiveSecondsCancelsAlertsAndIgnoresALateLoad) {
    m_settings.rewarded.load = AdLoadMode::Never;
    host();
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "END_REWARD_FAIL", "END_REWARD");
    seconds(4.8f);
    EXPECT_EQ(m_out.cancelled, 0);
    EXPECT_NE(overlay("dialog_progress"), nullptr);
    seconds(0.6f);
    EXPECT_EQ(m_out.cancelled, 1);
    EXPECT_EQ(m_out.rewarded, 0);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Video cannot be loaded!"});
    EXPECT_EQ(firebase("REWARDED_FAIL"), std::vector<std::string>{"END_REWARD"});
    EXPECT_EQ(overlay("dialog_progress"), nullptr);
    EXPECT_TRUE(m_probe->tapReachesScene());
    expectFlowIdle();

    Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(nullptr, nullptr);
    seconds(1.0f);
    EXPECT_EQ(m_out.rewarded + m_out.cancelled, 1);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
    EXPECT_EQ(adsCalls("showRewardedAd"), 0);
}

TEST_F(AdFlowsTest, AClosedVideoCancelsHalfASecondLater) {
    m_settings.rewarded.showSeconds = 1.0;
    m_settings.rewarded.outcome = "cancel";
    preloadRewarded();
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "GIFT_FAIL", "GIFT");
    while (MobileAdsLibrary::getInstance()->rewardedCanceledCallback && m_harness->frames() < 600) frames(1);
    EXPECT_EQ(firebase("REWARDED_FAIL"), std::vector<std::string>{"GIFT"});
    frames(28);
    EXPECT_EQ(m_out.cancelled, 0);
    frames(4);
    EXPECT_EQ(m_out.cancelled, 1);
    EXPECT_EQ(m_out.rewarded, 0);
    EXPECT_TRUE(firebase("REWARDED_COMPLETE").empty());
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
    expectFlowIdle();
}

TEST_F(AdFlowsTest, AnEmptySceneNameSendsNoEvents) {
    m_settings.rewarded.showSeconds = 1.0;
    preloadRewarded();
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "", "");
    seconds(3.0f);
    EXPECT_EQ(m_out.rewarded, 1);
    EXPECT_TRUE(firebase("REWARDED_OPEN").empty());
    EXPECT_TRUE(firebase("REWARDED_COMPLETE").empty());
}

// A screen that leaves calls cleanVideoCallbacks: no outcome reaches it, whenever it leaves.
TEST_F(AdFlowsTest, LeavingTheScreenMidFlowDropsTheOutcome) {
    struct Case {
        const char* name;
        float leaveAfter;  // seconds after the show request
    };
    // The video reports after 1 s; its outcome would follow 0.5 s after that.
    const Case cases[] = {{"while the video plays", 0.5f}, {"between the report and the outcome", 1.2f}};
    m_settings.rewarded.showSeconds = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_out = Outcomes();
        preloadRewarded();
        VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "OVER_SONG_FAIL", "OVER_SONG");
        seconds(c.leaveAfter);
        VideoAdsHandler::getInstance()->cleanVideoCallbacks();
        EXPECT_EQ(overlay("dialog_banLayer"), nullptr) << "the blocking layer leaves with its flow";
        EXPECT_TRUE(m_probe->tapReachesScene());
        seconds(3.0f);
        EXPECT_EQ(m_out.rewarded + m_out.cancelled, 0);
        expectFlowIdle();
    }
}

TEST_F(AdFlowsTest, AnEarlierFlowsTimeOutDoesNotEndTheNextFlow) {
    m_settings.rewarded.load = AdLoadMode::Never;
    host();
    int firstCancelled = 0;
    VideoAdsHandler::getInstance()->showVideo(
        nullptr, [&firstCancelled](tf::Ref*) { ++firstCancelled; }, "", "GIFT");
    seconds(1.0f);
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();  // its screen left; its spinner counts on
    seconds(2.0f);
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "", "PERSON");
    seconds(2.5f);  // the first spinner's 5 s are over
    EXPECT_EQ(firstCancelled, 0);
    EXPECT_EQ(m_out.cancelled, 0);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(VideoAdsHandler::getInstance()->getRewardScene(), "PERSON");
    seconds(3.0f);  // the second one's are
    EXPECT_EQ(m_out.cancelled, 1);
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_EQ(firebase("REWARDED_FAIL"), std::vector<std::string>{"PERSON"});
}

TEST_F(AdFlowsTest, AVideoGoneBetweenLoadAndShowEndsCancelled) {
    tftest::RecordingHost rec;  // says nothing is loaded
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "", "DIAMOND_1");
    ASSERT_TRUE(static_cast<bool>(MobileAdsLibrary::getInstance()->rewardedLoadedCallback));
    MobileAdsLibrary::getInstance()->onRewardedAdLoaded();  // Java says loaded, the query says no
    EXPECT_EQ(m_harness->findByName("dialog_progress"), nullptr);
    EXPECT_EQ(m_harness->findByName("dialog_banLayer"), nullptr);
    m_harness->stepSeconds(0.6f);
    EXPECT_EQ(m_out.cancelled, 1);
    EXPECT_EQ(m_out.rewarded, 0);
    EXPECT_TRUE(rec.recordsOf("showRewardedAd").empty());
    EXPECT_EQ(rec.recordsOf("trackEvent2").back(),
              "FirebaseAnalyticsLibrary.trackEvent2(REWARDED_FAIL,REWARD_SCENE,DIAMOND_1)");
    m_harness->stepSeconds(6.0f);
    EXPECT_EQ(m_out.cancelled, 1) << "the spinner's time-out belongs to no flow any more";
}

TEST_F(AdFlowsTest, AnOutcomeMayStartTheNextVideo) {
    m_settings.rewarded.showSeconds = 1.0;
    preloadRewarded();
    int second = 0;
    VideoAdsHandler::getInstance()->showVideo(
        [&](tf::Ref*) {
            ++m_out.rewarded;
            VideoAdsHandler::getInstance()->showVideo([&second](tf::Ref*) { ++second; }, nullptr, "",
                                                      "E_DAY");
        },
        cancelled(), "", "GIFT");
    seconds(2.0f);
    EXPECT_EQ(m_out.rewarded, 1);
    EXPECT_EQ(VideoAdsHandler::getInstance()->getRewardScene(), "E_DAY") << "the new flow survives";
    seconds(6.0f);  // loads (instantly on request), plays 1 s, rewards
    EXPECT_EQ(second, 1);
}

TEST_F(AdFlowsTest, ANewFlowDoesNotInheritTheOutcomeOfTheOneItReplaces) {
    m_settings.rewarded.showSeconds = 1.0;
    preloadRewarded();
    int first = 0;
    VideoAdsHandler::getInstance()->showVideo([&first](tf::Ref*) { ++first; }, nullptr, "", "GIFT");
    while (MobileAdsLibrary::getInstance()->rewardedViewedCallback && m_harness->frames() < 600) frames(1);
    // The first video was watched; its reward is 0.5 s away when the next offer starts.
    host().settings().rewarded.load = AdLoadMode::Never;
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "", "E_DAY");
    seconds(1.0f);
    EXPECT_EQ(first + m_out.rewarded, 0);
    seconds(5.0f);
    EXPECT_EQ(m_out.cancelled, 1) << "the new flow ends by its own time-out";
    EXPECT_EQ(m_out.rewarded, 0);
}

TEST_F(AdFlowsTest, AFinishedVideoAlsoDropsAPendingInterstitialCallback) {
    m_settings.rewarded.showSeconds = 1.0;
    preloadRewarded();
    int interstitial = 0;
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "", "GIFT");
    MobileAdsLibrary::getInstance()->fullAdsCallback = [&interstitial] { ++interstitial; };
    seconds(2.0f);
    EXPECT_EQ(m_out.rewarded, 1);
    MobileAdsLibrary::getInstance()->onFullAdClosed();
    EXPECT_EQ(interstitial, 0);
}

TEST_F(AdFlowsTest, OnTheDesktopTheHostsPlaceholderPlaysAndTheRewardArrives) {
    m_settings.rewarded.load = AdLoadMode::Delay;
    m_settings.rewarded.loadSeconds = 1.0;
    m_settings.rewarded.showSeconds = 2.0;
    tf::HostScenePresenter::install(host().overlay());
    VideoAdsHandler::getInstance()->showVideo(rewarded(), cancelled(), "", "SHOP_VIDEO_SONG");
    seconds(1.5f);
    tf::Node* placeholder = m_probe->scene()->getChildByName(tf::HostScenePresenter::kAdName);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_GT(placeholder->getLocalZOrder(), overlay("dialog_banLayer")->getLocalZOrder());
    seconds(2.0f);
    EXPECT_EQ(m_probe->scene()->getChildByName(tf::HostScenePresenter::kAdName), nullptr);
    EXPECT_EQ(m_out.rewarded, 1);
    EXPECT_TRUE(m_probe->tapReachesScene());
}

// Interstitials.
struct FullCase {
    const char* name;
    AdLoadMode load;
    const char* outcome;
    bool skip;
    float earliest, latest;  // when the after-ad step runs, in seconds after showFull
    int shows;               // doShowFullAd calls
    bool byClick;
};

class InterstitialFlowTest : public AdFlowsTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(InterstitialFlowTest, TheAfterAdStepRunsOnceAtTheFirstWayOut) {
    const FullCase& c = GetParam();
    m_settings.interstitial.load = c.load;
    m_settings.interstitial.showSeconds = 1.0;
    m_settings.interstitial.outcome = c.outcome;
    host();
    MobileAdsLibrary::getInstance()->requestFullAds();
    frames(1);
    const unsigned long long start = m_harness->frames();
    FullAdsHandler::getInstance()->showFull(afterAd(), c.skip);

    auto* layer = dynamic_cast<FullTouchDialog*>(overlay("dialog_banLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 10000);
    EXPECT_FALSE(m_probe->tapReachesScene());

    seconds(7.0f);
    EXPECT_EQ(m_out.afterAd, 1);
    const float at = (m_out.lastFrame - start) / 60.0f;
    EXPECT_GE(at, c.earliest);
    EXPECT_LE(at, c.latest);
    EXPECT_EQ(adsCalls("doShowFullAd"), c.shows);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
    EXPECT_TRUE(m_probe->tapReachesScene());
    EXPECT_EQ(MobileAdsLibrary::getInstance()->getIsClickCloseFinish(), c.byClick);
    EXPECT_FALSE(static_cast<bool>(MobileAdsLibrary::getInstance()->fullAdsCallback));

    // A report that comes after the flow ended finds nothing to run.
    Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed(nullptr, nullptr);
    frames(2);
    EXPECT_EQ(m_out.afterAd, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InterstitialFlowTest,
    ::testing::Values(FullCase{"closed", AdLoadMode::Instant, "closed", false, 0.95f, 1.2f, 1, false},
                      FullCase{"closedByClick", AdLoadMode::Instant, "clickClosed", false, 0.95f, 1.2f, 1,
                               true},
                      FullCase{"notLoaded", AdLoadMode::Never, "closed", false, 0.08f, 0.2f, 0, false},
                      FullCase{"skipped", AdLoadMode::Instant, "closed", true, 0.08f, 0.2f, 0, false},
                      FullCase{"neverClosed", AdLoadMode::Instant, "none", false, 4.9f, 5.4f, 1, false}),
    [](const ::testing::TestParamInfo<FullCase>& info) { return std::string(info.param.name); });

TEST_F(AdFlowsTest, AnInterstitialFlowCleanedByItsScreenRunsNothingAndItsLayerGoes) {
    m_settings.interstitial.load = AdLoadMode::Instant;
    m_settings.interstitial.outcome = "none";
    host();
    MobileAdsLibrary::getInstance()->requestFullAds();
    frames(1);
    FullAdsHandler::getInstance()->showFull(afterAd(), false);
    seconds(1.0f);
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    seconds(5.0f);
    EXPECT_EQ(m_out.afterAd, 0);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
    EXPECT_TRUE(m_probe->tapReachesScene());
}

TEST_F(AdFlowsTest, OnPopSceneBlocksThenRunsItsCallbackATenthLater) {
    host();
    FullAdsHandler::getInstance()->onPopScene(afterAd());
    EXPECT_NE(overlay("dialog_banLayer"), nullptr);
    frames(3);
    EXPECT_EQ(m_out.afterAd, 0);
    frames(6);
    EXPECT_EQ(m_out.afterAd, 1);
    EXPECT_EQ(overlay("dialog_banLayer"), nullptr);
}

}  // namespace

namespace {

// With no scene to hold the overlays nothing could time a flow out, so each still ends once by itself.
TEST(AdFlowsWithoutSceneTest, EachFlowStillEndsOnce) {
    tf::TestHarness harness;
    tftest::RecordingHost rec;
    rec.answer("cn/quillbay/toolkit/AdmobLibrary", "isFullAdLoaded", tf::JniValue::ofBool(true));
    int cancelled = 0, afterAd = 0;
    VideoAdsHandler::getInstance()->showVideo(
        nullptr, [&cancelled](tf::Ref*) { ++cancelled; }, "", "GIFT");
    FullAdsHandler::getInstance()->showFull([&afterAd] { ++afterAd; }, false);
    harness.stepSeconds(1.0f);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(afterAd, 1);
    EXPECT_TRUE(rec.recordsOf("doShowFullAd").empty());
    EXPECT_TRUE(rec.recordsOf("requestRewardedAds").empty());
}

}  // namespace
