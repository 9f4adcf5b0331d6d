// SqliteKeyValueStore: WAL mode with synchronous NORMAL, so each committed set survives a crash or a kill.
#include "engine/io/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"

namespace tf {

namespace {

std::mutex s_movedMutex;
std::string s_lastMovedAside;

bool pathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Runs one statement to completion; the first column of its first row goes to firstColumn.
int runStatement(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstColumn) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

std::string SqliteKeyValueStore::lastMovedAsidePath() {
    std::lock_guard<std::mutex> lock(s_movedMutex);
    return s_lastMovedAside;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::string& path, std::string* whyNot) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path));
    OpenResult result = store->tryOpen();
    if (result == OpenResult::Ok) return store;
    store->closeDb();
    if (whyNot) *whyNot = store->m_failure;
    if (result == OpenResult::Broken) {
        // Keep the broken file for inspection rather than deleting the player's data outright.
        std::string aside = path + ".broken-" + std::to_string(Clock::getInstance()->epochSeconds());
        for (int n = 1; pathExists(aside); ++n) {
            aside = path + ".broken-" + std::to_string(Clock::getInstance()->epochSeconds()) + "-" +
                    std::to_string(n);
        }
        if (::rename(path.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
            TF_LOGE("KeyValueStore: cannot move the unreadable store \"%s\" aside: %s", path.c_str(),
                    std::strerror(errno));
            if (whyNot)
                *whyNot = std::string("it is corrupt and cannot be moved aside: ") + std::strerror(errno);
            return nullptr;
        }
        // The write-ahead log belongs to the broken file; a fresh store must not replay it.
        if (pathExists(path + "-wal")) ::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
        ::unlink((path + "-shm").c_str());
        {
            std::lock_guard<std::mutex> lock(s_movedMutex);
            s_lastMovedAside = aside;
        }
        TF_LOGW("KeyValueStore: \"%s\" could not be read; moved it to \"%s\" and started a fresh store",
                path.c_str(), aside.c_str());
        if (store->tryOpen() == OpenResult::Ok) return store;
        store->closeDb();
        if (whyNot) *whyNot = store->m_failure;
    } else {
        TF_LOGE("KeyValueStore: \"%s\" cannot be opened (%s); the file is left as it is", path.c_str(),
                store->m_failure.c_str());
        return nullptr;
    }
    TF_LOGE("KeyValueStore: cannot open a store at \"%s\"", path.c_str());
    return nullptr;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::tryOpen() {
    bool existed = pathExists(m_path);
    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Only a file that opens and proves corrupt is set aside. Busy, out of memory, no permission, a
    // read-only file or an I/O error say nothing about the data in it: never move a healthy store aside
    // for them.
    auto classify = [&](int code, const char* step) {
        const int osError = m_db ? sqlite3_system_errno(m_db) : 0;
        m_failure = std::string(step) + " failed: " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
        if (osError != 0) m_failure += std::string(" (") + std::strerror(osError) + ")";
        TF_LOGW("KeyValueStore: %s on \"%s\"", m_failure.c_str(), m_path.c_str());
        switch (code & 0xff) {
            case SQLITE_NOTADB:
            case SQLITE_CORRUPT:
            case SQLITE_FORMAT:
            case SQLITE_SCHEMA:
            case SQLITE_ERROR:
                return OpenResult::Broken;
            default:
                return OpenResult::Failed;
        }
    };
    if (rc != SQLITE_OK) return classify(rc, "open");
    sqlite3_busy_timeout(m_db, 2000);
    // SQLite opens a write-protected file for reading only; every set would then fail.
    if (existed && sqlite3_db_readonly(m_db, "main") == 1) {
        m_failure = std::string("the file is read-only") +
                    (::access(m_path.c_str(), W_OK) != 0 ? std::string(": ") + std::strerror(errno) : "");
        TF_LOGW("KeyValueStore: \"%s\": %s", m_path.c_str(), m_failure.c_str());
        return OpenResult::Failed;
    }

    std::string mode;
    rc = runStatement(m_db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return classify(rc, "setting the journal mode");
    if (mode != "wal")
        TF_LOGW("KeyValueStore: \"%s\" runs in journal mode \"%s\"", m_path.c_str(), mode.c_str());
    rc = runStatement(m_db, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return classify(rc, "setting synchronous mode");
    rc = runStatement(m_db,
                      "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                      "WITHOUT ROWID");
    if (rc != SQLITE_OK) return classify(rc, "creating the table");
    std::string check;
    rc = runStatement(m_db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return classify(rc, "checking the file");
    if (check != "ok") {
        TF_LOGW("KeyValueStore: \"%s\" fails its integrity check: %s", m_path.c_str(), check.c_str());
        return OpenResult::Broken;
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(m_db, "SELECT key, value FROM kv", -1, &select, nullptr);
    if (rc != SQLITE_OK) return classify(rc, "reading the values");
    m_cache.clear();
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        const unsigned char* value = sqlite3_column_text(select, 1);
        if (!key || !value) continue;  // NOT NULL columns; a hand-edited row is ignored
        std::string k(reinterpret_cast<const char*>(key),
                      static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        m_cache[std::move(k)] = std::string(reinterpret_cast<const char*>(value),
                                            static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return classify(rc, "reading the values");

    rc = sqlite3_prepare_v2(m_db,
                            "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &m_upsert, nullptr);
    if (rc != SQLITE_OK) return classify(rc, "preparing writes");
    rc = sqlite3_prepare_v2(m_db, "DELETE FROM kv WHERE key = ?1", -1, &m_delete, nullptr);
    if (rc != SQLITE_OK) return classify(rc, "preparing deletes");
    return OpenResult::Ok;
}

void SqliteKeyValueStore::closeDb() {
    if (m_upsert) sqlite3_finalize(m_upsert);
    if (m_delete) sqlite3_finalize(m_delete);
    m_upsert = nullptr;
    m_delete = nullptr;
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

SqliteKeyValueStore::~SqliteKeyValueStore() { closeDb(); }

bool SqliteKeyValueStore::get(const std::string& key, std::string& value) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_cache.find(key);
    if (it == m_cache.end()) return false;
    value = it->second;
    return true;
}

bool SqliteKeyValueStore::step(sqlite3_stmt* stmt, const std::string& key, const std::string* value,
                               const char* what) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) sqlite3_bind_text(stmt, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        TF_LOGE("KeyValueStore: %s \"%s\" in \"%s\" failed: %s", what, key.c_str(), m_path.c_str(),
                sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The session keeps the new value even if the write fails, so the game stays consistent with itself.
    m_cache[key] = value;
    return step(m_upsert, key, &value, "storing");
}

bool SqliteKeyValueStore::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cache.erase(key);
    return step(m_delete, key, nullptr, "removing");
}

}  // namespace tf
