/*
 * Lets a pair through only if each side's group is in the other's mask and they do not share an
 * owning body.
 */
#include "engine/physics/BroadphaseFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    auto* objA = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* objB = static_cast<const btCollisionObject*>(b->m_clientObject);
    // userIndex2 carries the owning body's serial (0 = none).
    int ownerA = objA->getUserIndex2();
    // Without the zero test, two unowned objects would count as one body. Owners 7 and 7 are
    // refused; 7 and 0 pass.
    return ownerA == 0 || ownerA != objB->getUserIndex2();
}

}  // namespace engine::detail
