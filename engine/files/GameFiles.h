#pragma once
// The one way the game reads the files it ships (tracks, cars, fonts): SDL's RWops, which read a
// plain file on the desktop and, given a relative path, the APK's assets on Android, unchanged.
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

// A shipped file's bytes, or nullopt with `error` saying why ("No such file or directory").
std::optional<std::string> readWhole(const std::string& path, std::string& error);

// The folder of the running executable, with a trailing '/', or "" where the platform has none.
std::string executableDir();

// The first of `candidates` (relative to the executable's folder) that holds `probe`, as a
// normalised path; nullopt when none does.
std::optional<std::string> findBesideExecutable(const std::vector<std::string>& candidates,
                                                const std::string& probe);

}  // namespace engine::files
