#include "engine/files/GameFiles.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine::files {

std::optional<std::string> readWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    // A folder opens as a stream on some platforms; say what it is instead of reading nothing.
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    errno = 0;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        // The C library's reason where a plain file was tried, SDL's for the assets.
        error = errno != 0 ? std::strerror(errno) : SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    for (;;) {
        const size_t got = SDL_RWread(rw, chunk, 1, sizeof chunk);
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    SDL_RWclose(rw);
    return bytes;
}

std::string executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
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
        if (std::filesystem::exists(dir / probe, ec)) return dir.lexically_normal().string();
    }
    return std::nullopt;
}

}  // namespace engine::files
