/*
 * Stores a box's size and reports each change through the base class.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : size_(size) { setCenter(center); }

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    shapeChanged();
}

}  // namespace engine
