#pragma once
// The size of the screen the game draws to, in pixels. The app sets it when the window opens or
// changes size; headless runs keep the virtual 1280×720 screen so layout matches a windowed run.
namespace engine {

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

  private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float pointScaleX_ = 1.0f;
    static inline float pointScaleY_ = 1.0f;
};

}  // namespace engine
