#pragma once
// What the physics world keeps for one registered Rigidbody (engine/physics internal).
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

class PhysicsBackend;
struct ColliderSlot;

struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    PhysicsBackend* backend = nullptr;
    int ownerTag = 0;  // userIndex2 of every Bullet object of this body

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> emptyShape;  // stands in while the body has no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderSlot*> parts;     // child index -> collider
    std::vector<ColliderSlot*> triggers;  // trigger colliders following the body
    bool rebuild = true;

    Vec3 centerOfMass{0.0f};    // in the object's own axes
    Vec3 inertia{1.0f};         // the principal moments used
    Vec3 syncedPosition{0.0f};  // object pose last given to or taken from Bullet
    Quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::detail
