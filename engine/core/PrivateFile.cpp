#include "engine/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/RegularFile.h"

namespace engine {

std::optional<std::string> readPrivateFile(const std::string& path, std::string& error,
                                           std::size_t maxBytes) {
    error.clear();
    RegularFileRead read = readRegularFile(path, maxBytes);
    // Not there, also when the data dir itself is not a directory: that is saved progress's to
    // report, once.
    if (read.status == RegularFileRead::Status::Missing) return std::nullopt;
    if (read.status != RegularFileRead::Status::Ok) {
        error = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::string writePrivateFileAtomically(const std::string& path, const std::string& text,
                                       int* errorNumber) {
    const std::string temp = path + ".tmp";
    // Records why, drops the temporary and says so: the old file stays as it was.
    auto failed = [&](const std::string& doing, int err, bool unlinkTemp) {
        if (errorNumber) *errorNumber = err;
        if (unlinkTemp) ::unlink(temp.c_str());
        return doing + ": " + std::strerror(err);
    };
    if (errorNumber) *errorNumber = 0;
    // A temporary left by a killed write, or planted there as a link to another file, goes first:
    // the new one is made afresh and never opened through a link.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return failed("cannot replace " + temp, errno, false);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return failed("cannot write " + temp, errno, false);
    ::fchmod(fd, 0600);  // the umask may only take bits away
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;  // a write of nothing: no room left
            ::close(fd);
            return failed("cannot write " + temp, err, true);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int syncErr = synced ? 0 : errno;
    if (::close(fd) != 0 || !synced)
        return failed("cannot write " + temp, synced ? errno : syncErr, true);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return failed("cannot replace " + path, errno, true);
    return {};
}

}  // namespace engine
