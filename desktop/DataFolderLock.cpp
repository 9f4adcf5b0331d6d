// The data folder's lock: flock on a small file, released by the system when the process ends.
#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tf {

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

DataFolderLock::Result DataFolderLock::acquire(const std::string& dir, std::string& why) {
    const std::string path = (dir.empty() || dir.back() == '/' ? dir : dir + "/") + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::HeldByAnother;
        why = path + ": " + std::strerror(error);
        return Result::Failed;
    }
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
    return Result::Taken;
}

}  // namespace tf
