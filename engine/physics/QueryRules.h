#pragma once
// The QueryFilter applied to Bullet's candidates during a cast (engine/physics internal).
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/QueryFilter.h"

namespace engine {
class Collider;
}

namespace engine::detail {

class PhysicsBackend;

class QueryRules {
  public:
    QueryRules(const PhysicsBackend& backend, const QueryFilter& filter)
        : backend_(backend), filter_(filter) {}

    // Whole-object test, before Bullet looks at the shape.
    bool acceptsObject(const btCollisionObject* object) const;
    // The collider actually hit (a body's compound child, a mesh), or nullptr when the filter
    // rejects it; `triangle` gets the MeshCollider triangle index or -1.
    Collider* acceptedCollider(const btCollisionObject* object,
                               const btCollisionWorld::LocalShapeInfo* info, int& triangle) const;

  private:
    const PhysicsBackend& backend_;
    const QueryFilter& filter_;
};

}  // namespace engine::detail
