#pragma once
// The player's on-screen control layouts: one per control set (arrows, wheel) and orientation
// (landscape, portrait), the controls' opacity, the left-hand mirror, and the wheel's
// sensitivity (degrees of finger turn for full lock) and dead zone (canvas units around its
// centre). Kept as "touch-layout.json" beside saved progress; a damaged or foreign file, or one
// that puts a control off the screen or over another, is ignored with one warning.
#include <array>
#include <optional>
#include <string>

#include "touch/TouchLayout.h"

namespace touch {

struct TouchLayoutSettings {
    // [set][portrait]; set 0 arrows, 1 wheel. Empty (no controls): the defaults.
    std::array<std::array<TouchLayout, 2>, 2> layouts{};
    float opacity = 0.45f;
    bool mirrored = false;
    float wheelDegrees = 150.0f;  // 90..540; 150 is as far as a thumb turns before it re-grips
    float wheelDeadZone = 12.0f;  // 0..60

    static constexpr float kMinWheelDegrees = 90.0f, kMaxWheelDegrees = 540.0f;
    static constexpr float kMaxWheelDeadZone = 60.0f;
    static constexpr float kMinOpacity = 0.15f, kMaxOpacity = 1.0f;

    // The layout the race shows for the set at this screen size: stored or default, fitted to
    // the safe area, mirrored when asked.
    TouchLayout layoutFor(bool steering, ScreenSize screen, SafeInsets insets = {}) const;
    // The stored (unmirrored) layout, or the defaults.
    TouchLayout storedLayout(bool steering, ScreenSize screen) const;
    void store(bool steering, ScreenSize screen, const TouchLayout& layout);
    void resetLayout(bool steering, ScreenSize screen);

    std::string toJson() const;
    static std::optional<TouchLayoutSettings> fromJson(const std::string& text, std::string& error);
};

class TouchLayoutStore {
  public:
    static const TouchLayoutSettings& current();
    static void setCurrent(const TouchLayoutSettings& settings);
    // Changes with every setCurrent(), so the race's sets re-apply only when needed.
    static int revision();
    static void load(const std::string& dataDir);
    // As ControlBindings::save: nothing from a second copy of the game; empty, or why not.
    static std::string save(const std::string& dataDir);
    static constexpr const char* kFileName = "touch-layout.json";
};

}  // namespace touch
