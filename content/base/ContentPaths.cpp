#include "content/base/ContentPaths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/files/GameFiles.h"

namespace content {

namespace {
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string ContentPaths::root() {
    if (const char* env = std::getenv("DRIFT_CONTENT_DIR"); env && *env) return env;
#ifdef __ANDROID__
    // The APK's assets/data/: SDL reads relative paths from the assets directly.
    return "data";
#else
    // Found from the executable, never compiled in: the build tree copies data/ beside the game
    // (build/data; the test programs sit two folders further down), an installed game has
    // bin/drift and share/drift-zones/data. Else the working directory's data/.
    static const std::string found = [] {
        const auto dir = engine::files::findBesideExecutable(
            {"data", "../../data", "../share/drift-zones/data"}, "tracks");
        return dir ? *dir : std::string("data");
    }();
    return found;
#endif
}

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
