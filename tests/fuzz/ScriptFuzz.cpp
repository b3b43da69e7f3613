// A script of arbitrary bytes: every line is a command the runner can carry out, or the whole
// script is refused with one "line N: ..." message; never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const app::ParsedScript script = app::parseScript(text);
    if (!script.error.empty()) {
        fuzz::check(script.error.rfind("line ", 0) == 0, "a script error does not name its line");
        fuzz::check(script.commands.empty(), "a refused script still holds commands");
        return 0;
    }
    for (const app::ScriptCommand& c : script.commands) {
        fuzz::check(c.frames >= 0, "a command runs a negative number of frames");
        fuzz::check(c.x >= 0 && c.y >= 0, "a pointer or touch lies off the screen");
        fuzz::check(c.line >= 1, "a command has no line number");
    }
    return 0;
}
