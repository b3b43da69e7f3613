/*
 * Carries vectors, rotations and poses between the scene and Bullet, component by component, with
 * no change of axes or units.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's (engine/physics internal).
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine::detail {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const Vec3& position, const Quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion takes w first, Bullet's takes it last.
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::detail
