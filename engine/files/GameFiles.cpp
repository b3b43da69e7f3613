/*
 * Finds the game's data folder and reads files whole. A read tries the file system first and turns
 * to SDL only when nothing is there, so a refusal is final. The folder search beside the
 * executable runs once and its answer is kept, while the environment variable is looked at on each
 * call and wins over it.
 */
#include "engine/files/GameFiles.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace engine::files {

RegularFileRead readShipped(const std::string& path, std::size_t maxBytes) {
    RegularFileRead read = readRegularFile(path, maxBytes);
    if (read.status != RegularFileRead::Status::Missing) return read;
    // Not on the file system: the platform's own store (the APK's assets on Android).
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    // The result still says Missing from the first attempt, so it can be returned as it is.
    if (!rw) return read;
    std::string bytes;
    char chunk[16384];
    bool tooLarge = false;
    for (;;) {
        const size_t got = SDL_RWread(rw, chunk, 1, sizeof chunk);
        if (got == 0) break;
        // Tested before appending, so the text never outgrows the limit: with maxBytes 20000 the
        // first chunk of 16384 fits, and a second full one would make 32768.
        if (bytes.size() + got > maxBytes) {
            tooLarge = true;
            break;
        }
        bytes.append(chunk, got);
    }
    SDL_RWclose(rw);
    if (tooLarge) {
        read.status = RegularFileRead::Status::Refused;
        read.reason = "is larger than " + std::to_string(maxBytes) + " bytes";
        read.error = path + ": " + read.reason;
        return read;
    }
    read.status = RegularFileRead::Status::Ok;
    read.bytes = std::move(bytes);
    return read;
}

std::string dataRoot() {
    if (const char* env = std::getenv("DRIFT_CONTENT_DIR"); env && *env) return env;
#ifdef __ANDROID__
    return "data";  // SDL reads relative paths from the APK's assets directly
#else
    static const std::string found = [] {
        const auto dir =
            findBesideExecutable({"data", "../../data", "../share/drift-zones/data"}, "tracks");
        return dir ? *dir : std::string("data");
    }();
    return found;
#endif
}

std::string executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
    // SDL hands over ownership of the string, so it is freed here, after the copy.
    SDL_free(base);
    return dir;
}

std::optional<std::string> findBesideExecutable(const std::vector<std::string>& candidates,
                                                const std::string& probe) {
    const std::string base = executableDir();
    if (base.empty()) return std::nullopt;
    for (const std::string& c : candidates) {
        const std::filesystem::path dir = std::filesystem::path(base) / c;
        std::error_code ec;
        // With an error code the test does not throw: a folder that cannot be examined counts as
        // not found and the next candidate is tried.
        if (std::filesystem::exists(dir / probe, ec)) return dir.lexically_normal().string();
    }
    return std::nullopt;
}

}  // namespace engine::files
