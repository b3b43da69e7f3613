#pragma once
// The game's icon for its window, built into the program from dist/icons (the 64 px rendering of
// the same drawing the desktop menu shows), so the window has it wherever the binary runs from.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPngSize;

inline std::vector<uint8_t> windowIconPng() {
    return {kWindowIconPng, kWindowIconPng + kWindowIconPngSize};
}

}  // namespace app
