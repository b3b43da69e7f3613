#include "engine/prefs/DataDirFile.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"
#include "engine/prefs/DataDirLock.h"

namespace engine {
namespace {

std::mutex& reportedMutex() {
    static std::mutex m;
    return m;
}
// Files whose last write failed and was reported.
std::set<std::string>& reported() {
    static std::set<std::string> paths;
    return paths;
}

std::string reasonFor(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
        case EACCES:
        case EPERM:
            return "the data folder is read-only";
        default:
            return std::strerror(err);
    }
}

}  // namespace

std::string saveDataDirFile(const std::string& dataDir, const std::string& fileName,
                            const std::string& what, const std::string& text) {
    // No data dir (saved progress kept in memory only): nothing is written, least of all at "/".
    if (dataDir.empty()) return "saved progress is kept in memory only";
    const std::string path = dataDir + "/" + fileName;
    std::shared_ptr<DataDirLock> lock;
    std::string lockError;
    // A directory that cannot be locked (or opened) still gets its write tried: the write says
    // what is wrong, and a file system without locks saves as progress does.
    if (DataDirLock::acquire(dataDir, lock, lockError) == DataDirLock::Result::InUse) {
        // Saved progress has already said that this copy saves nothing; no second warning.
        return "the game is open twice";
    }
    int err = 0;
    const std::string error = writePrivateFileAtomically(path, text, &err);
    std::lock_guard guard(reportedMutex());
    if (error.empty()) {
        reported().erase(path);
        return {};
    }
    if (reported().insert(path).second)
        log::warn("cannot save " + what + " in " + path + " (" +
                  (err ? std::string(std::strerror(err)) : error) +
                  "); the change lasts until the game quits");
    return err ? reasonFor(err) : "it cannot be written";
}

}  // namespace engine
