#include "game/paint/PaintText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game::painttext {

std::string fixed2(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

std::string vector2(engine::Vec2 v) { return "(" + fixed2(v.x) + ", " + fixed2(v.y) + ")"; }

std::string vector3(engine::Vec3 v) {
    return "(" + fixed2(v.x) + ", " + fixed2(v.y) + ", " + fixed2(v.z) + ")";
}

std::string shortestFloat(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

int roundHalfEven(float v) {
    if (std::isnan(v)) return 0;
    // Scaled texture coordinates stay far inside int; the clamp only guards a broken texture size.
    const double r = std::nearbyint(static_cast<double>(v));  // default rounding: ties to even
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

}  // namespace game::painttext
