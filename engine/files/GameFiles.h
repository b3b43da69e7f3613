#pragma once
// The one way the game reads the files it ships (tracks, cars, fonts): SDL's RWops, which read a
// plain file on the desktop and, given a relative path, the APK's assets on Android, unchanged.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RegularFile.h"

namespace engine::files {

// A shipped file whole. A path on the file system is read only when it is a regular file of at
// most `maxBytes` (engine::readRegularFile: a pipe or a device in its place is refused, never
// read); a path that is not there goes to SDL's RWops, which on Android reads it from the APK's
// assets (Missing when they hold no such file either).
RegularFileRead readShipped(const std::string& path, std::size_t maxBytes);

// The folder of the game's data files (tracks, cars, the font): DRIFT_CONTENT_DIR when set; on
// Android "data", the APK's assets; else found from the executable: the build tree copies data/
// beside the game (build/data; test programs sit two folders further down), an installed game has
// bin/drift and share/drift-zones/data. Else the working directory's data/. Nothing compiled in.
std::string dataRoot();

// The folder of the running executable, with a trailing '/', or "" where the platform has none.
std::string executableDir();

// The first of `candidates` (relative to the executable's folder) that holds `probe`, as a
// normalised path; nullopt when none does.
std::optional<std::string> findBesideExecutable(const std::vector<std::string>& candidates,
                                                const std::string& probe);

}  // namespace engine::files
