#pragma once
// What the physics world keeps for one registered collider (engine/physics internal).
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace engine::detail {

struct BodySlot;
class PhysicsBackend;

enum class ColliderRole {
    None,           // not simulated (no usable shape, or a mesh under a dynamic body)
    Static,         // own static object
    StaticTrigger,  // own static object, no contact response
    BodyPart,       // child of its body's compound shape
    BodyTrigger,    // own object following its body, no contact response
};

struct ColliderSlot {
    Collider* collider = nullptr;
    PhysicsBackend* backend = nullptr;

    // The shape at the object's scale when it was built. A mesh's triangle data lives beside it
    // and must outlive it (members are destroyed in reverse order).
    std::unique_ptr<btStridingMeshInterface> meshData;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<int> triangleSource;  // Bullet triangle -> index in the MeshCollider
    float volume = 0.0f;
    Vec3 inertiaPerKg{0.0f};  // principal moments of a unit mass, in the shape's own axes
    bool shapeDirty = true;

    ColliderRole role = ColliderRole::None;
    BodySlot* body = nullptr;  // BodyPart and BodyTrigger
    int childIndex = -1;       // BodyPart: index in the body's compound
    Vec3 localPosition{0.0f};  // BodyPart / BodyTrigger: pose relative to the body's object
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};

    std::unique_ptr<btCollisionObject> object;  // Static, StaticTrigger, BodyTrigger
    Vec3 syncedPosition{0.0f};                  // object pose last given to Bullet (Static*)
    Quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool warnedUnusable = false;
};

}  // namespace engine::detail
