// The device stand-in.
#include "desktop/host/DeviceHost.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace tf {

namespace {
const char* const kDevice = "cn/quillbay/toolkit/DeviceLibrary";
}  // namespace

std::int64_t DeviceHost::readMeminfoMB(const std::string& path, const std::string& field) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // "MemTotal:       16318436 kB"
        if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
        std::istringstream rest(line.substr(field.size() + 1));
        long long kilobytes = 0;
        if (rest >> kilobytes && kilobytes >= 0) return kilobytes / 1024;
        break;
    }
    TF_LOGW("host: no \"%s\" in %s", field.c_str(), path.c_str());
    return 0;
}

void DeviceHost::install(JniRegistry& registry) {
    registry.add(kDevice, "getTotalMemory", "()J", [this](const std::vector<JniArg>&) {
        return JniValue::ofLong(m_settings.totalMemoryMB >= 0 ? m_settings.totalMemoryMB
                                                              : readMeminfoMB(m_meminfoPath, "MemTotal"));
    });
    registry.add(kDevice, "getMemoryFree", "()J", [this](const std::vector<JniArg>&) {
        return JniValue::ofLong(m_settings.freeMemoryMB >= 0 ? m_settings.freeMemoryMB
                                                             : readMeminfoMB(m_meminfoPath, "MemAvailable"));
    });
}

}  // namespace tf
