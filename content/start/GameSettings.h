#pragma once
// Settings of this run of the game that reach the scenes from the command line.
#include <string>

namespace content {

struct GameSettings {
    int adFillMs = 1500;    // the offline ad network fills a request after this long (< 0: never)
    std::string adLogPath;  // where each ad request is logged (empty: nowhere)
};

}  // namespace content
