/*
 * Holds a non-owning pointer to the active road and works out, in the ground plane, the arc
 * leading a moving car onto its centre line.
 */
#include "vehicle/RoadAhead.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"

namespace vehicle {
namespace {

RoadAhead*& currentRoad() {
    static RoadAhead* road = nullptr;
    return road;
}

}  // namespace

RoadAhead* RoadAhead::current() { return currentRoad(); }
void RoadAhead::setCurrent(RoadAhead* road) { currentRoad() = road; }
// Comparing first means a road released late cannot clear one that has already replaced it.
void RoadAhead::release(RoadAhead* road) {
    if (currentRoad() == road) currentRoad() = nullptr;
}

bool RoadAhead::wantedCurvature(RoadAhead& road, const engine::Vec3& position,
                                const engine::Vec3& velocity, float& curvature) {
    const engine::Vec3 flat(velocity.x, 0.0f, velocity.z);
    const float speed = glm::length(flat);
    if (speed < 1.0f) return false;
    const float look = std::clamp(speed * kLookSeconds, kLookMin, kLookMax);
    engine::Vec3 aim;
    if (!road.pointAhead(position, look, aim)) return false;
    engine::Vec3 to = aim - position;
    to.y = 0.0f;
    const float distance = glm::length(to);
    if (distance < 1.0f) return false;
    const engine::Vec3 d = flat / speed, a = to / distance;
    // + when the aim lies to the right of the direction of travel (x east, z south).
    const float sine = d.x * a.z - d.z * a.x;
    const float alpha = engine::portable::atan2(sine, glm::dot(a, d));
    // Chord of a circle tangent to the direction of travel: an aim 20 m away and 30° to the right
    // gives 2 · 0.5 / 20 = 0.05 1/m, a 20 m radius.
    curvature = 2.0f * engine::portable::sin(alpha) / distance;
    return true;
}

}  // namespace vehicle
