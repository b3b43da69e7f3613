/*
 * Turns a merged prop mesh into axis-aligned boxes and tells a camera how far it can move before
 * it reaches one. boxesOf makes the kind of list that clearDistance scans with a ray-against-slabs
 * test, and active finds the component holding such a list in the current world. With no boxes,
 * clearDistance returns maxDistance unchanged.
 */
#include "content/trackscene/CameraObstacles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content {

std::vector<ObstacleBox> CameraObstacles::boxesOf(const engine::Mesh& mesh,
                                                  const std::vector<uint32_t>& ends) {
    std::vector<ObstacleBox> out;
    uint32_t begin = 0;
    for (uint32_t end : ends) {
        end = std::min<uint32_t>(end, static_cast<uint32_t>(mesh.indices.size()));
        // An empty run adds no box and leaves begin alone: ends {36, 36, 72} give two boxes, so a
        // box's index need not be its prop's.
        if (end <= begin) continue;
        ObstacleBox b{engine::Vec3(std::numeric_limits<float>::max()),
                      engine::Vec3(std::numeric_limits<float>::lowest())};
        for (uint32_t i = begin; i < end; ++i) {
            const engine::Vec3& p = mesh.vertices.at(mesh.indices[i]).position;
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        out.push_back(b);
        begin = end;
    }
    return out;
}

float CameraObstacles::clearDistance(const engine::Vec3& from, const engine::Vec3& direction,
                                     float maxDistance, float radius) const {
    float best = maxDistance;
    for (const ObstacleBox& b : boxes) {
        // Slabs of the box grown by the radius: close enough for a camera, and cheap.
        float enter = 0.0f, leave = best;
        bool missed = false;
        for (int a = 0; a < 3 && !missed; ++a) {
            const float lo = b.min[a] - radius, hi = b.max[a] + radius;
            // Travel parallel to this pair of faces: there is nothing to divide by, and the box
            // can be hit only if the start lies between them.
            if (std::abs(direction[a]) < 1e-6f) {
                missed = from[a] < lo || from[a] > hi;
                continue;
            }
            // From x = 0 along +x with radius 0.3, a box starting at x = 5 is entered at 4.7. A
            // negative direction meets the far face first, hence the swap.
            float t0 = (lo - from[a]) / direction[a], t1 = (hi - from[a]) / direction[a];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            missed = enter > leave;
        }
        // A start already inside a box (the car under a gantry's beam) does not stop the camera.
        if (!missed && enter > 0.0f) best = std::min(best, enter);
    }
    return best;
}

const CameraObstacles* CameraObstacles::active() {
    if (!engine::World::exists()) return nullptr;
    engine::GameObject* props = engine::World::current().findActive("Props");
    return props ? props->getComponent<CameraObstacles>() : nullptr;
}

}  // namespace content
