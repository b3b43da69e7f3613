#pragma once
// Where the on-screen controls sit, as fractions of the screen (bottom-left origin), so a layout
// fits any window of the same orientation; portrait and landscape each keep their own. The rules
// a layout always obeys: every control lies inside the screen's safe area, is at least a thumb
// wide, and overlaps neither another control nor the pause button.
#include <string>
#include <vector>

#include "engine/input/Screen.h"

namespace touch {

struct LayoutRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // fractions of the screen
    bool operator==(const LayoutRect&) const = default;
};

// Pixels kept clear at each edge (rounded corners, a camera notch, the gesture bar).
using SafeInsets = engine::ScreenInsets;

struct ScreenSize {
    float width = 1280.0f, height = 720.0f;
    bool portrait() const { return height > width; }
};

struct PlacedControl {
    std::string name;  // the button's object name ("ButtonThrottle", "SteeringWheel", ...)
    LayoutRect rect;
    bool operator==(const PlacedControl&) const = default;
};

class TouchLayout {
  public:
    static constexpr float kMinSidePixels = 64.0f;  // about a thumb on a phone

    std::vector<PlacedControl> controls;
    LayoutRect pauseButton;  // kept clear; not moved by the editor
    float opacity = 0.45f;

    // The arrow set (steering == false) or the wheel set, as the race places them by default.
    // With insets, the controls and the pause button keep their distances from the safe area's
    // edges instead, as the race's HUD places them.
    static TouchLayout defaults(bool steering, ScreenSize screen, SafeInsets insets = {});

    // `rect` made to fit: at least kMinSidePixels a side, no larger than the safe area, moved
    // inside it.
    static LayoutRect clamped(LayoutRect rect, ScreenSize screen, SafeInsets insets);

    // Moves or resizes control `index` to `rect` (clamped first). Refused (false, nothing
    // changes) where it would overlap another control or the pause button.
    bool place(size_t index, LayoutRect rect, ScreenSize screen, SafeInsets insets);

    // The first control that overlaps another or the pause button, or -1.
    int firstOverlap() const;

    // Left-handed: every control swapped left to right (the pause button stays).
    TouchLayout mirrored() const;

    static bool overlap(const LayoutRect& a, const LayoutRect& b);
};

}  // namespace touch
