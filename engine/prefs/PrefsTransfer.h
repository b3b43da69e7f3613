#pragma once
// Saved progress as a file the player can carry: export writes a standalone copy of the store,
// import checks a copy and puts it in place of the store (the store it replaces becomes the
// newest backup, so an import loses nothing). Each returns an empty string on success, else one
// line for the player.
#include <cstddef>
#include <string>

namespace engine::prefs_transfer {

std::string exportStore(const std::string& dataDir, const std::string& file);
// An import is a regular file of at most kImportMaxBytes holding at most kImportMaxKeys keys,
// each one a valid key. One that would keep none of the keys stored now (an empty export) is
// refused unless `force`.
std::string importStore(const std::string& dataDir, const std::string& file, bool force = false);

inline constexpr long kImportMaxBytes = 4L << 20;
inline constexpr std::size_t kImportMaxKeys = 10000;

}  // namespace engine::prefs_transfer
