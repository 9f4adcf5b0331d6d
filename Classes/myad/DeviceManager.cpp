// Device memory bridge and the low-memory rule.
#include "myad/DeviceManager.h"

#include <limits>
#include <string>

#include "engine/jni/JniHelper.h"

using tf::JniHelper;

namespace {
const char* const kDeviceClass = "cn/quillbay/toolkit/DeviceLibrary";

int clampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

DeviceManager* DeviceManager::getInstance() {
    static DeviceManager instance;
    return &instance;
}

bool DeviceManager::askTotalMemory(int64_t& megabytes) {
    tf::JniValue answer;
    if (!JniHelper::callStatic(kDeviceClass, "getTotalMemory", "()J", tf::JniType::Long, {}, answer))
        return false;
    megabytes = answer.j;
    return true;
}

int DeviceManager::getTotalMemory() {
    if (m_totalMemory > 0) return m_totalMemory;
    int64_t megabytes = 0;
    if (!askTotalMemory(megabytes)) return 0;
    m_totalMemory = clampToInt(megabytes);
    return m_totalMemory;
}

int64_t DeviceManager::getMemoryFree() {
    return JniHelper::callStaticLongMethod(kDeviceClass, "getMemoryFree", "()J");
}

bool DeviceManager::isLowMemoryDevice() {
    if (m_totalMemory > 0) return m_totalMemory <= kLowMemoryMegabytes;
    int64_t megabytes = 0;
    if (!askTotalMemory(megabytes)) return true;
    // A value of 0 or less is kept but not trusted: the next call asks again.
    m_totalMemory = clampToInt(megabytes);
    return megabytes <= kLowMemoryMegabytes;
}
