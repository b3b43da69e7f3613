#pragma once
// Files named by the player or found beside saved progress are read and written only when they
// are regular files: a FIFO would block the game for ever (and a signal with it), a device such as
// /dev/zero would never end and /dev/full would swallow what is written. Every open is
// non-blocking and checked before a byte moves.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct RegularFileRead {
    enum class Status { Ok, Missing, Refused };
    Status status = Status::Refused;
    std::string bytes;
    std::string error;   // one line naming the file, when Refused
    std::string reason;  // the same without the file's name ("is a pipe, not a file")
};

// Reads `path` whole when it is a regular file of at most `maxBytes` bytes (a link to one is
// followed). Missing: nothing is there (also when a folder on the way is not a folder).
RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// Checks that `path` can be written as an output file (appended to, or made when missing) and is
// a regular file; empty when so, else one line naming the file. Nothing is truncated.
std::string checkOutputFile(const std::string& path);

}  // namespace engine
