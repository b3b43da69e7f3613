#pragma once
// Nearest-hit ray callback honouring a QueryFilter (engine/physics internal).
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/NearestQuery.h"

namespace engine::detail {

class RayQuery : public NearestQuery<btCollisionWorld::ClosestRayResultCallback> {
  public:
    RayQuery(const QueryRules& rules, const btVector3& from, const btVector3& to)
        : NearestQuery(rules, from, to) {
        // The default (subsimplex) cast can be centimetres off on small boxes; wheels notice.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        return keepIfNearest(r, r.m_collisionObject, normalInWorld);
    }
};

}  // namespace engine::detail
