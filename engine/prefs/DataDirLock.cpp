/*
 * Identifies a directory by device and inode, then joins a lock this process already has on it or
 * takes a new non-blocking flock. The map of held locks stores weak pointers, so it keeps no lock
 * alive: when the last shared_ptr goes, the destructor drops the entry and closes the descriptor.
 * One mutex guards the map in both places.
 */
#include "engine/prefs/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace engine {
namespace {
using Key = std::pair<unsigned long long, unsigned long long>;  // device, inode

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
// Locks this process holds, so that a second store on the same directory shares one instead of
// locking itself out.
std::map<Key, std::weak_ptr<DataDirLock>>& registry() {
    static std::map<Key, std::weak_ptr<DataDirLock>> held;
    return held;
}
}  // namespace

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::shared_ptr<DataDirLock>& lock,
                                         std::string& error) {
    // Must come before the mutex is taken: if this was the last reference, the destructor runs
    // here and locks that same mutex.
    lock.reset();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = dir + ": " + std::generic_category().message(errno);
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = dir + ": " + std::generic_category().message(errno);
        ::close(fd);
        return Result::Failed;
    }
    // Two spellings of one directory, such as a relative path and a symlink, give the same key and
    // so share one lock.
    const Key key{static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino)};
    std::lock_guard guard(registryMutex());
    if (auto it = registry().find(key); it != registry().end()) {
        if (auto shared = it->second.lock()) {
            ::close(fd);
            lock = std::move(shared);
            return Result::Held;
        }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may overwrite errno, which decides between InUse and Failed
        // below.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "another copy of the game is using " + dir;
            return Result::InUse;
        }
        error = dir + ": cannot lock: " + std::generic_category().message(err);
        return Result::Failed;
    }
    lock.reset(new DataDirLock(fd, key.first, key.second));
    registry()[key] = lock;
    return Result::Held;
}

DataDirLock::~DataDirLock() {
    {
        std::lock_guard guard(registryMutex());
        auto it = registry().find({device_, inode_});
        if (it != registry().end() && it->second.expired()) registry().erase(it);
    }
    ::close(fd_);  // releases the flock
}

}  // namespace engine
