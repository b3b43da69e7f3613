/*
 * Turns zero-based track and car indexes into the one-based, two-digit names of their JSON files
 * and joins them onto the data root, which is asked for again on each call.
 */
#include "content/base/ContentPaths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/files/GameFiles.h"

namespace content {

namespace {
// Pads to at least two digits: 9 gives "09", 12 gives "12" and 100 stays "100".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string ContentPaths::root() { return engine::files::dataRoot(); }

std::string ContentPaths::path(const std::string& relative) {
    return (std::filesystem::path(root()) / relative).string();
}

std::string ContentPaths::trackFile(int index) {
    return path("tracks/track" + twoDigits(index + 1) + ".json");
}
std::string ContentPaths::practiceFile() { return path("tracks/practice.json"); }

std::string ContentPaths::carFile(int index) {
    return path("cars/car" + twoDigits(index + 1) + ".json");
}
std::string ContentPaths::bodiesFile() { return path("cars/bodies.json"); }

}  // namespace content
