// The ads bridge's one-shot slots and the Java reports: each report runs its slot once, a callback may
// empty or refill its own slot, clean-up drops the interstitial slot too, and the exported entry points
// only queue their work for the game thread. Also the game-service report and the tall-screen test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/testing/TestHarness.h"
#include "myad/FunctionLibrary.h"
#include "myad/GameCenterPlatform.h"
#include "myad/MobileAdsLibrary.h"

namespace {

// The library under test is a singleton, so callbacks and queued work outlive a test. The fixture
// empties both before and after each one, because most callbacks here capture locals by reference
// and must not be run later.
class AdsBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::GameThreadQueue::getInstance()->clear();
        clearSlots();
        // Only the setup resets this flag; the last close report of a test otherwise stays visible
        // to the next.
        ads()->setIsClickCloseFinish(false);
    }
    void TearDown() override {
        clearSlots();
        tf::GameThreadQueue::getInstance()->clear();
    }
    static MobileAdsLibrary* ads() { return MobileAdsLibrary::getInstance(); }
    // cleanRewardedCallbacks empties the interstitial slot and the three rewarded ones but leaves
    // the app-open pair, so those two are emptied by hand.
    static void clearSlots() {
        ads()->cleanRewardedCallbacks();
        ads()->appOpenCompletedCallback = nullptr;
        ads()->appOpenClosedCallback = nullptr;
    }
};

// Each report and the slot it runs.
struct ReportCase {
    const char* name;
    // Fits the entry points without extra arguments; onAppOpenAdsCompleted also takes a flag and a
    // number and has its own test.
    void (*report)(JNIEnv*, jclass);
    // A pointer to member lets one test body fill and inspect whichever slot the row names.
    MobileAdsLibrary::Callback MobileAdsLibrary::*slot;
};

// Six reports share five slots, because both interstitial endings run fullAdsCallback.
const ReportCase kReports[] = {
    {"onInterstitialClosed", Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed,
     &MobileAdsLibrary::fullAdsCallback},
    {"onInterstitialClickClosed", Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed,
     &MobileAdsLibrary::fullAdsCallback},
    {"onRewardedAdViewed", Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed,
     &MobileAdsLibrary::rewardedViewedCallback},
    {"onRewardedAdCanceled", Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdCanceled,
     &MobileAdsLibrary::rewardedCanceledCallback},
    {"onRewardedAdLoadedFinish", Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish,
     &MobileAdsLibrary::rewardedLoadedCallback},
    {"onAppOpenAdsClosed", Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsClosed,
     &MobileAdsLibrary::appOpenClosedCallback},
};

TEST_F(AdsBridgeTest, AReportRunsItsSlotOnceOnTheGameThreadAndLeavesTheOthers) {
    for (const ReportCase& r : kReports) {
        SCOPED_TRACE(r.name);
        clearSlots();
        std::vector<std::string> ran;
        // Every slot first gets a marker; the row's own slot is then overwritten by the counter,
        // so anything in `ran` means a wrong slot was run.
        ads()->fullAdsCallback = [&ran] { ran.push_back("full"); };
        ads()->rewardedLoadedCallback = [&ran] { ran.push_back("loaded"); };
        ads()->rewardedViewedCallback = [&ran] { ran.push_back("viewed"); };
        ads()->rewardedCanceledCallback = [&ran] { ran.push_back("canceled"); };
        ads()->appOpenClosedCallback = [&ran] { ran.push_back("appOpenClosed"); };
        int mine = 0;
        (ads()->*r.slot) = [&mine] { ++mine; };

        // Both reports are queued before the drain, so the second piece of work runs after the
        // first has already used up the slot.
        r.report(nullptr, nullptr);
        r.report(nullptr, nullptr);
        EXPECT_EQ(mine, 0) << "nothing runs on the reporting thread";
        tf::GameThreadQueue::getInstance()->drain();
        EXPECT_EQ(mine, 1) << "the second report finds the slot empty";
        EXPECT_TRUE(ran.empty());
        EXPECT_FALSE(static_cast<bool>(ads()->*r.slot));
        // Five slots were filled and one was consumed, which leaves four.
        int stored = 0;
        for (auto slot :
             {&MobileAdsLibrary::fullAdsCallback, &MobileAdsLibrary::rewardedLoadedCallback,
              &MobileAdsLibrary::rewardedViewedCallback, &MobileAdsLibrary::rewardedCanceledCallback,
              &MobileAdsLibrary::appOpenClosedCallback})
            if (static_cast<bool>(ads()->*slot)) ++stored;
        EXPECT_EQ(stored, 4) << "the other slots stay stored";
    }
}

TEST_F(AdsBridgeTest, ACallbackMayEmptyOrRefillItsOwnSlotAndARefillIsLost) {
    int first = 0, refill = 0;
    // Assigning to the slot destroys the function held there, so the library has to run the
    // callback from somewhere other than the slot itself.
    ads()->rewardedViewedCallback = [&] {
        ++first;
        ads()->rewardedViewedCallback = nullptr;  // empties itself while running
    };
    // Calling the library directly runs the callback at once, with no queue to drain.
    ads()->onRewardedViewed();
    EXPECT_EQ(first, 1);

    ads()->rewardedLoadedCallback = [&] {
        ++first;
        // The refill does not survive because the slot is empty again once the report returns.
        // Code that wants another callback must store it after the report, not inside it.
        ads()->rewardedLoadedCallback = [&] { ++refill; };
    };
    ads()->onRewardedAdLoaded();
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(static_cast<bool>(ads()->rewardedLoadedCallback));
    ads()->onRewardedAdLoaded();
    EXPECT_EQ(refill, 0);

    // A callback that fills another slot keeps that one.
    ads()->rewardedLoadedCallback = [&] { ads()->rewardedViewedCallback = [&] { ++refill; }; };
    // The first report stores a new viewed callback and the second runs it, taking `refill` from 0
    // to 1. Only the slot being reported is emptied.
    ads()->onRewardedAdLoaded();
    ads()->onRewardedViewed();
    EXPECT_EQ(refill, 1);
}

TEST_F(AdsBridgeTest, CleaningRewardedCallbacksAlsoDropsAPendingInterstitial) {
    int ran = 0;
    ads()->fullAdsCallback = [&] { ++ran; };
    ads()->rewardedViewedCallback = [&] { ++ran; };
    ads()->rewardedCanceledCallback = [&] { ++ran; };
    ads()->rewardedLoadedCallback = [&] { ++ran; };
    // Adding 100 instead of 1 would make a stray app-open run stand out in the total.
    ads()->appOpenClosedCallback = [&] { ran += 100; };
    ads()->cleanRewardedCallbacks();
    ads()->onFullAdClosed();
    ads()->onRewardedViewed();
    ads()->onRewardedCanceled();
    ads()->onRewardedAdLoaded();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(static_cast<bool>(ads()->appOpenClosedCallback)) << "app-open slots are not rewarded slots";
}

TEST_F(AdsBridgeTest, HowTheLastInterstitialEndedIsKept) {
    // No callback is stored here, so the flag must be kept even when there is nothing to run.
    Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed(nullptr, nullptr);
    tf::GameThreadQueue::getInstance()->drain();
    EXPECT_TRUE(ads()->getIsClickCloseFinish());
    // A repeated click-close leaves the flag true; it is set, not toggled, and a plain close turns
    // it off.
    ads()->onFullAdClickClose();
    EXPECT_TRUE(ads()->getIsClickCloseFinish());
    Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed(nullptr, nullptr);
    tf::GameThreadQueue::getInstance()->drain();
    EXPECT_FALSE(ads()->getIsClickCloseFinish());
}

TEST_F(AdsBridgeTest, BannerAndLoadReportsPostTheirNotifications) {
    tf::TestHarness harness;
    // Names are registered before the reports, and the indices below then check that posting
    // follows the order of reporting.
    harness.recordNotification("onBannerShow");
    harness.recordNotification("change_video_visible");
    Java_cn_quillbay_toolkit_AdmobLibrary_onBannerShow(nullptr, nullptr);
    Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(nullptr, nullptr);
    EXPECT_TRUE(harness.notifications().empty());
    harness.step();  // the frame drains the queue first
    ASSERT_EQ(harness.notifications().size(), 2u);
    EXPECT_EQ(harness.notifications()[0].name, "onBannerShow");
    EXPECT_FALSE(harness.notifications()[0].hasPayload);
    EXPECT_EQ(harness.notifications()[1].name, "change_video_visible");
    EXPECT_TRUE(ads()->getIsBannerShow());
}

TEST_F(AdsBridgeTest, TheAppOpenReportPassesItsFlagAndNumber) {
    std::vector<std::pair<bool, int>> got;
    ads()->appOpenCompletedCallback = [&](bool shown, int code) { got.emplace_back(shown, code); };
    // The negative number shows that the sign is kept. The second report finds the slot empty, so
    // its 3 never arrives.
    Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(nullptr, nullptr, JNI_TRUE, -7);
    Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(nullptr, nullptr, JNI_TRUE, 3);
    tf::GameThreadQueue::getInstance()->drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].first);
    EXPECT_EQ(got[0].second, -7);
}

TEST_F(AdsBridgeTest, TheGameServiceReportCreatesThePlatformAndRunsOnlyItsConnectedCallback) {
    // Without an existing instance, the report itself has to create the platform when the queue is
    // drained.
    GameCenterPlatform::destroyInstance();
    Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(nullptr, nullptr);
    tf::GameThreadQueue::getInstance()->drain();
    GameCenterPlatform* platform = GameCenterPlatform::getInstance();
    EXPECT_EQ(platform->getTopScore(), 88245);
    EXPECT_EQ(platform->getTmpRank(), -1);
    EXPECT_EQ(platform->getJavaClassName(), "cn/quillbay/toolkit/GameServiceLibrary");

    int connected = 0, finished = 0;
    // Unlike the ad slots, this callback stays stored after it runs, so two reports give two runs.
    platform->setConnectedCallback([&] { ++connected; });
    platform->setFinishCallback([&] { ++finished; });
    Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(nullptr, nullptr);
    Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(nullptr, nullptr);
    EXPECT_EQ(connected, 0);
    tf::GameThreadQueue::getInstance()->drain();
    EXPECT_EQ(connected, 2) << "the connected callback is kept";
    EXPECT_EQ(finished, 0);
    // The stored callbacks refer to locals of this test, so the platform is destroyed before they
    // go out of scope.
    GameCenterPlatform::destroyInstance();
}

TEST(FunctionLibraryTest, ATallScreenIsTwiceAsHighAsWide) {
    struct Case {
        float width, height;
        bool tall;
    };
    // The bound is inclusive: 720 doubled is 1440, so 1440 is tall and 1439 is not. For 1080 the
    // bound is 2160, which 2340 passes; for 768 it is 1536, which 1024 misses.
    const Case cases[] = {{720, 1440, true}, {720, 1439, false}, {1080, 2340, true}, {768, 1024, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The first size stays fixed while the second varies, so the answer must come from the
        // second.
        tf::TestHarness harness(tf::Size(720, 1280), tf::Size(c.width, c.height));
        EXPECT_EQ(FunctionLibrary::getInstance()->isDeviceIPhoneX(), c.tall);
    }
}

}  // namespace
