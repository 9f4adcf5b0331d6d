// A throw-away asset folder for tests: write small files, point the engine's file access at it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/FileUtils.h"

namespace tftest {

class TempAssets {
  public:
    TempAssets() {
        char pattern[] = "/tmp/tunefrost-assets-XXXXXX";
        const char* made = mkdtemp(pattern);
        m_root = made ? made : "/tmp";
        m_previousRoot = tf::FileUtils::getInstance()->getDefaultResourceRootPath();
        m_previousWritable = tf::FileUtils::getInstance()->getWritablePath();
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(m_root);
        std::filesystem::create_directories(m_root + "/writable");
        tf::FileUtils::getInstance()->setWritablePath(m_root + "/writable");
    }
    ~TempAssets() {
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        tf::FileUtils::getInstance()->setWritablePath(m_previousWritable);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes a file under the root, making its folders.
    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::path path = std::filesystem::path(m_root) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    const std::string& root() const { return m_root; }
    std::string writable() const { return m_root + "/writable/"; }

  private:
    std::string m_root;
    std::string m_previousRoot;
    std::string m_previousWritable;
};

}  // namespace tftest
