/*
 * Checks the words given to `drift save`, picks the store folder, and hands the copying to
 * prefs_transfer, whose returned string is empty on success and otherwise becomes the one error
 * line.
 */
#include "app/SaveCommand.h"

#include <ostream>

#include "engine/core/Printable.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransfer.h"

namespace app {

int runSaveCommand(const std::string& dataDir, const std::vector<std::string>& given,
                   std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    bool force = false;
    // The flag may stand before or after the file, so it is taken out first; other words keep
    // their order.
    for (const std::string& a : given) {
        if (a == "--force")
            force = true;
        else
            args.push_back(a);
    }
    // The size test comes first because the later ones index args. An export with --force is
    // refused too.
    if (args.size() != 2 || (args[0] != "export" && args[0] != "import") || args[1].empty() ||
        (force && args[0] != "import")) {
        err << "drift save: give export FILE or import FILE [--force]\n";
        return 2;
    }
    const std::string dir = dataDir.empty() ? engine::Prefs::defaultDataDir() : dataDir;
    const std::string& file = args[1];
    const bool exporting = args[0] == "export";
    const std::string error = exporting ? engine::prefs_transfer::exportStore(dir, file)
                                        : engine::prefs_transfer::importStore(dir, file, force);
    if (!error.empty()) {
        err << "drift save " << args[0] << ": " << engine::printable(error) << "\n";
        return 2;
    }
    out << (exporting ? "exported saved progress to " : "imported saved progress from ")
        << engine::printable(file) << "\n";
    return 0;
}

}  // namespace app
