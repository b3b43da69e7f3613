#pragma once
// The size of the screen the game draws to, in pixels. The app sets it when the window opens or
// changes size; headless runs keep the virtual 1280×720 screen so layout matches a windowed run.
#include <optional>
#include <string_view>

namespace engine {

// Pixels at each edge that the system keeps for itself: rounded corners, a camera cut-out, a
// gesture bar. Controls a thumb must reach stay inside them.
struct ScreenInsets {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below 1 become 1, so layout never divides by zero on a minimised window.
    static void setSize(int width, int height);
    // Pixels per window coordinate (above 1 on high-DPI screens, where the drawable is bigger than
    // the window); mouse positions are multiplied by it so pointers and layout share pixels.
    static float pointScaleX() { return pointScaleX_; }
    static float pointScaleY() { return pointScaleY_; }
    static void setPointScale(float sx, float sy);

    // The safe area's insets. A desktop window has none; a phone's platform layer sets them when
    // the window opens and whenever the system changes them (rotation, a cut-out).
    static ScreenInsets safeInsets() { return insets_; }
    static void setSafeInsets(const ScreenInsets& insets);
    // "left,top,right,bottom" in pixels (each 0..4096), for trying a phone's insets on a desktop
    // window; nullopt when the text is not four such numbers.
    static std::optional<ScreenInsets> parseInsets(std::string_view text);

    // Pixels per inch of the display. A density-independent pixel (dp) is one pixel at 160 dpi,
    // the size a finger target is measured in: dp = px * 160 / dpi. Desktops and headless runs
    // count as 160 unless the display or DRIFT_DPI says otherwise.
    static constexpr float kBaselineDpi = 160.0f;
    static float dpi() { return dpi_; }
    // Values outside 50..2000 (a display that reports nonsense, or none) keep the baseline.
    static void setDpi(float dpi);
    static float toDp(float pixels) { return pixels * kBaselineDpi / dpi_; }
    // A DRIFT_DPI value: a number from 50 to 2000; nullopt for anything else.
    static std::optional<float> parseDpi(std::string_view text);

  private:
    static inline ScreenInsets insets_{};
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float pointScaleX_ = 1.0f;
    static inline float pointScaleY_ = 1.0f;
    static inline float dpi_ = kBaselineDpi;
};

}  // namespace engine
