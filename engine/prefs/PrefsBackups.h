#pragma once
// Generations of the saved-progress file kept beside it ("progress.db.backup-1" is the newest):
// a store that turns out damaged is replaced by the newest one that is still good, so a bad sector
// or a stray write costs at most the progress since that copy instead of all of it.
#include <string>

namespace engine::prefs_backups {

constexpr int kGenerations = 3;

std::string generationPath(const std::string& store, int generation);

// The copy being written before it joins the generations.
std::string pendingPath(const std::string& store);

// Makes the finished copy at pendingPath() generation 1, shifting the others down and dropping the
// oldest. Empty on success, else a message.
std::string rotateIn(const std::string& store);

// Puts a byte copy of `from` at `to` (which must not exist), private and synced to disk.
std::string copyFile(const std::string& from, const std::string& to);

}  // namespace engine::prefs_backups
