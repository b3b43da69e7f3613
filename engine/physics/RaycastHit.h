#pragma once
// What a ray or shape cast hit. The pointers stay valid until the end of the frame.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vec3 point{0.0f};               // world contact point
    Vec3 normal{0.0f, 1.0f, 0.0f};  // world surface normal, facing the caster
    float distance = 0.0f;          // along the cast direction from its origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with; nullptr when static
    int triangleIndex = -1;          // triangle of a MeshCollider, else -1
};

}  // namespace engine
