#pragma once
// Small settings files kept beside saved progress (the key bindings, the touch layout). Only the
// copy of the game that holds the data directory writes them, so a second copy, which saves no
// progress, cannot overwrite what the first one saved either. A file that cannot be written is
// reported once, and again only after it has been written since.
#include <string>

namespace engine {

// Writes `text` as `dataDir`/`fileName`, atomically and private to the player. Empty on success,
// else the reason in a few words for a status line ("the disk is full"). `what` names the
// contents in the warning ("the key bindings").
std::string saveDataDirFile(const std::string& dataDir, const std::string& fileName,
                            const std::string& what, const std::string& text);

}  // namespace engine
