// The note player stand-in.
#include "desktop/host/NotePlayerHost.h"

#include "desktop/host/HostReports.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GameThreadQueue.h"

namespace tf {

namespace {

// More than the mixer's voices: older ones have been taken over by then anyway.
constexpr size_t kTrackedVoices = 64;

std::vector<std::string> splitMix(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

std::vector<std::string> NotePlayerHost::noteNames() {
    static const char* const kOctave[] = {"c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b"};
    static const char* const kLow[] = {"C", "#C", "D", "#D", "E", "F", "#F", "G", "#G", "A", "#A", "B"};
    std::vector<std::string> names = {"A-2", "#A-2", "B-2"};
    for (const char* suffix : {"-1", "-0"})
        for (const char* name : kLow) names.push_back(std::string(name) + suffix);
    for (const char* suffix : {"", "1", "2", "3", "4"})
        for (const char* name : kOctave) names.push_back(std::string(name) + suffix);
    names.push_back("c5");
    return names;
}

NotePlayerHost::~NotePlayerHost() { waitForPreload(); }

void NotePlayerHost::waitForPreload() {
    if (m_worker.joinable()) m_worker.join();
}

void NotePlayerHost::startPreload() {
    if (m_worker.joinable()) {
        if (!m_preloaded.load()) return;  // still loading: its report is on the way
        m_worker.join();
    }
    // Paths are resolved here, on the game thread; the worker only decodes.
    std::vector<std::string> files;
    int missing = 0;
    for (const std::string& name : noteNames()) {
        std::string path = formatString(m_settings.notePathFormat.c_str(), name.c_str());
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        if (full.empty()) {
            ++missing;
            continue;
        }
        m_fullPaths[path] = full;
        files.push_back(full);
    }
    m_missing.store(missing);
    if (missing > 0) TF_LOGW("note player: %d of 88 note samples are missing", missing);
    m_preloaded.store(false);
    m_worker = std::thread([this, files] {
        for (const std::string& file : files) AudioEngine::getInstance()->preloadEffect(file);
        m_preloaded.store(true);
        // Java reports from its own thread; the game gets the report at the start of its next frame.
        GameThreadQueue::getInstance()->post([] { HostReports::send(kClassPath, "onPreloadCompleted"); });
    });
}

void NotePlayerHost::play(const std::string& path) {
    auto it = m_fullPaths.find(path);
    std::string full;
    if (it != m_fullPaths.end()) {
        full = it->second;
    } else {
        full = FileUtils::getInstance()->fullPathForFilename(path);
        if (full.empty()) TF_LOGW("note player: no sample \"%s\"", path.c_str());
        m_fullPaths[path] = full;  // remembered either way, so a missing note is looked up and logged once
    }
    // A sample not yet decoded is decoded on the spot rather than dropped.
    unsigned int id = full.empty() ? 0 : AudioEngine::getInstance()->playEffect(full);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_played.push(path);
    m_voices.push(id);
    if (id == 0) return;
    m_sounding.push_back(id);
    if (m_sounding.size() > kTrackedVoices) m_sounding.pop_front();
}

void NotePlayerHost::stopAll() {
    std::deque<unsigned int> ids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ids.swap(m_sounding);
    }
    for (unsigned int id : ids) AudioEngine::getInstance()->stopEffect(id);
}

std::vector<std::string> NotePlayerHost::played() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_played.items();
}

std::vector<unsigned int> NotePlayerHost::voices() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_voices.items();
}

void NotePlayerHost::clearPlayed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_played.clear();
    m_voices.clear();
}

void NotePlayerHost::install(JniRegistry& registry) {
    const char* const kS = "(Ljava/lang/String;)V";
    registry.add(kClassPath, "playSound", kS, [this](const std::vector<JniArg>& a) {
        play(a[0].s);
        return JniValue::none();
    });
    registry.add(kClassPath, "playTwoSoundsInMix", "(Ljava/lang/String;Ljava/lang/String;)V",
                 [this](const std::vector<JniArg>& a) {
                     play(a[0].s);
                     play(a[1].s);
                     return JniValue::none();
                 });
    // "music_wav/a.wav;music_wav/b.wav;": one voice per named file.
    registry.add(kClassPath, "playSoundsInMix", kS, [this](const std::vector<JniArg>& a) {
        for (const std::string& path : splitMix(a[0].s)) play(path);
        return JniValue::none();
    });
    auto preload = [this](const std::vector<JniArg>&) {
        startPreload();
        return JniValue::none();
    };
    registry.add(kClassPath, "startPreload2", "()V", preload);
    registry.add(kClassPath, "startPreload", "()V", preload);
    registry.add(kClassPath, "stopAll", "()V", [this](const std::vector<JniArg>&) {
        stopAll();
        return JniValue::none();
    });
}

}  // namespace tf
