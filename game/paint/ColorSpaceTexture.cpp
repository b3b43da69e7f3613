/*
 * Builds the hue and brightness image pixel by pixel: make() turns each column into a hue and each
 * row into a saturation and value, and fromHsv() converts the three to RGB. Row 0 is the black
 * bottom row.
 */
#include "game/paint/ColorSpaceTexture.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Color ColorSpaceTexture::fromHsv(float hueDegrees, float saturation, float value) {
    float h = std::fmod(hueDegrees, 360.0f);
    if (h < 0.0f) h += 360.0f;
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float c = v * s;
    const float hp = h / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // Each 60 degree sector has its own order of channels: hue 90 at full saturation and value
    // gives hp = 1.5, x = 0.5 and so (0.5, 1, 0). The remainder folds hp = 6 back to sector 0, as
    // a tiny negative hue can round to 360 after wrapping.
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    return engine::Color(r + m, g + m, b + m, 1.0f);
}

std::shared_ptr<engine::Texture2D> ColorSpaceTexture::make(int width, int height) {
    auto tex = std::make_shared<engine::Texture2D>(width, height, false);
    const int w = tex->width();
    const int h = tex->height();
    const int half = h / 2;  // rows below it darken, rows from it up whiten
    for (int y = 0; y < h; ++y) {
        float saturation = 1.0f, value = 1.0f;
        if (y < half) {
            value = half > 0 ? static_cast<float>(y) / static_cast<float>(half) : 1.0f;
        } else {
            const int top = h - 1 - half;
            saturation =
                top > 0 ? 1.0f - static_cast<float>(y - half) / static_cast<float>(top) : 1.0f;
        }
        for (int x = 0; x < w; ++x) {
            // Dividing by w rather than w - 1 keeps the last column short of 360, so red is not
            // repeated.
            const float hue = 360.0f * static_cast<float>(x) / static_cast<float>(w);
            tex->setPixel(x, y, fromHsv(hue, saturation, value));
        }
    }
    tex->apply();
    return tex;
}

}  // namespace game
