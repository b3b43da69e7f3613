#pragma once
// `drift save export FILE` / `drift save import FILE`: saved progress copied out to a file, or a
// checked copy put in place (refused with one line when it is damaged or not a save).
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Exit status: 0 done, 2 bad usage or refused (the message says why).
int runSaveCommand(const std::string& dataDir, const std::vector<std::string>& args,
                   std::ostream& out, std::ostream& err);

}  // namespace app
