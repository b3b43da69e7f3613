/*
 * Keeps track of the enabled cameras and converts between world space and the screen for them.
 * Both screen conversions use the same projection and view matrices, worldToScreenPoint() forwards
 * and screenPointToRay() through the inverse, so they agree when given the same size. The view
 * looks along the object's -Z axis.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/EnabledSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    const auto& cameras = EnabledSet<Camera>::items();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::onEnable() { EnabledSet<Camera>::add(*this); }
void Camera::onDisable() { EnabledSet<Camera>::remove(*this); }
Camera::~Camera() { EnabledSet<Camera>::remove(*this); }

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Scale of the camera object must not squash the view: build it from position and rotation.
    Mat4 world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(world);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearClip,
                            farClip);
}

Vec3 Camera::position() const { return transform().position(); }

Vec3 Camera::worldToScreenPoint(const Vec3& world, const Vec2& size) const {
    Vec4 view = viewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = projectionMatrix(size.y > 0 ? size.x / size.y : 1.0f) * view;
    // Keeps the division finite for a point in the camera's plane. Behind the camera w is negative
    // and x and y come out mirrored, so callers must check z.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vec2 ndc{clip.x / w, clip.y / w};
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, -view.z};
}

Ray Camera::screenPointToRay(const Vec2& p, const Vec2& size) const {
    Mat4 inv = glm::inverse(projectionMatrix(size.y > 0 ? size.x / size.y : 1.0f) * viewMatrix());
    // Pixels become -1 to 1: x = 600 on a width of 800 gives 0.5.
    Vec2 ndc{size.x > 0 ? p.x / size.x * 2.0f - 1.0f : 0.0f,
             size.y > 0 ? p.y / size.y * 2.0f - 1.0f : 0.0f};
    Vec4 nearP = inv * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farP = inv * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
    return {a, glm::normalize(b - a)};
}

}  // namespace engine
