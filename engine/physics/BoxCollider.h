#pragma once
// A box, `size` metres along the object's own axes, centred on `center`.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3{0.0f});

    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

  private:
    Vec3 size_{1.0f};
};

}  // namespace engine
