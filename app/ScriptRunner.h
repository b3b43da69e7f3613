#pragma once
// Runs a parsed script against the game. Exit status: 0 every expectation met, 1 one failed (the
// message names the script line).
#include <iosfwd>
#include <string>

#include "app/Script.h"
#include "app/ScriptHost.h"

namespace app {

struct ScriptResult {
    int status = 0;
    std::string message;  // the failure, naming the line
};

ScriptResult runScript(const ParsedScript& script, ScriptHost& host, const std::string& scriptName,
                       std::ostream& logOut);

// Evaluates a condition now; `actual` says what was found, for the failure message.
bool evaluate(const Condition& c, ScriptHost& host, std::string& actual);

}  // namespace app
