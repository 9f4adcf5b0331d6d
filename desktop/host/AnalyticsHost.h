// The analytics stand-in for the three analytics classes: every event, with its parameter names and values,
// appended as one JSON object a line to the log file, the recent ones kept in memory for tests.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "desktop/host/HostHistory.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class AnalyticsHost {
  public:
    struct Event {
        std::string sdk;     // the Java class's short name, e.g. "FirebaseAnalyticsLibrary"
        std::string method;  // e.g. "trackEvent3"
        std::string name;    // the event name (or level or item, for the calls that have no name)
        std::vector<std::pair<std::string, std::string>> params;
        std::string json;  // the line written to the file
    };

    // Appends to the file at that path (an empty path keeps events in memory only).
    explicit AnalyticsHost(std::string logPath);
    void install(JniRegistry& registry);

    std::vector<Event> events() const;
    void clear();
    const std::string& getLogPath() const { return m_logPath; }

  private:
    void record(const std::string& sdk, const std::string& method, const std::string& name,
                std::vector<std::pair<std::string, std::string>> params);
    // Names and values given as two ";"-joined lists, paired in order.
    void recordLists(const std::string& sdk, const std::string& method, const std::string& name,
                     const std::string& names, const std::string& values);

    std::string m_logPath;
    mutable std::mutex m_mutex;
    HostHistory<Event> m_events;
    bool m_writeFailed = false;  // logged once, not for every event
};

}  // namespace tf
