#pragma once
// A sphere of `radius` metres centred on `center` (scaled by the largest axis of the object's
// scale).
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3{0.0f});

    float radius() const { return radius_; }
    void setRadius(float radius);

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
