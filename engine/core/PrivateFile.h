#pragma once
// Small files of the player's own (settings beside saved progress): read whole, and replaced
// whole so a crash mid-write leaves the old file or the new one, never half of each.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;

// The file's bytes; nullopt when it does not exist or cannot be read (`error` says which in one
// line; empty for a file that is simply not there). Only a regular file of at most `maxBytes` is
// read: a settings file is a few kilobytes, and a pipe or a device put in its place is refused.
std::optional<std::string> readPrivateFile(const std::string& path, std::string& error,
                                           std::size_t maxBytes = kSettingsFileLimit);

// Writes `text` to a temporary file of mode 0600 next to `path`, syncs it and renames it over
// `path`. Empty on success, else why not (and `errorNumber`, when given, the errno behind it);
// the old file is untouched on failure.
std::string writePrivateFileAtomically(const std::string& path, const std::string& text,
                                       int* errorNumber = nullptr);

}  // namespace engine
