#pragma once
// `drift prefs`: list, read and write stored integers for testing and QA.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Returns the exit status: 0 done, 1 key absent, 2 bad arguments (a write of a key the game never
// reads, unless `force`), or a store that cannot be read (or, for writes, saved) in `dataDir`;
// every failure is one line on `err`.
int runPrefsCommand(const std::string& dataDir, const std::vector<std::string>& args, bool force,
                    std::ostream& out, std::ostream& err);

}  // namespace app
