/*
 * Converts between encoded images and ImageRgba through stb. Both readers ask stb for flipped rows
 * and hand its buffer to keep(), which copies and frees it; the writer flips by walking the rows
 * backwards. Failures return false with a reason if the caller passed a string, and a failed
 * decode leaves the output image untouched.
 */
#include "engine/render/gl/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {
void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Takes ownership of a buffer from stb, which must hold four bytes per pixel: 2 x 3 pixels copy 24
// bytes. The cast comes first so the product is computed in size_t, not int.
void keep(unsigned char* data, int w, int h, ImageRgba& out) {
    out.width = w;
    out.height = h;
    out.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
}
}  // namespace

bool ImageFile::readPng(const std::string& path, ImageRgba& out, std::string* error) {
    std::error_code ec;
    // The error_code overload reports failure without throwing; a directory is rejected here too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        setError(error, "image file not found: " + path);
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The flag is per thread in stb; set it explicitly so another caller cannot change our rows.
    stbi_set_flip_vertically_on_load_thread(1);
    // The last argument forces four channels whatever the file holds, as keep() relies on;
    // channels receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    stbi_set_flip_vertically_on_load_thread(0);
    if (!data) {
        const char* why = stbi_failure_reason();
        setError(error, "cannot read image " + path + ": " + (why ? why : "unknown format"));
        return false;
    }
    keep(data, w, h, out);
    return true;
}

bool ImageFile::decodePng(const uint8_t* bytes, size_t size, ImageRgba& out, std::string* error) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        setError(error, "cannot read an empty image");
        return false;
    }
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    unsigned char* data =
        stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    // Cleared before the null check, so success and failure both leave the flag off for later
    // loads on this thread.
    stbi_set_flip_vertically_on_load_thread(0);
    if (!data) {
        const char* why = stbi_failure_reason();
        setError(error, std::string("cannot read image: ") + (why ? why : "unknown format"));
        return false;
    }
    keep(data, w, h, out);
    return true;
}

bool ImageFile::writePng(const std::string& path, const ImageRgba& image, std::string* error) {
    // A buffer larger than needed is accepted and its tail ignored; a shorter one would make stb
    // read past the end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        setError(error, "cannot write " + path + ": empty image");
        return false;
    }
    // For 2 x 3 pixels the stride is 8, so stb starts at byte 16 and then reads rows at 8 and 0.
    const int stride = image.width * 4;
    // Point stb at the last row with a negative stride: the file gets the top row first without a
    // copy.
    const uint8_t* lastRow = image.pixels.data() + static_cast<size_t>(image.height - 1) * stride;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, lastRow, -stride)) {
        setError(error, "cannot write PNG " + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
