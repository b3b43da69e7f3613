/*
 * Decides which Bullet candidates a cast may hit, in two stages. acceptsObject rejects whole
 * objects by body, collider or trigger role, and acceptedCollider then resolves the collider
 * actually struck and applies the tests that need it. Both read the slot that an object's user
 * pointer refers to, with the user index telling which slot type it is.
 */
#include "engine/physics/QueryRules.h"

#include "engine/physics/BodySlot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/PhysicsBackend.h"

namespace engine::detail {

bool QueryRules::acceptsObject(const btCollisionObject* object) const {
    switch (object->getUserIndex()) {
        case kKindBody: {
            auto* body = static_cast<const BodySlot*>(object->getUserPointer());
            // A body may carry several colliders, so ignoreCollider and the layer mask have to
            // wait for acceptedCollider.
            return body->rigidbody != filter_.ignoreBody;
        }
        case kKindCollider: {
            auto* slot = static_cast<const ColliderSlot*>(object->getUserPointer());
            if (slot->collider == filter_.ignoreCollider) return false;
            if (slot->role == ColliderRole::BodyTrigger ||
                slot->role == ColliderRole::StaticTrigger)
                if (!filter_.hitTriggers) return false;
            // Covers triggers that move with the ignored body; a static collider has no body and
            // skips this test.
            if (slot->body && slot->body->rigidbody == filter_.ignoreBody) return false;
            return true;
        }
        default:
            return false;
    }
}

Collider* QueryRules::acceptedCollider(const btCollisionObject* object,
                                       const btCollisionWorld::LocalShapeInfo* info,
                                       int& triangle) const {
    triangle = -1;
    // For a compound shape Bullet reports the child index in this same field; for a mesh it is the
    // triangle.
    int child = info ? info->m_triangleIndex : -1;
    Collider* c = backend_.colliderOf(object, child);
    if (!c || c == filter_.ignoreCollider) return nullptr;
    // Layer 3 tests bit value 8.
    if (!(filter_.layerMask & (1u << c->layer()))) return nullptr;
    if (object->getUserIndex() == kKindCollider && info) {
        auto* slot = static_cast<const ColliderSlot*>(object->getUserPointer());
        // Shapes other than meshes have an empty triangleSource, so their triangle stays -1.
        if (child >= 0 && child < static_cast<int>(slot->triangleSource.size()))
            triangle = slot->triangleSource[child];
    }
    return c;
}

}  // namespace engine::detail
