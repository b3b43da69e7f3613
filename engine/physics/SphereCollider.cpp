/*
 * Keeps a sphere's radius and calls shapeChanged() once a new one is stored.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

SphereCollider::SphereCollider(float radius, const Vec3& center) : radius_(radius) {
    setCenter(center);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

}  // namespace engine
