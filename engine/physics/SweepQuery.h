#pragma once
// Nearest-hit convex sweep callback honouring a QueryFilter (engine/physics internal).
#include "engine/physics/NearestQuery.h"

namespace engine::detail {

class SweepQuery : public NearestQuery<btCollisionWorld::ClosestConvexResultCallback> {
  public:
    using NearestQuery::NearestQuery;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        return keepIfNearest(r, r.m_hitCollisionObject, normalInWorld);
    }
};

}  // namespace engine::detail
