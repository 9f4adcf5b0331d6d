// UserDefault tests: every value kind on both backends, reopening, a kill mid-burst, broken store files.
#include "engine/io/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <climits>
#include <set>

#include "engine/io/FileUtils.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using tf::FileUtils;
using tf::SqliteKeyValueStore;
using tf::UserDefault;
using tf::testing_support::LogCapture;
using tf::testing_support::ScopedTempDir;

namespace {

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.file("data"));
        UserDefault::setBackend(UserDefault::Backend::Sqlite);
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        UserDefault::setBackend(UserDefault::Backend::Sqlite);
        FileUtils::destroyInstance();
    }
    UserDefault* reopen() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    ScopedTempDir dir;
};

void storeOneOfEach(UserDefault* ud) {
    ud->setBoolForKey("b_true", true);
    ud->setBoolForKey("b_false", false);
    ud->setIntegerForKey("i_max", INT_MAX);
    ud->setIntegerForKey("i_min", INT_MIN);
    ud->setFloatForKey("f_tenth", 0.1f);
    ud->setFloatForKey("f_max", FLT_MAX);
    ud->setDoubleForKey("d_third", 1.0 / 3.0);
    ud->setDoubleForKey("d_tiny", 4.9e-324);
    ud->setStringForKey("s_text", "h\xC3\xA9llo, \"world\"\n\ttab");
    ud->setStringForKey("s_nul", std::string("a\0b", 3));
    ud->setStringForKey("s_empty", "");
}

void expectOneOfEach(UserDefault* ud) {
    EXPECT_TRUE(ud->getBoolForKey("b_true", false));
    EXPECT_FALSE(ud->getBoolForKey("b_false", true));
    EXPECT_EQ(ud->getIntegerForKey("i_max", 0), INT_MAX);
    EXPECT_EQ(ud->getIntegerForKey("i_min", 0), INT_MIN);
    EXPECT_EQ(ud->getFloatForKey("f_tenth", 0), 0.1f);
    EXPECT_EQ(ud->getFloatForKey("f_max", 0), FLT_MAX);
    EXPECT_EQ(ud->getDoubleForKey("d_third", 0), 1.0 / 3.0);
    EXPECT_EQ(ud->getDoubleForKey("d_tiny", 0), 4.9e-324);
    EXPECT_EQ(ud->getStringForKey("s_text", "x"), "h\xC3\xA9llo, \"world\"\n\ttab");
    EXPECT_EQ(ud->getStringForKey("s_nul", "x"), std::string("a\0b", 3));
    EXPECT_EQ(ud->getStringForKey("s_empty", "x"), "");
}

class BothBackendsTest : public StoreTest, public ::testing::WithParamInterface<UserDefault::Backend> {};

TEST_P(BothBackendsTest, EveryKindRoundTripsAndMissingKeysGiveTheDefault) {
    UserDefault::setBackend(GetParam());
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->isPersistent(), GetParam() == UserDefault::Backend::Sqlite);
    EXPECT_EQ(ud->getIntegerForKey("game_lang", 7), 7);
    EXPECT_EQ(ud->getStringForKey("aha_events", "dflt"), "dflt");
    EXPECT_TRUE(ud->getBoolForKey("nothing", true));
    EXPECT_EQ(ud->getDoubleForKey("nothing", 2.5), 2.5);

    storeOneOfEach(ud);
    expectOneOfEach(ud);

    // Overwrite and delete.
    ud->setIntegerForKey("i_max", 5);
    EXPECT_EQ(ud->getIntegerForKey("i_max", 0), 5);
    ud->deleteValueForKey("i_max");
    EXPECT_EQ(ud->getIntegerForKey("i_max", -1), -1);
}

TEST_P(BothBackendsTest, StoredTextOfAnotherKindReadsLeniently) {
    UserDefault::setBackend(GetParam());
    UserDefault* ud = UserDefault::getInstance();
    ud->setFloatForKey("volume", 0.75f);
    EXPECT_EQ(ud->getIntegerForKey("volume", 9), 0);
    EXPECT_EQ(ud->getDoubleForKey("volume", 9), 0.75);
    ud->setIntegerForKey("count", 3);
    EXPECT_EQ(ud->getFloatForKey("count", 9), 3.0f);
    EXPECT_TRUE(ud->getBoolForKey("count", false));
    ud->setBoolForKey("flag", true);
    EXPECT_EQ(ud->getIntegerForKey("flag", 9), 1);
    EXPECT_EQ(ud->getStringForKey("flag"), "true");

    LogCapture log;
    ud->setStringForKey("garbage", "12abc");
    EXPECT_EQ(ud->getIntegerForKey("garbage", 44), 44);
    EXPECT_EQ(ud->getDoubleForKey("garbage", 4.5), 4.5);
    EXPECT_TRUE(ud->getBoolForKey("garbage", true));
    EXPECT_TRUE(log.contains("\"garbage\""));
    ud->setStringForKey("huge", "1e300");
    EXPECT_EQ(ud->getFloatForKey("huge", 1.5f), 1.5f);
    EXPECT_EQ(ud->getIntegerForKey("huge", 2), 2);

    ud->setDoubleForKey("nan", std::nan(""));
    ud->setFloatForKey("inf", HUGE_VALF);
    EXPECT_EQ(ud->getStringForKey("nan", "unset"), "unset");
    EXPECT_EQ(ud->getStringForKey("inf", "unset"), "unset");
    EXPECT_TRUE(log.contains("non-finite"));
}

INSTANTIATE_TEST_SUITE_P(Backends, BothBackendsTest,
                         ::testing::Values(UserDefault::Backend::Memory, UserDefault::Backend::Sqlite),
                         [](const auto& info) {
                             return info.param == UserDefault::Backend::Memory ? std::string("Memory")
                                                                               : std::string("Sqlite");
                         });

TEST_F(StoreTest, ValuesSurviveReopeningInTheDataDirectory) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(UserDefault::getStoreFilePath(), dir.file("data/settings.sqlite"));
    storeOneOfEach(ud);
    ud = reopen();
    expectOneOfEach(ud);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(dir.file("data/settings.sqlite")));

    // The memory backend forgets on reopening and never touches the file.
    UserDefault::setBackend(UserDefault::Backend::Memory);
    ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("i_max", 1), 1);
    ud->setIntegerForKey("i_max", 2);
    UserDefault::setBackend(UserDefault::Backend::Sqlite);
    ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("i_max", 1), INT_MAX);
}

TEST_F(StoreTest, AKillMidBurstLosesNoSetThatReturned) {
    const std::string path = dir.file("burst.sqlite");
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        auto store = SqliteKeyValueStore::open(path);
        if (!store) _exit(2);
        // Report each set only after it returned; the parent kills us somewhere in the burst.
        for (int i = 0;; ++i) {
            std::string key = "k" + std::to_string(i % 500);
            if (!store->set(key, std::to_string(i))) _exit(3);
            if (write(pipeFds[1], &i, sizeof(i)) != sizeof(i)) _exit(4);
        }
    }
    close(pipeFds[1]);
    int last = -1, value = 0;
    while (last < 700 && read(pipeFds[0], &value, sizeof(value)) == sizeof(value)) last = value;
    kill(child, SIGKILL);
    while (read(pipeFds[0], &value, sizeof(value)) == sizeof(value)) last = value;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << WEXITSTATUS(status);
    ASSERT_GE(last, 700);

    auto store = SqliteKeyValueStore::open(path);
    ASSERT_TRUE(store);
    // Every key holds the latest value reported for it, or a later one whose report the kill cut off.
    for (int k = 0; k < 500; ++k) {
        int expected = last - ((last - k) % 500 + 500) % 500;
        std::string text;
        ASSERT_TRUE(store->get("k" + std::to_string(k), text)) << k;
        int stored = std::stoi(text);
        EXPECT_TRUE(stored == expected || stored == expected + 500)
            << "k" << k << " = " << stored << ", want " << expected;
    }
}

TEST_F(StoreTest, ABrokenStoreFileIsSetAsideAndDefaultsComeBack) {
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(dir.file("data")));
    const std::string garbage(4096, '\x5A');
    dir.write("data/settings.sqlite", garbage);

    LogCapture log;
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->isPersistent());
    EXPECT_EQ(ud->getIntegerForKey("game_lang", 3), 3);
    EXPECT_TRUE(log.contains("moved it to"));

    std::string aside = SqliteKeyValueStore::lastMovedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.rfind(dir.file("data/settings.sqlite.broken-"), 0), 0u) << aside;
    EXPECT_EQ(dir.read(aside.substr(dir.path().size() + 1)), garbage);  // kept, not deleted

    // The fresh store works and persists.
    ud->setIntegerForKey("game_lang", 9);
    EXPECT_EQ(reopen()->getIntegerForKey("game_lang", 3), 9);
}

TEST_F(StoreTest, ATruncatedDatabaseIsSetAsideToo) {
    {
        auto store = SqliteKeyValueStore::open(dir.file("t.sqlite"));
        ASSERT_TRUE(store);
        for (int i = 0; i < 400; ++i) store->set("key" + std::to_string(i), std::string(200, 'v'));
    }
    // Keep the header page but cut the rest: a real database file, no longer whole.
    std::string bytes = dir.read("t.sqlite");
    ASSERT_GT(bytes.size(), 8192u);
    dir.write("t.sqlite", bytes.substr(0, 4096) + std::string(4096, '\0'));
    unlink(dir.file("t.sqlite-wal").c_str());
    unlink(dir.file("t.sqlite-shm").c_str());

    LogCapture log;
    auto store = SqliteKeyValueStore::open(dir.file("t.sqlite"));
    ASSERT_TRUE(store);
    std::string text;
    EXPECT_FALSE(store->get("key1", text));
    EXPECT_TRUE(log.contains("moved it to"));
}

// A store that cannot be opened is left exactly as it is; the session runs on memory and says why.
TEST_F(StoreTest, AStoreThatCannotBeOpenedIsLeftUntouched) {
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(dir.file("data")));
    // A folder where the file should be: it opens for nobody, yet holds nothing broken.
    ASSERT_EQ(mkdir(dir.file("data/settings.sqlite").c_str(), 0700), 0);
    dir.write("data/settings.sqlite/keep", "x");
    const std::string movedBefore = SqliteKeyValueStore::lastMovedAsidePath();
    LogCapture log;
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->isPersistent());
    EXPECT_EQ(SqliteKeyValueStore::lastMovedAsidePath(), movedBefore);
    EXPECT_EQ(dir.read("data/settings.sqlite/keep"), "x");
    EXPECT_FALSE(log.contains("moved it to"));
    EXPECT_TRUE(log.contains("cannot open the store \"" + dir.file("data/settings.sqlite") + "\""));
    EXPECT_TRUE(log.contains("memory store"));
}

// A healthy store its player may not read or write: run in a child without root's rights, since root
// reads every file whatever its mode.
TEST_F(StoreTest, AStoreWithoutPermissionIsLeftUntouched) {
    {
        auto store = SqliteKeyValueStore::open(dir.file("p.sqlite"));
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->set("best", "41"));
    }
    struct Case {
        const char* name;
        mode_t mode;
        const char* reason;
    };
    const Case cases[] = {
        {"no permission", 0000, "Permission denied"},
        {"read-only", 0444, "read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = dir.read("p.sqlite");
        ASSERT_EQ(chmod(dir.file("p.sqlite").c_str(), c.mode), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (geteuid() == 0 && (chown(dir.path().c_str(), 65534, 65534) != 0 ||
                                   chown(dir.file("p.sqlite").c_str(), 65534, 65534) != 0 ||
                                   setgid(65534) != 0 || setuid(65534) != 0))
                _exit(10);
            LogCapture log;
            std::string why;
            auto store = SqliteKeyValueStore::open(dir.file("p.sqlite"), &why);
            int failures = 0;
            if (store) failures |= 1;
            if (why.find(c.reason) == std::string::npos) failures |= 2;
            if (log.contains("moved it to")) failures |= 4;
            _exit(failures);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1: opened, 2: reason not named, 4: moved aside, 10: no rights drop";
        ASSERT_EQ(chmod(dir.file("p.sqlite").c_str(), 0600), 0);
        EXPECT_EQ(dir.read("p.sqlite"), before);
        auto store = SqliteKeyValueStore::open(dir.file("p.sqlite"));
        ASSERT_TRUE(store);
        std::string best;
        EXPECT_TRUE(store->get("best", best));
        EXPECT_EQ(best, "41");
    }
}

TEST_F(StoreTest, AnUnusableDirectoryFallsBackToMemorySoTheGameStillRuns) {
    dir.write("plainfile", "x");
    FileUtils::getInstance()->setWritablePath(dir.file("plainfile/data"));
    LogCapture log;
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->isPersistent());
    EXPECT_TRUE(log.contains("will not be kept"));
    ud->setStringForKey("k", "v");
    EXPECT_EQ(ud->getStringForKey("k"), "v");
}

}  // namespace
