#include "engine/prefs/PrefsTransfer.h"

#include <sys/stat.h>

#include <cstdio>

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
        return "no saved progress to export in " + dataDir + " (" + why + ")";
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0) return file + " already exists; not overwriting it";
    if (!PrefsDatabase::writeStandalone(file, values, why))
        return "cannot write " + file + " (" + why + ")";
    return {};
}

std::string importStore(const std::string& dataDir, const std::string& file) {
    PrefsValues imported;
    std::string why;
    if (!PrefsDatabase::readStore(file, imported, why))
        return file + " is not a saved progress file (" + why + "); nothing was imported";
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
    if (!current.empty()) {
        const std::string pending = prefs_backups::pendingPath(db.path());
        std::remove(pending.c_str());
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
