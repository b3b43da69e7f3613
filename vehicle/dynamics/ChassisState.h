#pragma once
// The chassis rigid body as the vehicle model sees it during one physics step. The model changes
// only the velocities; the physics engine integrates the pose afterwards.
#include "engine/core/Math.h"

namespace vehicle {

struct ChassisState {
    engine::Vec3 position{0.0f};  // centre of mass, world
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vec3 velocity{0.0f};
    engine::Vec3 angularVelocity{0.0f};  // world axes, rad/s
    float mass = 1250.0f;
    engine::Vec3 inertia{500.0f, 2000.0f, 1900.0f};  // principal moments, body axes
    engine::Vec3 gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace vehicle
