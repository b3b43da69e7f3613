#pragma once
// A settings file beside saved progress, of arbitrary bytes, read the way the game reads it at
// start: the game never stops, says at most one thing about it, and that in one printable line
// (the file's bytes are quoted in the warning, so a line break or an escape in them must not get
// through); settings that were read come back unchanged through the file the game would write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzz {

// A scratch folder of its own for this run (a tmpfs when there is one), gone when the run ends.
inline const std::filesystem::path& settingsScratch() {
    static const std::filesystem::path* dir = [] {
        const char* env = std::getenv("DRIFT_FUZZ_SCRATCH");
        std::filesystem::path base = env && *env ? std::filesystem::path(env)
                                     : access("/dev/shm", W_OK) == 0
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "drift-settings-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) broken("cannot make a scratch directory");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(settingsScratch(), ec);
        });
        return new std::filesystem::path(pattern);
    }();
    return *dir;
}

// Writes the input as `fileName`, runs `load(dir)` and checks what it logged; true when it logged
// nothing (the settings were read).
template <class Load>
bool loadsInOneLine(const uint8_t* data, size_t size, const char* fileName, Load load) {
    const std::filesystem::path& dir = settingsScratch();
    {
        std::ofstream out(dir / fileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> lines;
    auto previous = engine::log::setSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    load(dir.string());
    engine::log::setSink(std::move(previous));
    check(lines.size() <= 1, "one settings file gave more than one line");
    for (const std::string& line : lines) {
        check(line.find(fileName) != std::string::npos, "the warning does not name the file");
        for (unsigned char c : line)
            check(c >= 0x20 && c != 0x7f, "the warning holds a control character");
    }
    return lines.empty();
}

}  // namespace fuzz
