#pragma once
// The track's scenery as boxes a camera keeps out of. Trees, rocks and the rows along the road are
// drawn, not collided with (a car never meets them, and a collider there could change a run), so
// a camera free to orbit the car asks this list, besides the physics world, how far it can go
// before it would be inside one. Sits on the track's "Props" object; one box per prop.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
}

namespace content {

struct ObstacleBox {
    engine::Vec3 min{0.0f}, max{0.0f};
};

class CameraObstacles : public engine::Component {
  public:
    std::vector<ObstacleBox> boxes;

    // One box per run of triangles: `ends[k]` is where prop k's indices end in `mesh` (prop k
    // begins where prop k-1 ends).
    static std::vector<ObstacleBox> boxesOf(const engine::Mesh& mesh,
                                            const std::vector<uint32_t>& ends);

    // How far a sphere of `radius` can travel from `from` along the unit `direction`, up to
    // `maxDistance`, before it touches a box.
    float clearDistance(const engine::Vec3& from, const engine::Vec3& direction, float maxDistance,
                        float radius) const;

    // The active track's list, or nullptr (the practice pad has none).
    static const CameraObstacles* active();
};

}  // namespace content
