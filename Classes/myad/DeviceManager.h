// The device's memory through the toolkit's Java class, the low-memory rule that heavy effects and
// preloads follow, and the network check of the rewarded-video buttons.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

class DeviceManager : public tf::Ref {
  public:
    static constexpr int kLowMemoryMegabytes = 1000;

    static DeviceManager* getInstance();

    // Total memory in megabytes, cached once Java gave a positive value; 0 when it cannot be read.
    int getTotalMemory();
    // Free memory, asked every time; 0 when it cannot be read.
    int64_t getMemoryFree();
    // True at 1000 MB or less, and when the memory cannot be read.
    bool isLowMemoryDevice();
    // Always true: the rewarded-video flows time out on their own when no video can be had.
    bool isNetworkConnected() const { return true; }

    // Forgets the cached total (tests).
    void resetCache() { m_totalMemory = 0; }

  private:
    DeviceManager() = default;
    // Asks Java; false when the method is missing.
    bool askTotalMemory(int64_t& megabytes);
    int m_totalMemory = 0;
};
