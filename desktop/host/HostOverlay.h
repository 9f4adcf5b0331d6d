// What the host's stand-ins show over the running scene: toasts and the full-screen ad placeholder. The
// desktop program installs presenters that draw them; without one they are only logged.
#pragma once

#include <functional>
#include <string>

namespace tf {

struct HostOverlay {
    // A short notice (FunctionLibrary's alert), shown for the given seconds.
    std::function<void(const std::string& text, double seconds)> showToast;
    // The "advertisement" placeholder of a shown ad ("rewarded" or "interstitial"), and its removal.
    std::function<void(const std::string& kind)> showAd;
    std::function<void()> hideAd;
};

}  // namespace tf
