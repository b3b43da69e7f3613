#pragma once
// Shared maths types. World: metres, Y up, right-handed; an object's forward is -Z, right +X.
// Yaw is a compass heading: degrees clockwise seen from above, 0..360.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/PortableMath.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

// A colour: red, green, blue, alpha, each 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    Vec4 vec4() const { return {r, g, b, a}; }
};

// 0 below edge0, 1 above edge1, a smooth cubic between: for blending one behaviour into another.
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rotation by an angle in radians about a unit axis, as glm::angleAxis but with the portable sine
// and cosine: spawn points, track pieces and slopes are built with it and the cars drive on them.
inline Quat angleAxis(float radians, const Vec3& axis) {
    const float half = radians * 0.5f;
    const float s = portable::sin(half);
    return Quat(portable::cos(half), axis.x * s, axis.y * s, axis.z * s);
}

// Rotation for a compass heading (clockwise seen from above).
inline Quat yawRotation(float degrees) { return angleAxis(glm::radians(-degrees), kUp); }

// Compass heading (0..360) of a direction's horizontal part.
inline float headingOf(const Vec3& dir) {
    float deg = glm::degrees(portable::atan2(dir.x, -dir.z));
    return deg < 0.0f ? deg + 360.0f : deg;
}

// An angle in degrees brought into (-180, 180]: the signed turn from one heading to another is
// wrapDegrees(to - from), positive clockwise; a half turn reads +180.
inline float wrapDegrees(float deg) {
    deg = std::fmod(deg + 180.0f, 360.0f);
    if (deg <= 0.0f) deg += 360.0f;
    return deg - 180.0f;
}

}  // namespace engine
