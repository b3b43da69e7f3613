#include "content/base/JsonFile.h"

#include <cstddef>

#include "content/base/ContentError.h"
#include "engine/core/RegularFile.h"
#include "engine/files/GameFiles.h"

namespace content {

nlohmann::json readJsonFile(const std::string& path) {
    // A folder, a pipe or a device in place of a data file is named as what it is (a pipe would
    // otherwise block the start for ever); a data file is a few kilobytes, 64 MiB is plenty.
    constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    engine::RegularFileRead read = engine::files::readShipped(path, kMaxBytes);
    if (read.status == engine::RegularFileRead::Status::Missing)
        throw ContentError(path, "", "cannot be read (No such file or directory)");
    if (read.status != engine::RegularFileRead::Status::Ok)
        throw ContentError(path, "", read.reason);
    return parseJsonText(read.bytes, path);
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
