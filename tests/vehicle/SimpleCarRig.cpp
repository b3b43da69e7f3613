/*
 * Drives a vehicle model over the plane y = 0 with a minimal integrator of its own. Placing the
 * car sets its pose and velocities afresh and tells the model the speed its wheels roll at. Each
 * step then runs the model on the body first and moves the body by the velocities it finds
 * afterwards.
 */
#include "tests/vehicle/SimpleCarRig.h"

#include <cmath>

namespace vehicle_test {

using engine::Vec3;

bool PlaneProbe::cast(const Vec3& origin, const Vec3& dir, float maxDistance,
                      vehicle::GroundHit& hit) {
    // Level and rising rays miss, which also keeps the division below away from zero.
    if (dir.y >= -1e-6f) return false;
    // Solves origin.y + t * dir.y = 0: from 0.5 m up, straight down, t is 0.5. It equals a
    // distance in metres only for a unit-length dir.
    float t = -origin.y / dir.y;
    if (t < 0.0f || t > maxDistance) return false;
    hit.point = origin + dir * t;
    hit.normal = Vec3(0, 1, 0);
    hit.distance = t;
    hit.surface = surface;
    return true;
}

SimpleCarRig::SimpleCarRig(const vehicle::CarSetup& setup) : model_(setup) {
    const auto& b = setup.body;
    body_.mass = b.mass;
    // A box's inertia, with the yaw moment scaled as the set-up asks.
    const float w = b.width, hgt = b.height, l = b.length;
    body_.inertia = Vec3(b.mass / 12.0f * (hgt * hgt + l * l),
                         b.mass / 12.0f * (w * w + l * l) * b.yawInertiaScale,
                         b.mass / 12.0f * (w * w + hgt * hgt));
}

void SimpleCarRig::place(const Vec3& position, float yaw, float speed) {
    body_.rotation = engine::yawRotation(yaw);
    // The caller gives a point at ground level, while the body's position is its centre of mass.
    body_.position = position + Vec3(0, model_.setup().body.centerOfMassHeight, 0);
    body_.velocity = body_.rotation * engine::kForward * speed;
    body_.angularVelocity = Vec3(0);
    model_.setRolling(speed);
}

void SimpleCarRig::step() {
    const float dt = 1.0f / 60.0f;
    model_.step(body_, ground_, dt);
    body_.position += body_.velocity * dt;
    const glm::quat spin(0.0f, body_.angularVelocity.x, body_.angularVelocity.y,
                         body_.angularVelocity.z);
    // First-order quaternion step, with the spin in world axes because it multiplies from the
    // left. Each such step lengthens the quaternion slightly, hence the normalize.
    body_.rotation = glm::normalize(body_.rotation + 0.5f * dt * (spin * body_.rotation));
    time_ += dt;
}

}  // namespace vehicle_test
