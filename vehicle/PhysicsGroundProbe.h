#pragma once
// The vehicle model's ground casts, answered by the physics world; the car's own body is never hit.
#include "vehicle/dynamics/GroundProbe.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class PhysicsGroundProbe : public GroundProbe {
  public:
    PhysicsGroundProbe(engine::PhysicsWorld& world, const engine::Rigidbody* self)
        : world_(world), self_(self) {}
    bool cast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
              GroundHit& hit) override;

  private:
    engine::PhysicsWorld& world_;
    const engine::Rigidbody* self_;
};

}  // namespace vehicle
