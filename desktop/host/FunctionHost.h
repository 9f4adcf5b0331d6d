// The FunctionLibrary stand-in: toasts for alerts, store and web pages recorded rather than opened, the
// build's version, the locale's country, an "album" folder for copyToPhoto, and the network switch.
#pragma once

#include <string>
#include <vector>

#include "desktop/host/HostHistory.h"
#include "desktop/host/HostCall.h"
#include "desktop/host/HostOverlay.h"
#include "desktop/host/HostSettings.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class FunctionHost {
  public:
    // Photos are copied into dataDir + "album/".
    FunctionHost(const HostSettings& settings, HostOverlay& overlay, std::string dataDir);
    void install(JniRegistry& registry);

    std::vector<HostCall> calls() const { return m_calls.items(); }
    void clearCalls() { m_calls.clear(); }
    // The country the locale environment names ("zh_TW.UTF-8" gives "TW"), else "US".
    static std::string countryFromLocale();
    // The version name the build was made with.
    static std::string buildVersionName();

  private:
    bool copyToPhoto(const std::string& path, const std::string& name);

    const HostSettings& m_settings;
    HostOverlay& m_overlay;
    std::string m_dataDir;
    HostHistory<HostCall> m_calls;
};

}  // namespace tf
