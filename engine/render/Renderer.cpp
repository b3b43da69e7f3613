/*
 * Finds the newest live renderer and builds a ground probe for level ground.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Renderer* Renderer::current() { return LiveList<Renderer>::newest(); }

Renderer::GroundProbe Renderer::flatGround(float height) {
    return [height](const GameObject&, const Vec3& from, float maxDistance, GroundHit& hit) {
        // Misses when the start is below the ground or the drop exceeds maxDistance; starting
        // exactly on it hits.
        if (from.y < height || from.y - height > maxDistance) return false;
        hit.point = {from.x, height, from.z};
        hit.normal = {0.0f, 1.0f, 0.0f};
        return true;
    };
}

}  // namespace engine
