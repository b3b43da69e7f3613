#pragma once
// Reading the player's settings files beside saved progress (key bindings, the touch layout) in
// one way, so that a damaged file never stops the game (engine/prefs/DataDirFile.h writes them).
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"

namespace touch {

// DATA_DIR/NAME parsed by `parse(text, error)`, which returns an optional settings value. A file
// that is not there is nullopt quietly (a first start); one that cannot be read or parsed is
// nullopt and one warning naming the file, what is wrong and `fallback` (what the game uses
// instead), so the player learns why their settings are gone and still plays.
template <class Parse>
auto readSettingsFile(const std::string& dataDir, const char* name, const char* fallback,
                      Parse parse)
    -> decltype(parse(std::declval<const std::string&>(), std::declval<std::string&>())) {
    const std::string path = dataDir + "/" + name;
    std::string error;
    auto text = engine::readPrivateFile(path, error);
    if (!text) {
        if (!error.empty()) engine::log::warn(error + "; using " + fallback);
        return std::nullopt;
    }
    auto parsed = parse(*text, error);
    if (!parsed) engine::log::warn(path + ": " + error + "; using " + fallback);
    return parsed;
}

}  // namespace touch
