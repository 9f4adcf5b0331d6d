// The GameServiceLibrary stand-in: availability and connection by setting, best scores per leaderboard kept
// in the key-value store (top score and rank come from them), achievements recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "desktop/host/HostHistory.h"
#include "desktop/host/HostCall.h"
#include "desktop/host/HostSettings.h"
#include "desktop/host/HostTimeline.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class GameServiceHost {
  public:
    // The store key of a leaderboard's best score.
    static std::string scoreKey(const std::string& leaderboard) { return "host_leaderboard_" + leaderboard; }

    GameServiceHost(const HostSettings& settings, HostTimeline& timeline);
    void install(JniRegistry& registry);
    // Reports the connection on the next frame when the settings ask for it.
    void start();

    bool isConnected() const { return m_connected; }
    // Steps added by incrementAchievement, and 1 for each unlocked one.
    std::map<std::string, int> achievements() const { return m_achievements; }
    std::vector<HostCall> calls() const { return m_calls.items(); }
    void clearCalls() { m_calls.clear(); }

  private:
    void connect();

    const HostSettings& m_settings;
    HostTimeline& m_timeline;
    bool m_connected = false;
    std::map<std::string, int> m_achievements;
    HostHistory<HostCall> m_calls;
};

}  // namespace tf
