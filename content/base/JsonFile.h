#pragma once
// Reading a content file's text as JSON. A syntax error, or a number no double can hold (1e400),
// throws a ContentError naming the file, with the parser's line and column, rather than escaping
// as the parser's own exception.
#include <nlohmann/json.hpp>
#include <string>

namespace content {

nlohmann::json readJsonFile(const std::string& path);
// `file` is only used in messages.
nlohmann::json parseJsonText(const std::string& text, const std::string& file);

}  // namespace content
