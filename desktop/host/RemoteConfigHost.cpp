// The remote-config stand-in.
#include "desktop/host/RemoteConfigHost.h"

#include <cstdlib>

namespace tf {

namespace {
const char* const kRemoteConfig = "cn/quillbay/toolkit/RemoteConfigLibrary";
}  // namespace

std::string RemoteConfigHost::lookup(const std::string& key) const {
    auto it = m_settings.remoteConfig.find(key);
    return it == m_settings.remoteConfig.end() ? std::string() : it->second;
}

void RemoteConfigHost::install(JniRegistry& registry) {
    registry.add(kRemoteConfig, "getString", "(Ljava/lang/String;)Ljava/lang/String;",
                 [this](const std::vector<JniArg>& a) { return JniValue::ofString(lookup(a[0].s)); });
    registry.add(kRemoteConfig, "getBoolean", "(Ljava/lang/String;)Z",
                 [this](const std::vector<JniArg>& a) { return JniValue::ofBool(lookup(a[0].s) == "true"); });
    registry.add(kRemoteConfig, "getLong", "(Ljava/lang/String;)J", [this](const std::vector<JniArg>& a) {
        return JniValue::ofLong(std::strtoll(lookup(a[0].s).c_str(), nullptr, 10));
    });
    registry.add(kRemoteConfig, "getDouble", "(Ljava/lang/String;)D", [this](const std::vector<JniArg>& a) {
        return JniValue::ofDouble(std::strtod(lookup(a[0].s).c_str(), nullptr));
    });
}

}  // namespace tf
