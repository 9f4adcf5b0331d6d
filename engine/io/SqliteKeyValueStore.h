// SqliteKeyValueStore: the desktop's durable key-value store, one SQLite file in WAL mode.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/io/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

class SqliteKeyValueStore : public KeyValueStore {
  public:
    // Opens the store at path, creating it when missing. A file that opens and proves corrupt or is not a
    // database is moved aside (path + ".broken-<time>") with a log line and a fresh store is started.
    // Null, with the reason in whyNot, when the file cannot be opened for reading and writing (no
    // permission, read-only, an I/O error, busy, a missing directory): the file is then left untouched.
    static std::unique_ptr<SqliteKeyValueStore> open(const std::string& path, std::string* whyNot = nullptr);
    ~SqliteKeyValueStore() override;

    bool get(const std::string& key, std::string& value) const override;
    bool set(const std::string& key, const std::string& value) override;
    bool remove(const std::string& key) override;
    bool isPersistent() const override { return true; }

    const std::string& getPath() const { return m_path; }
    // Where the last broken file was moved to by open(); empty when none was.
    static std::string lastMovedAsidePath();

  private:
    enum class OpenResult { Ok, Broken, Failed };
    explicit SqliteKeyValueStore(const std::string& path) : m_path(path) {}
    OpenResult tryOpen();
    void closeDb();
    // Runs one prepared write for the key (and value); false with a log line when it did not commit.
    bool step(sqlite3_stmt* stmt, const std::string& key, const std::string* value, const char* what);

    std::string m_path;
    std::string m_failure;  // why the last tryOpen() failed
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    mutable std::mutex m_mutex;
    // Every stored value, read once at open; sets write through to the file first.
    std::unordered_map<std::string, std::string> m_cache;
};

}  // namespace tf
