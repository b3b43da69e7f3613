#include "touch/TouchLayout.h"

#include <algorithm>
#include <utility>

namespace touch {
namespace {

// Canvas units of the race's controls (a 1280 x 720 reference screen) at `scale` pixels a unit.
LayoutRect fromReference(float x, float y, float w, float h, ScreenSize s, bool fromRight,
                         float scale) {
    const float px = fromRight ? s.width - (x + w) * scale : x * scale;
    return {px / s.width, y * scale / s.height, w * scale / s.width, h * scale / s.height};
}

}  // namespace

TouchLayout TouchLayout::defaults(bool steering, ScreenSize s, SafeInsets in) {
    TouchLayout l;
    // Sizes follow the short side, so buttons stay thumb-sized in either orientation. The left
    // and right groups take 720 units side by side; where the safe area is narrower than that
    // (portrait with side insets, a square window), they shrink so the groups still meet edge to
    // edge instead of covering each other.
    const float safeWidth = std::max(s.width - in.left - in.right, 1.0f);
    const float scale = std::min(std::min(s.width, s.height), safeWidth) / 720.0f;
    // Each control keeps its distance from its own corner, measured from the safe area's edge.
    auto add = [&](const char* name, float x, float y, float w, float h, bool right) {
        LayoutRect r = fromReference(x, y, w, h, s, right, scale);
        r.x += (right ? -in.right : in.left) / s.width;
        r.y += in.bottom / s.height;
        l.controls.push_back({name, r});
    };
    if (steering) {
        add("SteeringWheel", 40, 30, 300, 300, false);
        add("ButtonThrottle", 40, 40, 150, 200, true);
        add("ButtonBrake", 210, 40, 150, 150, true);
        add("ButtonHandbrake", 210, 210, 150, 90, true);
        add("ButtonNitro", 40, 250, 150, 90, true);
    } else {
        add("ButtonLeft", 40, 40, 150, 150, false);
        add("ButtonRight", 210, 40, 150, 150, false);
        add("ButtonThrottle", 40, 40, 150, 200, true);
        add("ButtonBrake", 210, 40, 150, 150, true);
        add("ButtonHandbrake", 40, 250, 150, 100, true);
        add("ButtonNitro", 210, 200, 150, 90, true);
    }
    // The pause button: top right, whatever the orientation, as the HUD's canvas scales it (a
    // 1280 x 720 reference that fits inside the screen), a little larger than its 86 units.
    const float canvasScale = std::min(s.width / 1280.0f, s.height / 720.0f);
    l.pauseButton = fromReference(24, 0, 90, 90, s, true, canvasScale);
    l.pauseButton.y = (s.height - (24.0f + 90.0f) * canvasScale) / s.height;
    // The HUD moves the pause button in by the insets too.
    l.pauseButton.x -= in.right / s.width;
    l.pauseButton.y -= in.top / s.height;
    return l;
}

LayoutRect TouchLayout::clamped(LayoutRect r, ScreenSize s, SafeInsets in) {
    // Work in pixels: the rules are about thumbs and screen edges.
    const float left = in.left, right = s.width - in.right;
    const float bottom = in.bottom, top = s.height - in.top;
    const float maxW = std::max(right - left, 0.0f), maxH = std::max(top - bottom, 0.0f);
    float w = std::clamp(r.w * s.width, std::min(kMinSidePixels, maxW), maxW);
    float h = std::clamp(r.h * s.height, std::min(kMinSidePixels, maxH), maxH);
    float x = std::clamp(r.x * s.width, left, right - w);
    float y = std::clamp(r.y * s.height, bottom, top - h);
    return {x / s.width, y / s.height, w / s.width, h / s.height};
}

bool TouchLayout::overlap(const LayoutRect& a, const LayoutRect& b) {
    // Touching edges is fine; a shared strip of any width is not.
    constexpr float kEps = 1e-5f;
    return a.x + a.w > b.x + kEps && b.x + b.w > a.x + kEps && a.y + a.h > b.y + kEps &&
           b.y + b.h > a.y + kEps;
}

bool TouchLayout::place(size_t index, LayoutRect rect, ScreenSize s, SafeInsets in) {
    if (index >= controls.size()) return false;
    const LayoutRect r = clamped(rect, s, in);
    if (overlap(r, pauseButton)) return false;
    for (size_t i = 0; i < controls.size(); ++i)
        if (i != index && overlap(r, controls[i].rect)) return false;
    controls[index].rect = r;
    return true;
}

int TouchLayout::firstOverlap() const {
    for (size_t i = 0; i < controls.size(); ++i) {
        if (overlap(controls[i].rect, pauseButton)) return static_cast<int>(i);
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (overlap(controls[i].rect, controls[j].rect)) return static_cast<int>(i);
    }
    return -1;
}

TouchLayout TouchLayout::mirrored() const {
    TouchLayout m = *this;
    for (auto& c : m.controls) c.rect.x = 1.0f - c.rect.x - c.rect.w;
    // The steering arrows change sides as a pair but keep their order: left stays left of right.
    PlacedControl* left = nullptr;
    PlacedControl* right = nullptr;
    for (auto& c : m.controls) {
        if (c.name == "ButtonLeft") left = &c;
        if (c.name == "ButtonRight") right = &c;
    }
    if (left && right) std::swap(left->rect, right->rect);
    // The pause button keeps its corner; a mirrored control that would cover it keeps its side.
    for (size_t i = 0; i < m.controls.size(); ++i)
        if (overlap(m.controls[i].rect, m.pauseButton)) m.controls[i].rect = controls[i].rect;
    return m;
}

}  // namespace touch
