// What the desktop host's stand-ins do: ad timelines and outcomes, network, game services, memory, country.
// Read from the --host JSON file; every member is optional and a missing or bad one keeps its safe default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace tf {

// How an ad kind loads: after its delay, at once, or never.
enum class AdLoadMode { Delay, Instant, Never };

struct AdSettings {
    AdLoadMode load = AdLoadMode::Delay;
    double loadSeconds = 2.0;
    // How long the shown ad stays on screen before it reports.
    double showSeconds = 3.0;
    // Rewarded: "viewed", "cancel" or "none". Interstitial: "closed", "clickClosed" or "none".
    std::string outcome;
};

struct HostSettings {
    AdSettings interstitial{AdLoadMode::Delay, 2.0, 1.0, "closed"};
    AdSettings rewarded{AdLoadMode::Delay, 3.0, 3.0, "viewed"};
    float bannerHeight = 0.0f;
    // Reports "onBannerShow" this long after the banner is requested; below 0 never.
    double bannerShowSeconds = 0.5;
    bool privacySettingsEnabled = false;

    bool networkConnected = true;
    // Empty: the country of the locale (LC_ALL, LC_MESSAGES, LANG), else "US".
    std::string country;
    std::string versionName;  // empty: the build's version
    bool copyToPhotoSucceeds = true;

    bool gameServicesAvailable = true;
    bool gameServicesConnected = true;
    // Reports "onGameServiceConnected" on the first frame when connected.
    bool reportGameServicesAtStart = false;

    // Megabytes; below 0 reads /proc/meminfo.
    std::int64_t totalMemoryMB = -1;
    std::int64_t freeMemoryMB = -1;

    // Note samples, by note name: "music/%s.mp3".
    std::string notePathFormat = "music/%s.mp3";

    // Remote-config answers by key, as text (booleans "true"/"false", numbers in decimal).
    std::map<std::string, std::string> remoteConfig;

    // Parses the JSON text over the defaults; bad members are skipped with a log line. False when the
    // text is not a JSON object at all (the defaults then stand).
    static bool parse(const std::string& json, HostSettings& out);
    // The largest settings file read (a real one is under a kilobyte).
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Reads and parses a file; a missing or unreadable file, or one over kMaxFileBytes, keeps the defaults,
    // with a log line.
    static bool loadFile(const std::string& path, HostSettings& out);
};

}  // namespace tf
