// FileUtils: the engine's file access: search paths, whole-file readers with the decode hook, the writable
// directory, atomic writes and property-list loading.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace tf {

class FileUtils {
  public:
    // Called after every whole-file read whose extension is enabled: may rewrite the bytes in place and
    // shrink the length (never grow it). Must be safe on any thread; it gets the name as it was requested.
    using DataDecodeFun = void (*)(const std::string& fileName, unsigned char* buffer, std::uint64_t& length,
                                   int key);

    static FileUtils* getInstance();
    // Drops the singleton; the next getInstance() starts from the defaults again (tests).
    static void destroyInstance();

    // Relative search paths are resolved against this root (the assets folder); "" means the working
    // directory. A relative root is made absolute against the working directory at the call. Setting it
    // rebuilds the default search path list.
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return m_resourceRoot; }

    // Search paths in lookup order, each ending in '/'. The resource root always stays in the list: when
    // a new list lacks it, it is appended as the last fallback.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds a path at the end, or at the front; a path already in the list moves there instead.
    void addSearchPath(const std::string& path, bool front = false);
    void prependSearchPath(const std::string& path) { addSearchPath(path, true); }

    // The full path of the first search path holding the file (an absolute name is checked as it is);
    // empty when no such file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);

    // Whole-file readers: the file's bytes after the decode hook; empty (with a log line) when the file is
    // missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // The decode hook: the function, and the extensions (without the dot, case-sensitive) it applies to,
    // each with its key. Set both at start-up, before any thread reads files.
    void setDataDecodeFun(DataDecodeFun fun);
    DataDecodeFun getDataDecodeFun() const { return m_decodeFun.load(); }
    // Inserts or overwrites the key of one extension.
    void setEnableDataCrypto(const std::string& extension, int key);
    std::map<std::string, int> getDataCryptoExtensions() const;
    // Applies the hook to bytes already read under the given name, exactly as the readers do.
    void decodeData(const std::string& filename, std::vector<unsigned char>& data) const;

    // The player's data directory, ending in '/'. Defaults to $XDG_DATA_HOME/tunefrost, else
    // ~/.local/share/tunefrost; setWritablePath moves it (the --data-dir flag, tests).
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    static std::string defaultWritablePath();

    // Creates the directory and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes one file; false (with a log line) when it could not be removed.
    bool removeFile(const std::string& path) const;
    // Atomic writes: the bytes go to a temporary file beside the target, are synced, then renamed over
    // it, so a crash leaves either the old file or the new one. False with a log line on failure.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const;
    bool writeDataToFile(const unsigned char* data, std::size_t size, const std::string& path) const;

    // XML property lists (read through getDataFromFile). Empty with a log line when the file is missing,
    // not well-formed, or its root is not of the asked kind.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, std::size_t size) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // Writes a dictionary as an XML property list (atomically).
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;

  private:
    FileUtils();
    static std::string withTrailingSlash(const std::string& path);
    std::string resolveSearchPath(const std::string& path) const;
    bool readWholeFile(const std::string& fullPath, std::vector<unsigned char>& out) const;
    // The bytes of a property list through the decode hook; false with a log line when it is missing.
    bool readPropertyList(const std::string& filename, std::vector<unsigned char>& data) const;

    mutable std::shared_mutex m_mutex;  // guards the search paths, the root and the writable path
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;

    std::atomic<DataDecodeFun> m_decodeFun{nullptr};
    mutable std::shared_mutex m_cryptoMutex;
    std::map<std::string, int> m_cryptoExtensions;
};

}  // namespace tf
