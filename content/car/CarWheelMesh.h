#pragma once
// A car's wheel as the player sees it: a dark tyre with lighter sidewalls and, on both faces, a
// bright five-spoke rim set into the tyre, so a turning or steering wheel shows that it turns.
// One submesh in vertex colours (paint it with a white material); the axle is the X axis.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

struct CarWheelMesh {
    static engine::Mesh build(float radius, float width);
    // White, a little glossy: shows the mesh's own colours.
    static std::shared_ptr<engine::Material> material();

    static constexpr int kSpokes = 5;
    static constexpr float kRimShare = 0.64f;  // the rim's radius as a share of the tyre's
};

}  // namespace content
