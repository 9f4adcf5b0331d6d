// FileUtils: POSIX file access for the desktop build; the decode hook runs on every whole-file read.
#include "engine/io/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"
#include "engine/io/Plist.h"

namespace tf {

namespace {

std::mutex s_instanceMutex;
std::unique_ptr<FileUtils> s_instance;

// Reads larger than this are refused rather than exhausting memory on a stray path.
constexpr std::uint64_t kMaxReadBytes = 1ull << 30;

bool statPath(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::string parentDirectory(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) s_instance.reset(new FileUtils());
    return s_instance.get();
}

void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    s_instance.reset();
}

FileUtils::FileUtils() : m_searchPaths{""}, m_writablePath(defaultWritablePath()) {}

std::string FileUtils::withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (isAbsolutePath(path)) return withTrailingSlash(path);
    return m_resourceRoot + withTrailingSlash(path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    // A relative root is made absolute once, here: full paths handed out are then absolute, so one passed
    // back in is not resolved against the search paths a second time.
    std::string root = path;
    if (!root.empty() && !isAbsolutePath(root)) {
        char cwd[4096];
        if (::getcwd(cwd, sizeof(cwd))) {
            while (root.compare(0, 2, "./") == 0) root.erase(0, 2);
            root = withTrailingSlash(cwd) + (root == "." ? "" : root);
        } else {
            TF_LOGW("FileUtils: the working directory is unknown (%s); the root \"%s\" stays relative",
                    std::strerror(errno), path.c_str());
        }
    }
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_resourceRoot = withTrailingSlash(root);
    m_searchPaths = {m_resourceRoot};
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    std::vector<std::string> resolved;
    for (const auto& p : paths) {
        std::string full = resolveSearchPath(p);
        if (std::find(resolved.begin(), resolved.end(), full) == resolved.end()) resolved.push_back(full);
    }
    if (std::find(resolved.begin(), resolved.end(), m_resourceRoot) == resolved.end()) {
        resolved.push_back(m_resourceRoot);
    }
    m_searchPaths = std::move(resolved);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    std::string full = resolveSearchPath(path);
    m_searchPaths.erase(std::remove(m_searchPaths.begin(), m_searchPaths.end(), full), m_searchPaths.end());
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), full);
    } else {
        m_searchPaths.push_back(full);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    struct stat st;
    if (isAbsolutePath(filename)) return statPath(filename, st) ? filename : "";
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& dir : m_searchPaths) {
        std::string candidate = dir + filename;
        if (statPath(candidate, st)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string full = fullPathForFilename(filename);
    struct stat st;
    return statPath(full, st) && S_ISREG(st.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st;
    if (isAbsolutePath(path)) return statPath(path, st) && S_ISDIR(st.st_mode);
    std::string full = fullPathForFilename(path);
    return statPath(full, st) && S_ISDIR(st.st_mode);
}

bool FileUtils::readWholeFile(const std::string& fullPath, std::vector<unsigned char>& out) const {
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        TF_LOGW("FileUtils: cannot open \"%s\": %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        TF_LOGW("FileUtils: \"%s\" is not a regular file", fullPath.c_str());
        ::close(fd);
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxReadBytes) {
        TF_LOGW("FileUtils: \"%s\" is too large to read (%lld bytes)", fullPath.c_str(),
                static_cast<long long>(st.st_size));
        ::close(fd);
        return false;
    }
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            TF_LOGW("FileUtils: read of \"%s\" failed: %s", fullPath.c_str(), std::strerror(errno));
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;  // the file shrank while we read it: keep what is there
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    ::close(fd);
    return true;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    std::string full = fullPathForFilename(filename);
    if (full.empty()) {
        TF_LOGW("FileUtils: file \"%s\" not found under the asset root \"%s\"", filename.c_str(),
                getDefaultResourceRootPath().c_str());
        return data;
    }
    if (!readWholeFile(full, data)) return data;
    decodeData(filename, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

void FileUtils::setDataDecodeFun(DataDecodeFun fun) { m_decodeFun.store(fun); }

void FileUtils::setEnableDataCrypto(const std::string& extension, int key) {
    std::unique_lock<std::shared_mutex> lock(m_cryptoMutex);
    m_cryptoExtensions[extension] = key;
}

std::map<std::string, int> FileUtils::getDataCryptoExtensions() const {
    std::shared_lock<std::shared_mutex> lock(m_cryptoMutex);
    return m_cryptoExtensions;
}

void FileUtils::decodeData(const std::string& filename, std::vector<unsigned char>& data) const {
    auto dot = filename.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == filename.size()) return;
    int key = 0;
    {
        std::shared_lock<std::shared_mutex> lock(m_cryptoMutex);
        auto it = m_cryptoExtensions.find(filename.substr(dot + 1));
        if (it == m_cryptoExtensions.end()) return;
        key = it->second;
    }
    DataDecodeFun fun = m_decodeFun.load();
    if (!fun) return;
    std::uint64_t length = data.size();
    fun(filename, data.data(), length, key);
    if (length > data.size()) {
        // A hook may only shrink the buffer; a larger length would expose bytes that were never read.
        TF_LOGE("FileUtils: decode hook grew \"%s\" from %zu to %llu bytes; keeping the read size",
                filename.c_str(), data.size(), static_cast<unsigned long long>(length));
        return;
    }
    data.resize(static_cast<std::size_t>(length));
}

std::string FileUtils::defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    if (xdg && xdg[0] == '/') return withTrailingSlash(xdg) + "tunefrost/";
    const char* home = std::getenv("HOME");
    std::string homeDir = (home && home[0]) ? home : "";
    if (homeDir.empty()) {
        struct passwd pwd;
        struct passwd* result = nullptr;
        char buf[4096];
        if (getpwuid_r(getuid(), &pwd, buf, sizeof(buf), &result) == 0 && result && result->pw_dir) {
            homeDir = result->pw_dir;
        }
    }
    if (homeDir.empty()) return "tunefrost-data/";
    return withTrailingSlash(homeDir) + ".local/share/tunefrost/";
}

std::string FileUtils::getWritablePath() const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_writablePath = path.empty() ? defaultWritablePath() : withTrailingSlash(path);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    struct stat st;
    if (statPath(path, st)) {
        if (S_ISDIR(st.st_mode)) return true;
        TF_LOGW("FileUtils: \"%s\" exists and is not a directory", path.c_str());
        return false;
    }
    // Walk the components so every missing parent is made in turn.
    std::string partial;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        partial = path.substr(0, next);
        if (!partial.empty() && !statPath(partial, st)) {
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
                TF_LOGW("FileUtils: cannot create directory \"%s\": %s", partial.c_str(),
                        std::strerror(errno));
                return false;
            }
        }
        pos = next + 1;
    }
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

bool FileUtils::removeFile(const std::string& path) const {
    if (::unlink(path.c_str()) != 0) {
        TF_LOGW("FileUtils: cannot remove \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeDataToFile(reinterpret_cast<const unsigned char*>(text.data()), text.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const {
    return writeDataToFile(data.data(), data.size(), path);
}

bool FileUtils::writeDataToFile(const unsigned char* data, std::size_t size, const std::string& path) const {
    if (path.empty() || path.back() == '/') {
        TF_LOGW("FileUtils: cannot write to \"%s\": not a file path", path.c_str());
        return false;
    }
    static std::atomic<unsigned> s_counter{0};
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        TF_LOGW("FileUtils: cannot create \"%s\": %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        TF_LOGW("FileUtils: writing \"%s\" failed: %s", path.c_str(), std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    // Sync the directory too, so the rename itself survives a power cut.
    int dirFd = ::open(parentDirectory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool FileUtils::readPropertyList(const std::string& filename, std::vector<unsigned char>& data) const {
    if (fullPathForFilename(filename).empty()) {
        TF_LOGW("FileUtils: property list \"%s\" not found under the asset root \"%s\"", filename.c_str(),
                getDefaultResourceRootPath().c_str());
        return false;
    }
    data = getDataFromFile(filename);
    return true;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    if (!readPropertyList(filename, data)) return ValueMap();
    return Plist::parseValueMap(reinterpret_cast<const char*>(data.data()), data.size(), filename);
}

ValueMap FileUtils::getValueMapFromData(const char* data, std::size_t size) const {
    return Plist::parseValueMap(data, size, "<data>");
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    if (!readPropertyList(filename, data)) return ValueVector();
    return Plist::parseValueVector(reinterpret_cast<const char*>(data.data()), data.size(), filename);
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    return writeStringToFile(Plist::toXml(map), path);
}

}  // namespace tf
