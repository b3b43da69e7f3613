#include "content/base/JsonFile.h"

#include <optional>

#include "content/base/ContentError.h"
#include "engine/files/GameFiles.h"

namespace content {

nlohmann::json readJsonFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = engine::files::readWhole(path, error);
    if (!text) {
        if (error == "is a folder, not a file") throw ContentError(path, "", error);
        throw ContentError(path, "", "cannot be read (" + error + ")");
    }
    return parseJsonText(*text, path);
}

nlohmann::json parseJsonText(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // syntax, and numbers out of range
        // Past the "[json.exception.parse_error.101] " tag, the message carries line and column.
        std::string what = e.what();
        auto cut = what.find("] ");
        if (cut != std::string::npos) cut += 2;
        throw ContentError(
            file, "",
            "is not valid JSON (" + (cut == std::string::npos ? what : what.substr(cut)) + ")");
    }
}

}  // namespace content
