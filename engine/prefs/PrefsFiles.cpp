/*
 * Wraps POSIX calls that look at, create and rename paths, turning errno into text that
 * PrefsDatabase puts in its warnings and lastError(). No state is kept between calls, so each
 * answer describes the disk at that moment. PrefsDatabase::open() makes the folder first, then
 * lets presence() choose between creating, judging and moving aside. After moveAside() succeeds
 * the original name is free for a backup or a new store.
 */
#include "engine/prefs/PrefsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace engine::prefs_files {
namespace {
std::string describe(const std::string& path, int err) {
    return path + ": " + std::generic_category().message(err);
}

// lstat makes a dangling link count as existing, so moveAside() treats its name as taken.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

Presence presence(const std::string& path, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return Presence::Link;
        if (S_ISREG(st.st_mode)) return Presence::Present;
        // A pipe would block the open for ever and a device never ends: not a file to judge.
        error =
            S_ISDIR(st.st_mode) ? "it is a folder" : "it is a pipe or a device, not a regular file";
        return Presence::Unknown;
    }
    if (errno == ENOENT || errno == ENOTDIR) return Presence::Missing;
    error = describe(path, errno);
    return Presence::Unknown;
}

std::string parentDirectory(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string resolveFolders(const std::string& path) {
    const std::string dir = parentDirectory(path);
    char* real = ::realpath(dir.c_str(), nullptr);
    if (!real) return path;
    std::string resolved = real;
    std::free(real);
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The root already ends in a slash: "/prefs" stays "/prefs" rather than becoming "//prefs".
    return resolved == "/" ? resolved + name : resolved + "/" + name;
}

bool writableOnDisk(const std::string& path) {
    const std::string target = exists(path) ? path : parentDirectory(path);
    struct statvfs fs {};
    // If statvfs itself fails, the answer rests on access() alone.
    if (::statvfs(target.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY)) return false;
    return ::access(target.c_str(), W_OK) == 0;
}

std::string ensureDirectory(const std::string& dir) {
    // Searching from index 1 skips a leading slash: "/a/b" tries "/a", then "/a/b", where find
    // returns npos and substr takes the whole string.
    for (std::size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
        const std::string level = dir.substr(0, end);
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return describe(level, errno);
        if (end == std::string::npos) break;
    }
    struct stat st {};
    // EEXIST above also accepts a regular file, so the last level is checked here; stat follows
    // links, so a link to a folder passes.
    if (::stat(dir.c_str(), &st) != 0) return describe(dir, errno);
    if (!S_ISDIR(st.st_mode)) return describe(dir, ENOTDIR);
    return {};
}

std::string createPrivateFile(const std::string& path, bool mustBeNew) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno == EEXIST && !mustBeNew ? std::string() : describe(path, errno);
    // The umask may only take bits away; a store without owner write would be useless.
    const int chmodResult = ::fchmod(fd, 0600);
    // Saved before close(), which may overwrite errno.
    const int err = errno;
    ::close(fd);
    return chmodResult == 0 ? std::string() : describe(path, err);
}

std::string moveAside(const std::string& path, std::string& movedTo) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    const std::string base = path + ".corrupt-" + stamp;
    std::string target = base;
    // A second move within the same second gets "-2", the next "-3".
    for (int n = 2; exists(target); ++n) target = base + "-" + std::to_string(n);
    // rename acts on a symbolic link itself, leaving the file it points to alone.
    if (::rename(path.c_str(), target.c_str()) != 0) return describe(path, errno);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        // A missing companion is normal; one that cannot be renamed is deleted, because the main
        // file has already gone.
        if (::rename(from.c_str(), (target + suffix).c_str()) != 0 && errno != ENOENT)
            ::unlink(from.c_str());
    }
    movedTo = target;
    return {};
}

}  // namespace engine::prefs_files
