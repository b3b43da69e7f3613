#pragma once
// File-system steps around the saved-progress file, kept apart from the SQLite code. Each returns
// an empty string on success, else a message for the log.
#include <string>

namespace engine::prefs_files {

enum class Presence { Missing, Present, Link, Unknown };

// Missing also covers a path through a regular file: nothing can be there. Link: a symbolic link
// (never followed: it could point the store at any file the player can write). Anything else but a
// regular file (a folder, a pipe, a device) is Unknown, with `error` saying what it is.
Presence presence(const std::string& path, std::string& error);

std::string parentDirectory(const std::string& path);

// `path` with its folders resolved (links among them followed) and the last part kept as it is:
// SQLite's no-follow rule refuses a path through any link, while only the file itself must never
// be one. Unchanged when the folder cannot be resolved (it does not exist yet).
std::string resolveFolders(const std::string& path);

// Whether the file (or, when it is missing, its folder) can be written by this process, on a file
// system mounted for writing: what tells a store that refuses writes by itself (damage) apart
// from a disk that refuses them.
bool writableOnDisk(const std::string& path);

// Creates every missing level of `dir`, each private to the player (0700).
std::string ensureDirectory(const std::string& dir);

// Creates `path` empty with mode 0600 unless it exists. SQLite gives its -wal and -shm files the
// mode of the main file, so this keeps all three private.
// With `mustBeNew`, a file already there is an error rather than accepted.
std::string createPrivateFile(const std::string& path, bool mustBeNew = false);

// Renames `path` to `path.corrupt-YYYYMMDD-HHMMSS` (never over an earlier one), taking its -wal and
// -shm companions along: left behind, a log could be replayed into the new store.
std::string moveAside(const std::string& path, std::string& movedTo);

}  // namespace engine::prefs_files
