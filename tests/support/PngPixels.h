#pragma once
// A screenshot read back for its pixels: RGB, rows from the top. An unreadable file gives an
// empty image (w == 0), which the tests check before they look at a pixel.
#include <stb_image.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

struct Pixel {
    int r, g, b;
};

struct Png {
    int w = 0, h = 0;
    std::vector<unsigned char> data;
    Pixel at(int x, int yTop) const {
        const unsigned char* p = &data[(static_cast<std::size_t>(yTop) * w + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline Png loadPng(const std::string& path) {
    Png png;
    int channels = 0;
    unsigned char* d = stbi_load(path.c_str(), &png.w, &png.h, &channels, 3);
    if (d) {
        png.data.assign(d, d + static_cast<std::size_t>(png.w) * png.h * 3);
        stbi_image_free(d);
    }
    return png;
}

}  // namespace testsupport
