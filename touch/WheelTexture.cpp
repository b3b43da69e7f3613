#include "touch/WheelTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/Texture2D.h"

namespace touch {
namespace {

// Coverage of a band |d| <= halfWidth with a one-pixel soft edge.
float band(float d, float halfWidth, float px) {
    return std::clamp((halfWidth - std::fabs(d)) / px + 0.5f, 0.0f, 1.0f);
}

// Distance from p to the segment a-b.
float segment(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

std::shared_ptr<engine::Texture2D> draw() {
    const int n = WheelTexture::kSize;
    auto tex = std::make_shared<engine::Texture2D>(n, n, false);
    const float px = 1.0f / static_cast<float>(n);  // one pixel in unit coordinates
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Unit coordinates centred on the wheel, y up (rows count from the bottom).
            float u = (static_cast<float>(x) + 0.5f) * px - 0.5f;
            float v = (static_cast<float>(y) + 0.5f) * px - 0.5f;
            float r = std::sqrt(u * u + v * v);
            float rim = band(r - 0.42f, 0.065f, px);
            float hub = band(r, 0.11f, px);
            float spokes = std::max({band(segment(u, v, -0.40f, 0.0f, 0.40f, 0.0f), 0.035f, px),
                                     band(segment(u, v, 0.0f, 0.0f, 0.0f, -0.40f), 0.035f, px)});
            float a = std::max({rim, hub, spokes * (r < 0.42f ? 1.0f : 0.0f)});
            // The top marker: a dark notch on the rim.
            float marker = band(u, 0.03f, px) * band(v - 0.42f, 0.065f, px);
            float gb = 1.0f - 0.8f * marker;  // red on the white rim
            tex->setPixel(x, y, engine::Color(1.0f, gb, gb, a * 0.85f));
        }
    }
    tex->apply();
    return tex;
}

}  // namespace

std::shared_ptr<engine::Texture2D> WheelTexture::get() {
    static std::weak_ptr<engine::Texture2D> cache;
    if (auto t = cache.lock()) return t;
    auto t = draw();
    cache = t;
    return t;
}

}  // namespace touch
