#pragma once
// Reading the player's settings files beside saved progress (key bindings, the touch layout) in
// one way, so that a damaged file never stops the game (engine/prefs/DataDirFile.h writes them).
#include <nlohmann/json.hpp>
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

// What a settings file's reader throws at a fault of the file: the reason, for the one warning.
struct SettingsFileError {
    std::string message;
};

// One settings file's text as the game reads it: JSON holding an object whose "format" names
// this kind of file and whose "version" is the one this game writes, handed to `read` (which
// throws SettingsFileError, or nlohmann's exceptions, at anything else wrong). A fault is nullopt,
// with `error` saying what is wrong ("not a controls file", "unknown version", "damaged: ...").
template <class Read>
auto parseSettingsJson(const std::string& text, const char* format, int version, const char* kind,
                       std::string& error, Read read)
    -> std::optional<decltype(read(std::declval<const nlohmann::json&>()))> {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        if (!doc.is_object() || doc.value("format", "") != format)
            throw SettingsFileError{std::string("not a ") + kind + " file"};
        const auto v = doc.find("version");
        if (v == doc.end() || !v->is_number_integer() || v->get<int>() != version)
            throw SettingsFileError{"unknown version"};
        return read(doc);
    } catch (const SettingsFileError& e) {
        error = e.message;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("damaged: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace touch
