/*
 * Keeps a flat follow direction, eases it toward a blend of heading and travel, and places the
 * camera behind the car along it. Position eases by the same factor, while the aim is recomputed
 * from where the camera really ended up. A first late update without an earlier snap jumps to
 * rest, so easing never starts from an arbitrary pose.
 */
#include "vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace vehicle {

using engine::Vec3;

namespace {
// Gives a unit vector on the ground plane, or zero when almost nothing is left, for example when
// looking straight down. Callers tell the two apart by testing for a length under 0.5.
Vec3 flatten(const Vec3& v) {
    Vec3 f(v.x, 0.0f, v.z);
    float l = glm::length(f);
    return l > 1e-4f ? f / l : Vec3(0.0f);
}
}  // namespace

Vec3 ChaseCamera::desiredPosition(Vec3& lookAt) const {
    const engine::Transform& t = target->transform();
    lookAt = t.position() + Vec3(0.0f, lookHeight, 0.0f);
    return t.position() - followDir_ * distance + Vec3(0.0f, height, 0.0f);
}

void ChaseCamera::snap() {
    followDir_ = flatten(target->transform().forward());
    if (glm::length(followDir_) < 0.5f) followDir_ = engine::kForward;
    Vec3 look;
    transform().setPosition(desiredPosition(look));
    transform().setRotation(glm::quatLookAt(glm::normalize(look - transform().position()), engine::kUp));
    placed_ = true;
}

void ChaseCamera::start() {
    if (target) snap();
}

void ChaseCamera::lateUpdate() {
    if (!placed_) snap();
    const float dt = engine::Time::deltaTime();
    const engine::GameObject& car = *target;
    Vec3 heading = flatten(car.transform().forward());
    Vec3 dir = heading;
    if (const auto* rb = car.getComponent<engine::Rigidbody>()) {
        const Vec3 v = rb->velocity();
        const Vec3 travel = flatten(v);
        // Only once really moving, and never swung round by a car rolling backwards.
        const float speed = glm::length(Vec3(v.x, 0.0f, v.z));
        if (speed > 3.0f && glm::dot(travel, heading) > -0.2f) {
            // Travel fades in from 3 to 8 m/s: at 5.5 m/s the default weight 0.6 counts as 0.3.
            const float w = travelWeight * std::clamp((speed - 3.0f) / 5.0f, 0.0f, 1.0f);
            dir = flatten(heading * (1.0f - w) + travel * w);
            if (glm::length(dir) < 0.5f) dir = heading;
        }
    }
    // The exponential keeps the pace the same at different frame rates: smoothing 6 over 1/60 s
    // closes about 9.5 percent of the gap.
    const float k = 1.0f - std::exp(-smoothing * std::max(dt, 0.0f));
    followDir_ = flatten(followDir_ + (dir - followDir_) * k);
    if (glm::length(followDir_) < 0.5f) followDir_ = heading;
    Vec3 look;
    const Vec3 want = desiredPosition(look);
    const Vec3 pos = transform().position() + (want - transform().position()) * k;
    transform().setPosition(pos);
    const Vec3 aim = look - pos;
    if (glm::length(aim) > 1e-3f) transform().setRotation(glm::quatLookAt(glm::normalize(aim), engine::kUp));
}

}  // namespace vehicle
