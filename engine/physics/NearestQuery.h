#pragma once
// What the nearest-hit ray and sweep callbacks share (engine/physics internal): only objects and
// colliders the QueryRules accept count, and the nearest of them is kept with its collider and,
// on a mesh, its triangle.
#include <btBulletCollisionCommon.h>

#include "engine/physics/QueryRules.h"

namespace engine::detail {

template <class Callback>
class NearestQuery : public Callback {
  public:
    NearestQuery(const QueryRules& rules, const btVector3& from, const btVector3& to)
        : Callback(from, to), rules_(rules) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return rules_.acceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    Collider* collider = nullptr;
    int triangleIndex = -1;

  protected:
    // One hit on `object`: kept when the rules accept it and it is nearer than the best so far.
    template <class Result>
    btScalar keepIfNearest(Result& r, const btCollisionObject* object, bool normalInWorld) {
        int triangle = -1;
        Collider* c = rules_.acceptedCollider(object, r.m_localShapeInfo, triangle);
        if (!c || r.m_hitFraction > this->m_closestHitFraction) return this->m_closestHitFraction;
        const btScalar f = Callback::addSingleResult(r, normalInWorld);
        collider = c;
        triangleIndex = triangle;
        return f;
    }

  private:
    const QueryRules& rules_;
};

}  // namespace engine::detail
