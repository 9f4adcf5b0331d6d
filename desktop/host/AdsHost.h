// The AdmobLibrary stand-in: a banner whose visibility and height are recorded, interstitials and rewarded
// videos that load after a delay, show a placeholder while "playing" and then report, as the settings say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "desktop/host/HostHistory.h"
#include "desktop/host/HostCall.h"
#include "desktop/host/HostOverlay.h"
#include "desktop/host/HostSettings.h"
#include "desktop/host/HostTimeline.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class AdsHost {
  public:
    // The settings, timeline and overlay belong to the host and outlive this.
    AdsHost(const HostSettings& settings, HostTimeline& timeline, HostOverlay& overlay);
    void install(JniRegistry& registry);

    bool isFullAdLoaded() const { return m_fullLoaded; }
    bool isRewardedAdLoaded() const { return m_rewardedLoaded; }
    // "interstitial" or "rewarded" while an ad is on screen, else empty.
    const std::string& getShowing() const { return m_showing; }
    bool isBannerVisible() const { return m_bannerVisible; }
    std::vector<HostCall> calls() const { return m_calls.items(); }
    void clearCalls() { m_calls.clear(); }

  private:
    void requestFull();
    // Shows a loaded ad: the placeholder for its time, then the report its outcome names (by outcome).
    // False when none is loaded or another is on screen.
    bool startShow(const char* kind, bool& loaded, const AdSettings& ad,
                   std::map<std::string, std::string> reports);
    void showFull();
    void requestRewarded();
    void showRewarded(const std::string& tag);
    void finishShow();

    const HostSettings& m_settings;
    HostTimeline& m_timeline;
    HostOverlay& m_overlay;
    HostHistory<HostCall> m_calls;

    bool m_fullLoaded = false;
    int m_fullLoadTimer = 0;
    bool m_rewardedLoaded = false;
    int m_rewardedLoadTimer = 0;
    std::string m_showing;
    bool m_bannerVisible = false;
    bool m_bannerTop = false;
};

}  // namespace tf
