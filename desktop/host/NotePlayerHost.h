// The note player's stand-in (our Java class "cn/quillbay/toolkit/NotePlayerLibrary"): the 88 note samples
// decoded on a worker thread at startPreload2, the preload report handed to the game thread, and every
// playSound started as its own voice in the sound engine at once, so a chord's notes overlap.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/host/HostHistory.h"
#include "desktop/host/HostSettings.h"
#include "engine/jni/JniRegistry.h"

namespace tf {

class NotePlayerHost {
  public:
    static constexpr const char* kClassPath = "cn/quillbay/toolkit/NotePlayerLibrary";
    // The 88 piano keys' note names from the lowest A up ("A-2", "#A-2", "B-2", "C-1", ... "c5").
    static std::vector<std::string> noteNames();

    explicit NotePlayerHost(const HostSettings& settings) : m_settings(settings) {}
    // Waits for a preload still running.
    ~NotePlayerHost();
    void install(JniRegistry& registry);

    // Test API: waits until the worker has finished (its report is then queued for the game thread).
    void waitForPreload();
    bool isPreloaded() const { return m_preloaded.load(); }
    int getMissingSampleCount() const { return m_missing.load(); }
    // The paths playSound and the mix calls were given, in order, and the voices they started (0: none);
    // the most recent HostHistory::kLimit of each.
    std::vector<std::string> played() const;
    std::vector<unsigned int> voices() const;
    void clearPlayed();

  private:
    void startPreload();
    void play(const std::string& path);
    void stopAll();

    const HostSettings& m_settings;
    std::thread m_worker;
    std::atomic<bool> m_preloaded{false};
    std::atomic<int> m_missing{0};
    std::map<std::string, std::string> m_fullPaths;  // asset path -> file, resolved once
    mutable std::mutex m_mutex;
    HostHistory<std::string> m_played;
    HostHistory<unsigned int> m_voices;
    std::deque<unsigned int> m_sounding;  // recent voices, for stopAll
};

}  // namespace tf
