/*
 * Makes synced byte copies of files and shifts numbered backups along by rename. rotateIn() needs
 * a finished file at the pending path, so that a half-written copy never takes a generation's
 * name; copyFile() can produce one. Errors come back as the path with the system's message, and an
 * empty string means success.
 */
#include "engine/prefs/PrefsBackups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine::prefs_backups {
namespace {
std::string describe(const std::string& path, int err) {
    return path + ": " + std::generic_category().message(err);
}

bool syncDirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "saves/progress.db" gives "saves", "/progress.db" gives "/", and a bare name gives ".".
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

std::string generationPath(const std::string& store, int generation) {
    return store + ".backup-" + std::to_string(generation);
}

std::string pendingPath(const std::string& store) { return store + ".backup-new"; }

std::string rotateIn(const std::string& store) {
    // Runs from the old end, since rename replaces its target: with three generations, 2 goes over
    // 3, then 1 becomes 2, which frees 1 for the new copy. A generation that does not exist yet is
    // skipped.
    for (int n = kGenerations - 1; n >= 1; --n) {
        const std::string from = generationPath(store, n);
        if (::rename(from.c_str(), generationPath(store, n + 1).c_str()) != 0 && errno != ENOENT)
            return describe(from, errno);
    }
    const std::string pending = pendingPath(store);
    if (::rename(pending.c_str(), generationPath(store, 1).c_str()) != 0)
        return describe(pending, errno);
    syncDirectoryOf(store);
    return {};
}

std::string copyFile(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return describe(from, errno);
    // O_EXCL refuses an existing target, so the unlink on failure below can only remove a file
    // this call created.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return describe(to, err);
    }
    std::string error;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = describe(from, errno);
            break;
        }
        if (got == 0) break;
        for (ssize_t done = 0; done < got;) {
            // A write may take fewer bytes than asked; `done` moves on by what was taken and the
            // rest is tried again.
            const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) {
                error = describe(to, errno);
                break;
            }
            done += put;
        }
        // The break after a failed write leaves only the inner loop; this one stops the reading.
        if (!error.empty()) break;
    }
    if (error.empty() && (::fchmod(out, 0600) != 0 || ::fsync(out) != 0))
        error = describe(to, errno);
    ::close(in);
    ::close(out);
    if (!error.empty())
        ::unlink(to.c_str());
    else
        syncDirectoryOf(to);
    return error;
}

}  // namespace engine::prefs_backups
