#pragma once
// The colour image both pickers sample: hue runs left to right through the whole circle; the upper
// half fades from white at the top row to the full colour in the middle, the lower half from the
// full colour down to black at the bottom row. Made by the game (no asset), 8 bits per channel,
// every pixel readable through Texture2D::getPixel.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture2D.h"

namespace game {

class ColorSpaceTexture {
  public:
    static constexpr int kDefaultSize = 256;

    static std::shared_ptr<engine::Texture2D> make(int width = kDefaultSize,
                                                   int height = kDefaultSize);
    // Hue in degrees (any value, wrapped to 0..360), saturation and value 0..1; opaque.
    static engine::Color fromHsv(float hueDegrees, float saturation, float value);
};

}  // namespace game
