/*
 * Holds the screen's metrics for layout and pointer code. The setters swap unusable numbers for
 * usable ones, while the two parsers answer bad text with nullopt and store nothing.
 */
#include "engine/input/Screen.h"

#include <algorithm>
#include <charconv>

namespace engine {

void Screen::setSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

void Screen::setPointScale(float sx, float sy) {
    pointScaleX_ = sx > 0.0f ? sx : 1.0f;
    pointScaleY_ = sy > 0.0f ? sy : 1.0f;
}

void Screen::setSafeInsets(const ScreenInsets& in) {
    auto sane = [](float v) { return std::clamp(v, 0.0f, 4096.0f); };
    insets_ = {sane(in.left), sane(in.right), sane(in.bottom), sane(in.top)};
}

std::optional<ScreenInsets> Screen::parseInsets(std::string_view text) {
    float v[4] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        int n = 0;
        auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc() || n < 0 || n > 4096) return std::nullopt;
        v[i] = static_cast<float>(n);
        p = next;
        if (i < 3) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    // The text runs left, top, right, bottom but the struct left, right, bottom, top: "1,2,3,4"
    // gives left 1, right 3, bottom 4, top 2.
    return ScreenInsets{v[0], v[2], v[3], v[1]};
}

void Screen::setDpi(float dpi) { dpi_ = dpi >= 50.0f && dpi <= 2000.0f ? dpi : kBaselineDpi; }

std::optional<float> Screen::parseDpi(std::string_view text) {
    float v = 0.0f;
    const char* end = text.data() + text.size();
    auto [next, ec] = std::from_chars(text.data(), end, v);
    // The range test is negated so that NaN, which from_chars can read, is refused too.
    if (ec != std::errc() || next != end || !(v >= 50.0f && v <= 2000.0f)) return std::nullopt;
    return v;
}

}  // namespace engine
