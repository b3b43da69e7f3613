#pragma once
// The player's settings files beside saved progress (key bindings, the touch layout): one way to
// read them so that a damaged file never stops the game, and one way to write them whole.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"

namespace touch {

// DATA_DIR/NAME parsed by `parse(text, error)` (which returns an optional settings value). A file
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

// Replaces DATA_DIR/NAME whole with `json`. Empty on success, else why not (also logged once);
// the old file is kept on failure.
inline std::string writeSettingsFile(const std::string& dataDir, const char* name,
                                     const std::string& json) {
    std::string err = engine::writePrivateFileAtomically(dataDir + "/" + name, json);
    if (!err.empty()) engine::log::warn(err);
    return err;
}

}  // namespace touch
