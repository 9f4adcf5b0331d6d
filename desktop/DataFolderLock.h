// DataFolderLock: one running program per player data folder, held as an advisory lock on a file in it, so
// a second program on the same folder cannot overwrite the first one's progress.
#pragma once

#include <string>

namespace tf {

class DataFolderLock {
  public:
    enum class Result { Taken, HeldByAnother, Failed };
    static constexpr const char* kFileName = "tunefrost.lock";

    DataFolderLock() = default;
    // Releases the lock (the system releases it too when the process ends, however it ends).
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on dir + kFileName without waiting. HeldByAnother when another process holds it;
    // Failed, with the reason in `why`, when the file cannot be opened or locked at all.
    Result acquire(const std::string& dir, std::string& why);

  private:
    int m_fd = -1;
};

}  // namespace tf
