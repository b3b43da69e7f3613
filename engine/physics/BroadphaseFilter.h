#pragma once
// Pairs Bullet may consider (engine/physics internal): the group masks, and never two parts of the
// same Rigidbody (its trigger colliders would otherwise overlap its own compound every step).
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::detail {

class BroadphaseFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine::detail
