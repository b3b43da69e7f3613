#pragma once
// One copy of the game per data directory. Two processes writing one store each keep their own
// picture of it in memory, and whichever commits last wins: a payout shown by both would be kept
// by one. The lock is an exclusive flock on the directory itself, held until the last store of
// this process on that directory is gone; the kernel drops it when the process dies, so a killed
// game never leaves a stale lock behind. Several stores of one process share the lock.
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
  public:
    enum class Result { Held, InUse, Failed };

    // Takes (or shares) the lock on `dir`, which must exist. `error` says why on InUse / Failed.
    static Result acquire(const std::string& dir, std::shared_ptr<DataDirLock>& lock,
                          std::string& error);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

  private:
    DataDirLock(int fd, unsigned long long device, unsigned long long inode)
        : fd_(fd), device_(device), inode_(inode) {}

    int fd_;
    unsigned long long device_, inode_;
};

}  // namespace engine
