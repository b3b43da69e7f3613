/*
 * Opens a path first and judges it afterwards through the descriptor, so the file that was checked
 * is the file that is read. A read goes from open to type check, size check and a bounded loop;
 * each refusal leaves its reason both with and without the file's name. The check for output files
 * follows the same order but writes nothing, though a missing file is created empty and stays.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Printable.h"

namespace engine {
namespace {

std::string named(const std::string& path, const std::string& what) {
    return printable(path) + " " + what;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

}  // namespace

RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    RegularFileRead out;
    // Fills in the texts only: the status already starts as Refused, and just the Missing and Ok
    // paths change it.
    const auto refuse = [&](const std::string& reason) {
        out.reason = reason;
        out.error = named(path, reason);
    };
    // Non-blocking, so that opening a FIFO returns at once; the type is judged on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept at once, because building the message may change errno.
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            out.status = RegularFileRead::Status::Missing;
            return out;
        }
        refuse(std::string("cannot be read (") + std::strerror(err) + ")");
        return out;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        refuse(known ? kindOf(st.st_mode) : "cannot be read");
        ::close(fd);
        return out;
    }
    // Turns away an oversized file before any of it is read; the loop below has its own limit,
    // since the size can change after this.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        refuse("is too large (" + std::to_string(st.st_size) + " bytes; at most " +
               std::to_string(maxBytes) + ")");
        ::close(fd);
        return out;
    }
    // A file that grows while it is read still stops one byte past the limit.
    std::string bytes(maxBytes + 1 > 65536 ? 65536 : maxBytes + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        // With maxBytes 100000 the buffer grows from 65536 to 100001 bytes. Filling that last byte
        // proves the file too long and ends the loop; a file of exactly 100000 bytes leaves it
        // free and ends at a read of 0.
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        // A signal interrupted the read before it got anything: nothing is lost, so try again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            refuse(std::string("cannot be read (") + std::strerror(errno) + ")");
            ::close(fd);
            return out;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (have > maxBytes) {
        refuse("is too large (at most " + std::to_string(maxBytes) + " bytes)");
        return out;
    }
    // Cuts off the unused zero bytes, so the size is what was really read.
    bytes.resize(have);
    out.bytes = std::move(bytes);
    out.status = RegularFileRead::Status::Ok;
    return out;
}

std::string checkOutputFile(const std::string& path) {
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        // Saved before stat, which may overwrite errno.
        const int err = errno;
        struct stat st {};
        // A FIFO nobody reads refuses a non-blocking writer with "no such device".
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return named(path, kindOf(st.st_mode));
        return named(path, std::string("cannot be written (") + std::strerror(err) + ")");
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular ? std::string() : named(path, kindOf(st.st_mode));
}

}  // namespace engine
