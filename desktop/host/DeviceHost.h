// The DeviceLibrary stand-in: total and free memory in megabytes from /proc/meminfo, unless the settings
// give them (1000 MB or less exercises the low-memory rule).
#pragma once

#include <cstdint>
#include <string>

#include "desktop/host/HostSettings.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class DeviceHost {
  public:
    explicit DeviceHost(const HostSettings& settings, std::string meminfoPath = "/proc/meminfo")
        : m_settings(settings), m_meminfoPath(std::move(meminfoPath)) {}
    void install(JniRegistry& registry);

    // A field of a meminfo file ("MemTotal") in megabytes; 0 when the file or the field is missing.
    static std::int64_t readMeminfoMB(const std::string& path, const std::string& field);

  private:
    const HostSettings& m_settings;
    std::string m_meminfoPath;
};

}  // namespace tf
