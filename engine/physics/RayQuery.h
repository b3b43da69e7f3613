/*
 * Finds the nearest ray hit that a QueryRules object accepts, and remembers its collider and
 * triangle. Bullet calls needsCollision for each broadphase candidate, then addSingleResult for
 * hits on those let through. The rules are held by reference and must outlive the query.
 */
#pragma once
// Nearest-hit ray callback honouring a QueryFilter (engine/physics internal).
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/QueryRules.h"

namespace engine::detail {

class RayQuery : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayQuery(const QueryRules& rules, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), rules_(rules) {
        // The default (subsimplex) cast can be centimetres off on small boxes; wheels notice.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Replaces Bullet's group and mask test, so the rules alone decide.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return rules_.acceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int triangle = -1;
        Collider* c = rules_.acceptedCollider(r.m_collisionObject, r.m_localShapeInfo, triangle);
        // Returning the unchanged fraction keeps a rejected hit from shortening the ray, so
        // colliders behind it can still be found.
        if (!c || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        btScalar f = ClosestRayResultCallback::addSingleResult(r, normalInWorld);
        collider = c;
        triangleIndex = triangle;
        return f;
    }

    Collider* collider = nullptr;
    int triangleIndex = -1;

  private:
    const QueryRules& rules_;
};

}  // namespace engine::detail
