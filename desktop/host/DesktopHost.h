// The desktop's Java side: every toolkit class the game calls, answered by a C++ stand-in registered in
// the JNI facility's registry, driven by one settings file and advanced once a frame.
#pragma once

#include <memory>
#include <string>

#include "desktop/host/AdsHost.h"
#include "desktop/host/AnalyticsHost.h"
#include "desktop/host/DeviceHost.h"
#include "desktop/host/FunctionHost.h"
#include "desktop/host/GameServiceHost.h"
#include "desktop/host/HostOverlay.h"
#include "desktop/host/HostSettings.h"
#include "desktop/host/HostTimeline.h"
#include "desktop/host/NotePlayerHost.h"
#include "desktop/host/RemoteConfigHost.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class DesktopHost {
  public:
    // The analytics log inside the data directory.
    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

    // dataDir holds the analytics log and the photo album (the player's data directory).
    DesktopHost(HostSettings settings, std::string dataDir);
    ~DesktopHost();

    // Registers every stand-in and makes the registry the JNI facility's backend.
    void start();
    // Takes the registry out of the JNI facility and waits for the note player's loader.
    void stop();
    // Advances the stand-ins' timelines (ad loads and shows, delayed reports); once a frame, on the game
    // thread, with the frame's dt.
    void update(double dt);

    // The settings in force; tests may change them between calls.
    HostSettings& settings() { return m_settings; }
    // Presenters for toasts and the ad placeholder; the desktop program fills them in.
    HostOverlay& overlay() { return m_overlay; }
    JniRegistry& registry() { return *m_registry; }

    AnalyticsHost& analytics() { return m_analytics; }
    AdsHost& ads() { return m_ads; }
    FunctionHost& functions() { return m_functions; }
    GameServiceHost& gameServices() { return m_gameServices; }
    NotePlayerHost& notePlayer() { return m_notePlayer; }

  private:
    HostSettings m_settings;
    HostOverlay m_overlay;
    HostTimeline m_timeline;
    std::shared_ptr<JniRegistry> m_registry;
    AnalyticsHost m_analytics;
    AdsHost m_ads;
    FunctionHost m_functions;
    GameServiceHost m_gameServices;
    RemoteConfigHost m_remoteConfig;
    DeviceHost m_device;
    NotePlayerHost m_notePlayer;
    std::string m_dataDir;
    bool m_started = false;
};

}  // namespace tf
