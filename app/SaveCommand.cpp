#include "app/SaveCommand.h"

#include <ostream>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransfer.h"

namespace app {

int runSaveCommand(const std::string& dataDir, const std::vector<std::string>& args,
                   std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || (args[0] != "export" && args[0] != "import") || args[1].empty()) {
        err << "drift save: give export FILE or import FILE\n";
        return 2;
    }
    const std::string dir = dataDir.empty() ? engine::Prefs::defaultDataDir() : dataDir;
    const std::string& file = args[1];
    const bool exporting = args[0] == "export";
    const std::string error = exporting ? engine::prefs_transfer::exportStore(dir, file)
                                        : engine::prefs_transfer::importStore(dir, file);
    if (!error.empty()) {
        err << "drift save " << args[0] << ": " << error << "\n";
        return 2;
    }
    out << (exporting ? "exported saved progress to " : "imported saved progress from ") << file
        << "\n";
    return 0;
}

}  // namespace app
