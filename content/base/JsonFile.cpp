#include "content/base/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/base/ContentError.h"

namespace content {

nlohmann::json readJsonFile(const std::string& path) {
    // A folder opens as a stream of nothing; say what it is rather than "not valid JSON".
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw ContentError(path, "", "is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(path, "", std::string("cannot be read (") + std::strerror(errno) + ")");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), path);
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
