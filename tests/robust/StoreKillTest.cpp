// The store under SIGKILL: the writer (StoreKillDriver) is killed 100 times at random moments (right at
// its start, or after a random number of acknowledged writes, so the kill lands anywhere in its frame or in
// a write). After each kill the store passes SQLite's integrity check and holds every acknowledged write:
// the gold counter is the last acknowledged value or the one write after it, never less.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "data/GameData.h"
#include "data/SongRecordManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/PlayerDataReset.h"
#include "support/ScopedTempDir.h"

namespace {

struct Writer {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Writer startWriter(const std::string& dir) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    Writer w;
    w.pid = fork();
    if (w.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(TF_KILL_DRIVER, TF_KILL_DRIVER, dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    w.out = fdopen(fds[0], "r");
    return w;
}

// Reads lines until `acks` acknowledgements (or the end of the pipe); gives the last acknowledged gold.
int readAcks(FILE* out, int acks, int start) {
    int last = start;
    char line[128];
    for (int seen = 0; seen < acks && std::fgets(line, sizeof line, out);) {
        int gold = 0;
        if (std::sscanf(line, "ack %d", &gold) == 1) {
            last = gold;
            ++seen;
        }
    }
    return last;
}

std::string integrity(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// The gold and the song's best score as the game reads them back at its next start.
void readBack(const std::string& dir, int& gold, int& best) {
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
    tf::FileUtils::getInstance()->setWritablePath(dir);
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Sqlite);
    tf::UserDefault::destroyInstance();
    tftest::dropPlayerData();
    gold = GameData::getInstance()->getGoldNum();
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(2);
    best = record ? record->getBestScore() : -1;
    tftest::dropPlayerData();
    tf::UserDefault::destroyInstance();
}

TEST(StoreKill, EveryAcknowledgedWriteSurvivesAKillAndTheStoreStaysWhole) {
    tf::testing_support::ScopedTempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int acknowledged = 0;  // the gold every earlier run acknowledged
    int kills = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Writer w = startWriter(dir.path() + "/");
        ASSERT_GT(w.pid, 0);
        ASSERT_NE(w.out, nullptr);
        // One run in ten is killed at once, while it opens the store and loads; the rest after 1-40 writes.
        const int acks = random() % 10 == 0 ? 0 : 1 + static_cast<int>(random() % 40);
        char line[128] = {};
        if (acks > 0) {
            ASSERT_NE(std::fgets(line, sizeof line, w.out), nullptr) << "the writer did not start";
            int start = -1;
            ASSERT_EQ(std::sscanf(line, "ready %d", &start), 1) << line;
            EXPECT_GE(start, acknowledged) << "acknowledged gold was lost";
            acknowledged = readAcks(w.out, acks, start);
        }
        ASSERT_EQ(kill(w.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(w.pid, &status, 0), w.pid);
        // Acknowledgements the writer sent before it died but that were not read yet count too.
        acknowledged = readAcks(w.out, INT32_MAX, acknowledged);
        std::fclose(w.out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
        ++kills;
        const std::string store = dir.path() + "/" + tf::UserDefault::kStoreFileName;
        if (access(store.c_str(), F_OK) != 0) continue;  // killed before it made the store
        ASSERT_EQ(integrity(store), "ok");
        int gold = 0, best = 0;
        readBack(dir.path() + "/", gold, best);
        // The write after the last acknowledgement may have committed before the kill, no more.
        EXPECT_GE(gold, acknowledged);
        EXPECT_LE(gold, acknowledged + 1);
        if (acks > 0) {
            EXPECT_GT(best, 0);
        }
        acknowledged = gold;
    }
    EXPECT_EQ(kills, 100);
    EXPECT_GT(acknowledged, 100);
}

}  // namespace
