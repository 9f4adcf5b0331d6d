// ScopedTempDir: a fresh directory under $TMPDIR for one test, removed with everything in it afterwards.
#pragma once

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace tf {
namespace testing_support {

class ScopedTempDir {
  public:
    ScopedTempDir() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/tftest-XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        if (made) m_path = made;
    }
    ~ScopedTempDir() {
        if (!m_path.empty()) nftw(m_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return m_path; }
    // The path of a name inside the directory.
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Writes bytes to a file inside the directory (parents must exist).
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

  private:
    static int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
    std::string m_path;
};

}  // namespace testing_support
}  // namespace tf
