/*
 * Narrows Bullet's closest-hit sweep to colliders the rules accept: objects are filtered in the
 * broadphase, then individual hits, and the winning collider and triangle are kept beside Bullet's
 * own result.
 */
#pragma once
// Nearest-hit convex sweep callback honouring a QueryFilter (engine/physics internal).
#include "engine/physics/QueryRules.h"

namespace engine::detail {

class SweepQuery : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SweepQuery(const QueryRules& rules, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), rules_(rules) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return rules_.acceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int triangle = -1;
        Collider* c = rules_.acceptedCollider(r.m_hitCollisionObject, r.m_localShapeInfo, triangle);
        // Returning the unchanged fraction keeps the sweep looking as far as before, so a rejected
        // collider cannot hide an accepted one behind it.
        if (!c || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        btScalar f = ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
        collider = c;
        triangleIndex = triangle;
        return f;
    }

    Collider* collider = nullptr;
    int triangleIndex = -1;

  private:
    // Held by reference, so the rules must outlive the query.
    const QueryRules& rules_;
};

}  // namespace engine::detail
