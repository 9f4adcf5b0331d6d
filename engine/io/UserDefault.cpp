// UserDefault: typed values stored as text (shortest round-trip numbers), over SQLite or memory.
#include "engine/io/UserDefault.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SqliteKeyValueStore.h"

namespace tf {

namespace {

std::mutex s_mutex;
std::unique_ptr<UserDefault> s_instance;
UserDefault::Backend s_backend = UserDefault::Backend::Sqlite;

bool parseLongLong(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

bool parseFinite(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && !text.empty() && std::isfinite(out);
}

template <typename T>
std::string numberText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, r.ptr);
}

void logBadValue(const std::string& key, const std::string& text, const char* type) {
    TF_LOGW("UserDefault: stored \"%s\" = \"%s\" is not a %s; using the default", key.c_str(), text.c_str(),
            type);
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_instance) return s_instance.get();
    std::unique_ptr<KeyValueStore> store;
    if (s_backend == Backend::Sqlite) {
        FileUtils* fu = FileUtils::getInstance();
        std::string dir = fu->getWritablePath();
        fu->createDirectory(dir);
        std::string whyNot;
        store = SqliteKeyValueStore::open(dir + kStoreFileName, &whyNot);
        if (!store)
            TF_LOGE(
                "UserDefault: cannot open the store \"%s\" (%s); the game runs on a memory store, so "
                "settings will not be kept after this session",
                (dir + kStoreFileName).c_str(), whyNot.empty() ? "unknown reason" : whyNot.c_str());
    }
    if (!store) store.reset(new MemoryKeyValueStore());
    s_instance.reset(new UserDefault(std::move(store)));
    return s_instance.get();
}

void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_instance.reset();
}

void UserDefault::setBackend(Backend backend) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_instance)
        TF_LOGW("UserDefault: backend chosen after the store opened; it applies after destroyInstance()");
    s_backend = backend;
}

UserDefault::Backend UserDefault::getBackend() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_backend;
}

std::string UserDefault::getStoreFilePath() {
    return FileUtils::getInstance()->getWritablePath() + kStoreFileName;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::string text;
    if (!getText(key, text)) return defaultValue;
    if (text == "true") return true;
    if (text == "false") return false;
    double d = 0;
    if (parseFinite(text, d)) return d != 0;
    logBadValue(key, text, "bool");
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::string text;
    if (!getText(key, text)) return defaultValue;
    long long v = 0;
    if (parseLongLong(text, v) && v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    double d = 0;
    // A value once stored as a number of another kind reads as its integer part.
    if (parseFinite(text, d) && d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
    if (text == "true") return 1;
    if (text == "false") return 0;
    logBadValue(key, text, "32-bit integer");
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    std::string text;
    if (!getText(key, text)) return defaultValue;
    // Parsed as a float, so the shortest text of FLT_MAX (which as a double lies just above it) reads back.
    float f = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, f);
    if (!text.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(f)) return f;
    logBadValue(key, text, "float");
    return defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::string text;
    if (!getText(key, text)) return defaultValue;
    double d = 0;
    if (parseFinite(text, d)) return d;
    logBadValue(key, text, "double");
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::string text;
    return getText(key, text) ? text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    m_store->set(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    m_store->set(key, numberText(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        TF_LOGW("UserDefault: refusing to store a non-finite value for \"%s\"", key.c_str());
        return;
    }
    m_store->set(key, numberText(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    if (!std::isfinite(value)) {
        TF_LOGW("UserDefault: refusing to store a non-finite value for \"%s\"", key.c_str());
        return;
    }
    m_store->set(key, numberText(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    m_store->set(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) { m_store->remove(key); }

}  // namespace tf
