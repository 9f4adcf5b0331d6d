// UserDefault: the engine's key-value store of the player's settings and progress; every set is committed
// before it returns.
#pragma once

#include <memory>
#include <string>

#include "engine/io/KeyValueStore.h"

namespace tf {

class UserDefault {
  public:
    enum class Backend { Sqlite, Memory };

    // The store's file inside the writable directory.
    static constexpr const char* kStoreFileName = "settings.sqlite";

    // Opens the store on first use: the SQLite file in FileUtils' writable directory (created when
    // missing), or memory when Memory was chosen. When no file can be opened the game still runs on a
    // memory store, with a log line.
    static UserDefault* getInstance();
    // Closes the store; the next getInstance() opens it again with the backend chosen then (tests).
    static void destroyInstance();
    // Chooses the backend for the next opening (before first use, or after destroyInstance()).
    static void setBackend(Backend backend);
    static Backend getBackend();
    static std::string getStoreFilePath();

    // Getters give the default when the key is missing or its stored text is not of the asked type (the
    // latter with a log line).
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Setters return once the value is committed; a failed write is logged and the value still holds for
    // this session. Non-finite numbers are refused with a log line.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    // Every set is already committed; kept for callers that flush by habit.
    void flush() {}

    // False when the store lives in memory only (the Memory backend or the fallback).
    bool isPersistent() const { return m_store->isPersistent(); }

  private:
    explicit UserDefault(std::unique_ptr<KeyValueStore> store) : m_store(std::move(store)) {}
    bool getText(const std::string& key, std::string& text) const { return m_store->get(key, text); }

    std::unique_ptr<KeyValueStore> m_store;
};

}  // namespace tf
