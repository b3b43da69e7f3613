#pragma once
// The renderer of --headless runs: no window and no GPU. It walks the same scene objects as the GL
// renderer (so its statistics match a real frame's inputs) and draws nothing.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    explicit NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

    void render() override;
    bool headless() const override { return true; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool screenshot(const std::string& path, std::string* error) override;
    bool requestScreenshot(const std::string& path, ScreenshotDone done,
                           std::string* error) override {
        return screenshot(path, error);
    }

  private:
    int width_, height_;
};

}  // namespace engine
