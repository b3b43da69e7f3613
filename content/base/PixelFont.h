#pragma once
// Block letters made of small boxes, for the words on the track's signs and gantries ("FINAL LAP",
// "FINISH", "DRIFT") and the braking boards' distances. A 5×7 grid per letter; only the letters and
// digits the signs use are drawn, others are left blank.
#include <string>

#include "content/base/MeshWriter.h"

namespace content {

class PixelFont {
  public:
    // Width of `text` in metres for a given pixel size (letters 5 pixels wide, 1 pixel apart).
    static float width(const std::string& text, float pixel);
    // Writes `text` centred on `centre` in the writer's local XY plane, facing +Z, `pixel` metres
    // per grid cell and `depth` thick.
    static void write(MeshWriter& out, const std::string& text, const engine::Vec3& centre,
                      float pixel, float depth, const engine::Color& color);
};

}  // namespace content
