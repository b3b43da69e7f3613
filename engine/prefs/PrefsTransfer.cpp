/*
 * Copies a whole key/value store between the data directory and a file of the player's choosing,
 * reporting trouble as text. Both directions read every value into memory first and only then
 * write, so an unreadable source changes nothing. An import passes its gates in a fixed order: the
 * file's own checks, opening the store for writing, the wipe check, the backup and at last the
 * replacement.
 */
#include "engine/prefs/PrefsTransfer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Printable.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine::prefs_transfer {
namespace {
std::string storeIn(const std::string& dataDir) {
    return dataDir.back() == '/' ? dataDir + Prefs::kFileName : dataDir + "/" + Prefs::kFileName;
}
}  // namespace

std::string exportStore(const std::string& dataDir, const std::string& file) {
    const std::string store = storeIn(dataDir);
    PrefsValues values;
    std::string why;
    if (!PrefsDatabase::readStore(store, values, why))
        return "no saved progress to export in " + printable(dataDir) + " (" + printable(why) + ")";
    struct stat st {};
    // lstat looks at the name itself, so even a symbolic link that points nowhere counts as an
    // existing file and is left alone.
    if (::lstat(file.c_str(), &st) == 0)
        return printable(file) + " already exists; not overwriting it";
    if (!PrefsDatabase::writeStandalone(file, values, why))
        return "cannot write " + printable(file) + " (" + printable(why) + ")";
    return {};
}

std::string importStore(const std::string& dataDir, const std::string& file, bool force) {
    const std::string shown = printable(file);
    // The game's progress is a few dozen keys in a few kilobytes; a file far beyond that is not
    // an export of it, and is refused before SQLite reads a page of it.
    struct stat st {};
    // A path that cannot be examined is left to readStore(), whose reason is then shown. The limit
    // itself is allowed: 4194304 bytes pass, 4194305 do not.
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kImportMaxBytes)
        return shown + " is not a saved progress file (too large: " + std::to_string(st.st_size) +
               " bytes); nothing was imported";
    PrefsValues imported;
    std::string why;
    if (!PrefsDatabase::readStore(file, imported, why))
        return shown + " is not a saved progress file (" + printable(why) +
               "); nothing was imported";
    if (imported.size() > kImportMaxKeys)
        return shown + " is not a saved progress file (" + std::to_string(imported.size()) +
               " keys; at most " + std::to_string(kImportMaxKeys) + "); nothing was imported";
    // The first bad key ends the import. The message quotes at most 40 characters, so a
    // 41-character key is cut and gets dots.
    for (const auto& [key, value] : imported)
        if (!isValidPrefsKey(key))
            return shown + " is not a saved progress file (a key is not 1 to 128 printable " +
                   "characters: \"" + printable(key.substr(0, 40)) +
                   (key.size() > 40 ? "...\"" : "\"") + "); nothing was imported";
    // Opened only after the imported keys have passed, so a rejected file never touches the store.
    PrefsDatabase db(storeIn(dataDir));
    PrefsValues current;
    switch (db.open(current)) {
        case PrefsDatabase::OpenResult::Writable:
            break;
        case PrefsDatabase::OpenResult::InUse:
            return "the game is running on " + dataDir + "; close it, then import again";
        default:
            return "cannot write saved progress in " + dataDir + " (" + db.lastError() +
                   "); nothing was imported";
    }
    // An import that keeps none of the keys stored now (an empty export, another game's keys)
    // would wipe the progress while saying "imported": asked for explicitly or not at all.
    const bool keepsAny = std::any_of(imported.begin(), imported.end(), [&](const auto& entry) {
        return current.count(entry.first) != 0;
    });
    // One shared key is enough to pass, and an empty store has nothing to lose, so only a total
    // mismatch needs force.
    if (!current.empty() && !keepsAny && !force)
        return shown + " holds none of the " + std::to_string(current.size()) +
               " keys saved now (" + std::to_string(imported.size()) +
               " keys); importing it would drop all progress, so nothing was imported (add "
               "--force to import it all the same)";
    if (!current.empty()) {
        const std::string pending = prefs_backups::pendingPath(db.path());
        std::remove(pending.c_str());
        // The copy has to be rotated in before replaceAll() runs; any error on the way returns
        // with the stored values still in place.
        std::string error =
            db.copyTo(pending) ? prefs_backups::rotateIn(db.path()) : db.lastError();
        if (!error.empty())
            return "cannot back up the saved progress it would replace (" + error +
                   "); nothing was imported";
    }
    if (!db.replaceAll(imported))
        return "cannot write saved progress in " + dataDir + " (" + db.lastError() +
               "); nothing was imported";
    db.checkpoint();
    return {};
}

}  // namespace engine::prefs_transfer
