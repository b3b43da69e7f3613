#pragma once
// The picture of the on-screen steering wheel, drawn in code (white, so the image colour tints it):
// a rim, three spokes and a marker at the top that shows how far the wheel is turned.
#include <memory>

namespace engine {
class Texture2D;
}

namespace touch {

class WheelTexture {
  public:
    // One shared texture while any wheel uses it.
    static std::shared_ptr<engine::Texture2D> get();
    static constexpr int kSize = 256;
};

}  // namespace touch
