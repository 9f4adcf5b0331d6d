// FileUtils tests: the decode hook on whole-file reads, search-path order, the writable path, atomic writes.
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using tf::FileUtils;
using tf::testing_support::LogCapture;
using tf::testing_support::ScopedTempDir;

namespace {

constexpr int kKey = 0x12345A7C;  // only the low byte (0x7C) acts on the data
const char kTrailer[] = "dataencrypto";

// The picture unscrambler the game installs: a 12-byte plain trailer marks a file whose other bytes are
// XORed with the key's low byte.
void unscramble(const std::string&, unsigned char* buffer, std::uint64_t& length, int key) {
    if (length < 12) return;
    char tail[13] = {0};
    std::memcpy(tail, buffer + length - 12, 12);
    if (std::strcmp(tail, kTrailer) != 0) return;
    length -= 12;
    for (std::uint64_t i = 0; i < length; ++i) buffer[i] ^= static_cast<unsigned char>(key & 0xFF);
}

std::string scramble(const std::string& plain, int key) {
    std::string out = plain;
    for (auto& c : out) c = static_cast<char>(c ^ (key & 0xFF));
    return out + kTrailer;
}

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setDefaultResourceRootPath(dir.path());
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    ScopedTempDir dir;
    FileUtils* fu = nullptr;
};

struct DecodeCase {
    const char* what;
    const char* name;
    std::string stored;
    std::string expected;
};

// The start-up settings: png and jpg enabled with the same key.
const DecodeCase kDecodeCases[] = {
    {"scrambled png loses its trailer", "pic.png", scramble("\x89PNG body", kKey), "\x89PNG body"},
    {"scrambled jpg is decoded too", "photo.jpg", scramble("JFIF data", kKey), "JFIF data"},
    {"exactly the trailer gives an empty buffer", "empty.png", "dataencrypto", ""},
    {"no trailer passes unchanged", "plain.png", "\x89PNG plain picture", "\x89PNG plain picture"},
    {"a NUL inside the last 12 bytes passes unchanged", "nul.png", std::string("abcdataencr\0pto", 15),
     std::string("abcdataencr\0pto", 15)},
    {"trailer then NUL passes unchanged", "nul2.png", std::string("xyzdataencrypto\0", 16),
     std::string("xyzdataencrypto\0", 16)},
    {"fewer than 12 bytes pass unchanged", "tiny.png", "crypto", "crypto"},
    {"capital extension is not decoded", "caps.PNG", scramble("abc", kKey), scramble("abc", kKey)},
    {"no dot is not decoded", "noext", scramble("abc", kKey), scramble("abc", kKey)},
    {"dot as last character is not decoded", "trailing.", scramble("abc", kKey), scramble("abc", kKey)},
    {"plist is never decoded", "atlas.plist", scramble("<plist/>", kKey), scramble("<plist/>", kKey)},
    {"json is never decoded", "list.json", scramble("[]", kKey), scramble("[]", kKey)},
    {"only the last dot counts", "pic.png.bak", scramble("abc", kKey), scramble("abc", kKey)},
};

class DecodeHookTest : public FileUtilsTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeHookTest, WholeFileReadsApplyTheHook) {
    const DecodeCase& c = GetParam();
    fu->setDataDecodeFun(unscramble);
    fu->setEnableDataCrypto("png", kKey);
    fu->setEnableDataCrypto("jpg", kKey);
    dir.write(c.name, c.stored);

    std::vector<unsigned char> bytes = fu->getDataFromFile(c.name);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected) << c.what;
    EXPECT_EQ(fu->getStringFromFile(c.name), c.expected) << c.what;
    // An absolute name goes through the same hook.
    EXPECT_EQ(fu->getStringFromFile(dir.file(c.name)), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, DecodeHookTest, ::testing::ValuesIn(kDecodeCases));

TEST_F(FileUtilsTest, HookGetsRequestedNameAndEntryKeyAndMayOnlyShrink) {
    static std::string s_seenName;
    static int s_seenKey;
    static std::uint64_t s_newLength;
    auto probe = [](const std::string& name, unsigned char*, std::uint64_t& length, int key) {
        s_seenName = name;
        s_seenKey = key;
        length = s_newLength;
    };
    dir.write("a.bin", "0123456789");
    // Nothing happens without a decode function, even for an enabled extension.
    fu->setEnableDataCrypto("bin", 1);
    EXPECT_EQ(fu->getStringFromFile("a.bin"), "0123456789");

    fu->setDataDecodeFun(probe);
    fu->setEnableDataCrypto("bin", 42);  // overwrites the earlier key
    s_newLength = 4;
    EXPECT_EQ(fu->getStringFromFile("a.bin"), "0123");
    EXPECT_EQ(s_seenName, "a.bin");
    EXPECT_EQ(s_seenKey, 42);

    LogCapture log;
    s_newLength = 1000;  // a hook that claims more bytes than were read is not believed
    EXPECT_EQ(fu->getStringFromFile("a.bin"), "0123456789");
    EXPECT_TRUE(log.contains("decode hook grew"));
    EXPECT_EQ(fu->getDataCryptoExtensions(), (std::map<std::string, int>{{"bin", 42}}));
}

TEST_F(FileUtilsTest, SearchPathsResolveInOrderAndPrependMovesToFront) {
    ASSERT_TRUE(fu->createDirectory(dir.file("a")));
    ASSERT_TRUE(fu->createDirectory(dir.file("b")));
    dir.write("a/x.txt", "from a");
    dir.write("b/x.txt", "from b");
    dir.write("x.txt", "from root");
    dir.write("b/only_b.txt", "b only");
    dir.write("root_only.txt", "root only");
    const std::string root = dir.path() + "/";

    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{root});
    EXPECT_EQ(fu->getStringFromFile("x.txt"), "from root");

    fu->setSearchPaths({"a", "b/"});
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root + "a/", root + "b/", root}));
    EXPECT_EQ(fu->getStringFromFile("x.txt"), "from a");
    EXPECT_EQ(fu->fullPathForFilename("only_b.txt"), root + "b/only_b.txt");
    EXPECT_EQ(fu->fullPathForFilename("root_only.txt"), root + "root_only.txt");

    fu->prependSearchPath("b");
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root + "b/", root + "a/", root}));
    EXPECT_EQ(fu->getStringFromFile("x.txt"), "from b");

    fu->addSearchPath(root + "a");  // absolute, already present: moves to the end
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root + "b/", root, root + "a/"}));
    EXPECT_EQ(fu->getStringFromFile("x.txt"), "from b");
}

// A root given relative to the working directory: every full path handed out can be used again as it is.
TEST_F(FileUtilsTest, ARelativeRootIsMadeAbsoluteOnce) {
    ASSERT_TRUE(fu->createDirectory(dir.file("assets/data")));
    dir.write("assets/data/table.json", "[1]");
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    for (const char* root : {"assets", "./assets/", "assets/"}) {
        SCOPED_TRACE(root);
        fu->setDefaultResourceRootPath(root);
        EXPECT_EQ(fu->getDefaultResourceRootPath(), dir.path() + "/assets/");
        const std::string full = fu->fullPathForFilename("data/table.json");
        EXPECT_EQ(full, dir.path() + "/assets/data/table.json");
        // The full path goes back in unchanged (it was joined to the root a second time).
        EXPECT_EQ(fu->fullPathForFilename(full), full);
        EXPECT_EQ(fu->getStringFromFile(full), "[1]");
    }
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(FileUtilsTest, MissingFilesGiveEmptyResultsAndALogLine) {
    LogCapture log;
    EXPECT_EQ(fu->fullPathForFilename("nope.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename(""), "");
    EXPECT_FALSE(fu->isFileExist("nope.txt"));
    EXPECT_FALSE(fu->isFileExist(dir.file("nope.txt")));
    EXPECT_TRUE(fu->getDataFromFile("nope.txt").empty());
    EXPECT_TRUE(log.contains("nope.txt"));
    EXPECT_EQ(fu->getStringFromFile("nope.txt"), "");
    EXPECT_TRUE(fu->getValueMapFromFile("nope.plist").empty());

    // A directory exists but is not a file.
    ASSERT_TRUE(fu->createDirectory(dir.file("sub")));
    EXPECT_FALSE(fu->isFileExist("sub"));
    EXPECT_TRUE(fu->isDirectoryExist("sub"));
    EXPECT_TRUE(fu->getDataFromFile("sub").empty());
}

TEST_F(FileUtilsTest, AtomicWritesReplaceWholeFilesAndLeaveNoTemporaries) {
    const std::string target = dir.file("out/settings.txt");
    LogCapture log;
    EXPECT_FALSE(fu->writeStringToFile("x", target));  // the folder does not exist yet
    EXPECT_TRUE(log.contains("settings.txt"));

    ASSERT_TRUE(fu->createDirectory(dir.file("out/deeper/still")));
    EXPECT_TRUE(fu->isDirectoryExist(dir.file("out/deeper/still")));
    ASSERT_TRUE(fu->writeStringToFile("first version, longer", target));
    ASSERT_TRUE(fu->writeDataToFile(std::vector<unsigned char>{'n', 'e', 'w'}, target));
    EXPECT_EQ(dir.read("out/settings.txt"), "new");

    std::vector<std::string> names;
    DIR* d = opendir(dir.file("out").c_str());
    ASSERT_NE(d, nullptr);
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] != '.') names.push_back(e->d_name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"deeper", "settings.txt"}));

    EXPECT_TRUE(fu->removeFile(target));
    EXPECT_FALSE(fu->isFileExist(target));
    EXPECT_FALSE(fu->removeFile(target));
    // A path through a regular file cannot become a directory.
    dir.write("plainfile", "x");
    EXPECT_FALSE(fu->createDirectory(dir.file("plainfile/sub")));
}

TEST_F(FileUtilsTest, WritablePathDefaultsToTheDesktopDataDirectory) {
    const char* oldXdg = getenv("XDG_DATA_HOME");
    const char* oldHome = getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), "/data/xdg/tunefrost/");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), "/home/player/.local/share/tunefrost/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileUtils::defaultWritablePath(), "/home/player/.local/share/tunefrost/");

    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");

    fu->setWritablePath(dir.file("data"));
    EXPECT_EQ(fu->getWritablePath(), dir.file("data") + "/");
    fu->setWritablePath("");
    EXPECT_EQ(fu->getWritablePath(), FileUtils::defaultWritablePath());
}

}  // namespace
