/*
 * Places a camera behind and above a car and keeps it aimed at the car. snap sets the state
 * directly; after that each lateUpdate smooths the follow direction, then the unobstructed
 * position free_, and last shortens the line to the car where something is in the way. target must
 * be set before snap or lateUpdate runs.
 */
#include "vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace vehicle {

using engine::Vec3;

namespace {
// Gives a unit vector or exactly zero, which is why callers test for a length below 0.5.
Vec3 flatten(const Vec3& v) {
    Vec3 f(v.x, 0.0f, v.z);
    float l = glm::length(f);
    return l > 1e-4f ? f / l : Vec3(0.0f);
}
// Turns unit vector `from` towards `to` about the vertical by at most `maxDegrees`.
Vec3 turnTowards(const Vec3& from, const Vec3& to, float maxDegrees) {
    // Angles are measured from -z, so (0, 0, -1) is 0 and (1, 0, 0) is 90 degrees.
    const float a = std::atan2(from.x, -from.z), b = std::atan2(to.x, -to.z);
    // Picks the shorter way round: from 170 to -170 degrees, -340 becomes +20.
    const float delta = std::remainder(b - a, 2.0f * glm::pi<float>());
    const float limit = glm::radians(std::max(maxDegrees, 0.0f));
    if (std::abs(delta) <= limit) return to;
    const float c = a + std::copysign(limit, delta);
    return Vec3(std::sin(c), 0.0f, -std::cos(c));
}
}  // namespace

Vec3 ChaseCamera::unobstructed(const Vec3& look, const Vec3& want) {
    const Vec3 ray = want - look;
    const float full = glm::length(ray);
    if (full < 1e-4f) return want;
    const Vec3 dir = ray / full;
    float allowed = full;
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current()) {
        engine::QueryFilter filter;
        // Without this the cast could hit the followed car itself.
        filter.ignoreBody = target->getComponent<engine::Rigidbody>();
        engine::RaycastHit hit;
        if (physics->sphereCast(look, clearance, dir, full, hit, filter))
            allowed = std::max(hit.distance - 0.05f, std::min(nearest, full));
    }
    // In at once, so nothing is ever drawn between the camera and the car; out gently.
    const float dt = std::max(engine::Time::deltaTime(), 0.0f);
    // With reach_ 2, allowed 6, releaseRate 4 and dt 0.1, the reach grows to 2.4.
    reach_ = allowed < reach_ ? allowed : std::min(allowed, reach_ + releaseRate * dt);
    return look + dir * std::min(reach_, full);
}

Vec3 ChaseCamera::desiredPosition(Vec3& lookAt) const {
    const engine::Transform& t = target->transform();
    lookAt = t.position() + Vec3(0.0f, lookHeight, 0.0f);
    return t.position() - followDir_ * distance + Vec3(0.0f, height, 0.0f);
}

void ChaseCamera::snap() {
    followDir_ = flatten(target->transform().forward());
    if (glm::length(followDir_) < 0.5f) followDir_ = engine::kForward;
    Vec3 look;
    free_ = desiredPosition(look);
    // Larger than any real distance, so unobstructed takes the allowed length at once instead of
    // easing out from an old one.
    reach_ = 1e9f;
    transform().setPosition(unobstructed(look, free_));
    transform().setRotation(
        glm::quatLookAt(glm::normalize(look - transform().position()), engine::kUp));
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
            // Travel direction fades in between speeds 3 and 8; at 5.5 it has half of
            // travelWeight.
            const float w = travelWeight * std::clamp((speed - 3.0f) / 5.0f, 0.0f, 1.0f);
            dir = flatten(heading * (1.0f - w) + travel * w);
            if (glm::length(dir) < 0.5f) dir = heading;
        }
    }
    // Exponential form makes the smoothing independent of frame rate: two half steps equal one
    // full step towards a fixed goal.
    const float k = 1.0f - std::exp(-smoothing * std::max(dt, 0.0f));
    Vec3 next = flatten(followDir_ + (dir - followDir_) * k);
    // Opposite directions can cancel to zero.
    if (glm::length(next) < 0.5f) next = heading;
    followDir_ = turnTowards(followDir_, next, maxTurnRate * std::max(dt, 0.0f));
    Vec3 look;
    const Vec3 want = desiredPosition(look);
    // free_ ignores obstacles, so a shortened view does not feed back into the smoothing.
    free_ += (want - free_) * k;
    const Vec3 pos = unobstructed(look, free_);
    transform().setPosition(pos);
    const Vec3 aim = look - pos;
    if (glm::length(aim) > 1e-3f)
        transform().setRotation(glm::quatLookAt(glm::normalize(aim), engine::kUp));
}

}  // namespace vehicle
