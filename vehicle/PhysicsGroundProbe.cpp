/*
 * Answers the model's ground casts with a physics-world raycast that ignores the car's own body,
 * copying the result into a GroundHit.
 */
#include "vehicle/PhysicsGroundProbe.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace vehicle {

bool PhysicsGroundProbe::cast(const engine::Vec3& origin, const engine::Vec3& direction,
                              float maxDistance, GroundHit& hit) {
    engine::RaycastHit h;
    engine::QueryFilter filter;
    filter.ignoreBody = self_;
    // On a miss `hit` keeps whatever it held before, so read it only after true.
    if (!world_.raycast(origin, direction, maxDistance, h, filter)) return false;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.surface = h.collider ? h.collider->surface() : std::string();
    return true;
}

}  // namespace vehicle
