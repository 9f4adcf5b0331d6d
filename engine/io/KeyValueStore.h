// KeyValueStore: the storage behind UserDefault: text values by key, each set committed before it returns.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace tf {

class KeyValueStore {
  public:
    virtual ~KeyValueStore();
    // True and the value when the key is stored.
    virtual bool get(const std::string& key, std::string& value) const = 0;
    // Stores the value; true once it is durable. False (with a log line) when the write failed.
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool remove(const std::string& key) = 0;
    // False for a store that forgets everything at exit.
    virtual bool isPersistent() const = 0;
};

// Keeps the values in memory only: unit tests, and the fallback when no file can be opened.
class MemoryKeyValueStore : public KeyValueStore {
  public:
    bool get(const std::string& key, std::string& value) const override;
    bool set(const std::string& key, const std::string& value) override;
    bool remove(const std::string& key) override;
    bool isPersistent() const override { return false; }

  private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_values;
};

}  // namespace tf
