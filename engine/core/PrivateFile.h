#pragma once
// Small files of the player's own (settings beside saved progress): read whole, and replaced
// whole so a crash mid-write leaves the old file or the new one, never half of each.
#include <optional>
#include <string>

namespace engine {

// The file's bytes; nullopt when it does not exist or cannot be read (`error` says which; empty
// for a file that is simply not there).
std::optional<std::string> readPrivateFile(const std::string& path, std::string& error);

// Writes `text` to a temporary file of mode 0600 next to `path`, syncs it and renames it over
// `path`. Empty on success, else why not (and `errorNumber`, when given, the errno behind it);
// the old file is untouched on failure.
std::string writePrivateFileAtomically(const std::string& path, const std::string& text,
                                       int* errorNumber = nullptr);

}  // namespace engine
