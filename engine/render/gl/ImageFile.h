#pragma once
// PNG reading and writing for textures and screenshots. Pixel rows are kept bottom row first (as
// GL and Texture2D address them); the files store the top row first, so both functions flip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ImageRgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA8, bottom row first
};

class ImageFile {
  public:
    // False and a reason in *error when the file is missing or not a readable image.
    static bool readPng(const std::string& path, ImageRgba& out, std::string* error = nullptr);
    // The same for a PNG held in memory (an image built into the program, such as its icon).
    static bool decodePng(const uint8_t* bytes, size_t size, ImageRgba& out,
                          std::string* error = nullptr);
    // False and a reason when the file cannot be written (missing folder, read-only disk).
    static bool writePng(const std::string& path, const ImageRgba& image,
                         std::string* error = nullptr);
};

}  // namespace engine
