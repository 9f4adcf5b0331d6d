// The RemoteConfigLibrary stand-in: answers from the settings' "remoteConfig" map; an unknown key gives
// Java's empty answers ("", false, 0).
#pragma once

#include "desktop/host/HostSettings.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class RemoteConfigHost {
  public:
    explicit RemoteConfigHost(const HostSettings& settings) : m_settings(settings) {}
    void install(JniRegistry& registry);

  private:
    std::string lookup(const std::string& key) const;
    const HostSettings& m_settings;
};

}  // namespace tf
