#pragma once
// Broadphase groups of the Bullet objects (engine/physics internal). Static shapes never meet each
// other, kinematic bodies only meet what can react, triggers meet anything that moves.
namespace engine::detail {

enum CollisionGroup : int {
    kGroupDynamic = 1 << 0,
    kGroupStatic = 1 << 1,
    kGroupKinematic = 1 << 2,
    kGroupBodyTrigger = 1 << 3,    // a trigger collider moving with a Rigidbody
    kGroupStaticTrigger = 1 << 4,  // a trigger collider with no Rigidbody
};

inline constexpr int kMaskDynamic =
    kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupBodyTrigger | kGroupStaticTrigger;
inline constexpr int kMaskStatic = kGroupDynamic;
inline constexpr int kMaskKinematic = kGroupDynamic | kGroupBodyTrigger | kGroupStaticTrigger;
inline constexpr int kMaskBodyTrigger =
    kGroupDynamic | kGroupKinematic | kGroupBodyTrigger | kGroupStaticTrigger;
inline constexpr int kMaskStaticTrigger = kGroupDynamic | kGroupKinematic | kGroupBodyTrigger;

// btCollisionObject::getUserIndex() tells what its user pointer is.
enum ObjectKind : int { kKindNone = 0, kKindCollider = 1, kKindBody = 2 };

}  // namespace engine::detail
