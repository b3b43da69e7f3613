#pragma once
// A 2D texture with its pixels kept on the CPU, so game code can read them (the paint picker reads
// the colour under the finger) and write them (a 1×1 swatch). Pixels are RGBA with 8 bits per
// channel, addressed by column and row from the bottom-left corner. apply() hands the pixels to the
// GPU when a graphics context exists; without one (--headless) the texture lives on the CPU only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// An engine Object, so game components can hold a Ref<Texture2D> that tests false once it is gone.
class Texture2D : public Object {
  public:
    // A width × height texture, every pixel opaque white. Sizes below 1 become 1.
    Texture2D(int width, int height, bool mipmaps = false);
    ~Texture2D() override;

    // Reads a PNG file; nullptr and a reason in *error when it cannot be read.
    static std::shared_ptr<Texture2D> loadPng(const std::string& path, std::string* error = nullptr,
                                              bool mipmaps = true);
    // Writes the pixels as a PNG (top row of the image = highest row). False and a reason on
    // failure.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool mipmaps() const { return mipmaps_; }

    // Column x, row y from the bottom-left; coordinates outside the texture are clamped to its
    // edge, so a coordinate equal to the width reads the last column.
    Color getPixel(int x, int y) const;
    // Writes one pixel (channels clamped to 0..1, rounded to 8 bits); outside the texture: ignored.
    void setPixel(int x, int y, const Color& c);
    void fill(const Color& c);
    // Raw RGBA8 rows, bottom row first (width × height × 4 bytes).
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& mutablePixels() { return pixels_; }

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;

    // Sends the pixels (and the filter and wrap settings) to the GPU. Headless: nothing to do.
    void apply();
    // The GL texture name as an integer (what ImGui takes as a texture id); 0 without a graphics
    // context. Uploads pending pixels first.
    uintptr_t nativeHandle();
    // Incremented by every apply(); lets caches notice new pixels.
    uint64_t version() const { return version_; }

  private:
    void upload();
    void release();

    int width_;
    int height_;
    bool mipmaps_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
    uint64_t uploadedVersion_ = ~uint64_t(0);
    unsigned glName_ = 0;
    uint32_t glGeneration_ = 0;  // graphics context the name belongs to
};

}  // namespace engine
