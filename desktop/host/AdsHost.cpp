// The ads stand-in.
#include "desktop/host/AdsHost.h"

#include "desktop/host/HostReports.h"
#include "engine/base/Log.h"

namespace tf {

namespace {

const char* const kAdmob = "cn/quillbay/toolkit/AdmobLibrary";

void report(const char* method) { HostReports::send(kAdmob, method); }

}  // namespace

AdsHost::AdsHost(const HostSettings& settings, HostTimeline& timeline, HostOverlay& overlay)
    : m_settings(settings), m_timeline(timeline), m_overlay(overlay) {}

void AdsHost::requestFull() {
    if (m_fullLoaded || m_timeline.isPending(m_fullLoadTimer)) return;
    switch (m_settings.interstitial.load) {
        case AdLoadMode::Instant:
            m_fullLoaded = true;
            break;
        case AdLoadMode::Delay:
            m_fullLoadTimer =
                m_timeline.after(m_settings.interstitial.loadSeconds, [this] { m_fullLoaded = true; });
            break;
        case AdLoadMode::Never:
            break;
    }
}

void AdsHost::finishShow() {
    m_showing.clear();
    if (m_overlay.hideAd) m_overlay.hideAd();
}

bool AdsHost::startShow(const char* kind, bool& loaded, const AdSettings& ad,
                        std::map<std::string, std::string> reports) {
    if (!loaded || !m_showing.empty()) return false;
    loaded = false;
    m_showing = kind;
    if (m_overlay.showAd) m_overlay.showAd(m_showing);
    // The outcome is read when the ad ends, so a test may change it while the ad plays.
    m_timeline.after(ad.showSeconds, [this, &ad, reports] {
        finishShow();
        auto it = reports.find(ad.outcome);
        if (it != reports.end()) report(it->second.c_str());
    });
    return true;
}

void AdsHost::showFull() {
    if (!startShow("interstitial", m_fullLoaded, m_settings.interstitial,
                   {{"closed", "onInterstitialClosed"}, {"clickClosed", "onInterstitialClickClosed"}}))
        TF_LOGI("host ads: no interstitial to show");
}

void AdsHost::requestRewarded() {
    if (m_timeline.isPending(m_rewardedLoadTimer)) return;
    if (m_rewardedLoaded) {
        // Already there: say so again, as the phone's side does, on the next frame rather than inside the
        // call.
        m_timeline.after(0.0, [] { report("onRewardedAdLoadedFinish"); });
        return;
    }
    switch (m_settings.rewarded.load) {
        case AdLoadMode::Instant:
            m_rewardedLoaded = true;
            m_timeline.after(0.0, [] { report("onRewardedAdLoadedFinish"); });
            break;
        case AdLoadMode::Delay:
            m_rewardedLoadTimer = m_timeline.after(m_settings.rewarded.loadSeconds, [this] {
                m_rewardedLoaded = true;
                report("onRewardedAdLoadedFinish");
            });
            break;
        case AdLoadMode::Never:
            break;
    }
}

void AdsHost::showRewarded(const std::string& tag) {
    if (startShow("rewarded", m_rewardedLoaded, m_settings.rewarded,
                  {{"viewed", "onRewardedAdViewed"}, {"cancel", "onRewardedAdCanceled"}}))
        return;
    // Nothing to show: the video ends unwatched, so the flow that asked still gets its one outcome.
    TF_LOGI("host ads: no rewarded video to show for \"%s\"", tag.c_str());
    m_timeline.after(0.0, [] { report("onRewardedAdCanceled"); });
}

void AdsHost::install(JniRegistry& registry) {
    // Each method records its call, then acts.
    auto on = [this, &registry](const char* method, const char* signature,
                                std::function<JniValue(const std::vector<JniArg>&)> fn) {
        registry.add(kAdmob, method, signature, [this, method, fn](const std::vector<JniArg>& args) {
            m_calls.push(makeHostCall(method, args));
            return fn ? fn(args) : JniValue::none();
        });
    };
    on("initializeMobileAds", "()V", nullptr);
    on("requestBannerAds", "()V", [this](const std::vector<JniArg>&) {
        if (m_settings.bannerShowSeconds >= 0.0)
            m_timeline.after(m_settings.bannerShowSeconds, [] { report("onBannerShow"); });
        return JniValue::none();
    });
    on("setBannerIsTop", "(Z)V", [this](const std::vector<JniArg>& a) {
        m_bannerTop = a[0].z;
        return JniValue::none();
    });
    on("getBannerIsTop", "()Z", [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_bannerTop); });
    on("setBannerVisible", "(Z)V", [this](const std::vector<JniArg>& a) {
        m_bannerVisible = a[0].z;
        return JniValue::none();
    });
    on("getBannerHeight", "()F",
       [this](const std::vector<JniArg>&) { return JniValue::ofFloat(m_settings.bannerHeight); });
    on("setHorizontalAlignment", "(I)V", nullptr);

    on("cancelFullAdsTimer", "()V", [this](const std::vector<JniArg>&) {
        m_timeline.cancel(m_fullLoadTimer);
        return JniValue::none();
    });
    on("requestFullAds", "()V", [this](const std::vector<JniArg>&) {
        requestFull();
        return JniValue::none();
    });
    on("isFullAdLoaded", "()Z",
       [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_fullLoaded); });
    on("doShowFullAd", "()V", [this](const std::vector<JniArg>&) {
        showFull();
        return JniValue::none();
    });

    on("cancelRewardAdsTimer", "()V", [this](const std::vector<JniArg>&) {
        m_timeline.cancel(m_rewardedLoadTimer);
        return JniValue::none();
    });
    on("requestRewardedAds", "()V", [this](const std::vector<JniArg>&) {
        requestRewarded();
        return JniValue::none();
    });
    on("isRewardedAdLoaded", "()Z",
       [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_rewardedLoaded); });
    on("showRewardedAd", "(Ljava/lang/String;)V", [this](const std::vector<JniArg>& a) {
        showRewarded(a[0].s);
        return JniValue::none();
    });

    // App-open ads: no flow shows one; the calls are only recorded.
    on("requestAppOpenAds", "()V", nullptr);
    on("showAppOpenAdIfAvailable", "()V", nullptr);
    on("checkAppOpenAdsAvailable", "()V", nullptr);
    on("setIsFirstOpenGame", "(Z)V", nullptr);
    on("isPrivacySettingsEnabled", "()Z",
       [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_settings.privacySettingsEnabled); });
    on("showPrivacyOptions", "()V", nullptr);
}

}  // namespace tf
