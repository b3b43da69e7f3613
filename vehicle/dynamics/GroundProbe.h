#pragma once
// How the vehicle model finds the ground under a wheel: one cast along the strut.
#include <string>

#include "engine/core/Math.h"

namespace vehicle {

struct GroundHit {
    engine::Vec3 point{0.0f};
    engine::Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    std::string surface;  // ground material name; empty = default road
};

class GroundProbe {
  public:
    virtual ~GroundProbe() = default;
    // Casts from origin along the unit direction up to maxDistance; true with `hit` filled on a
    // hit.
    virtual bool cast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                      GroundHit& hit) = 0;
};

}  // namespace vehicle
