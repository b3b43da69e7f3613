#pragma once
// Saved progress as a file the player can carry: export writes a standalone copy of the store,
// import checks a copy and puts it in place of the store (the store it replaces becomes the
// newest backup, so an import loses nothing). Each returns an empty string on success, else one
// line for the player.
#include <string>

namespace engine::prefs_transfer {

std::string exportStore(const std::string& dataDir, const std::string& file);
std::string importStore(const std::string& dataDir, const std::string& file);

}  // namespace engine::prefs_transfer
