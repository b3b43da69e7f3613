#pragma once
// One wheel's geometry and live state, as the vehicle model leaves it after a physics step.
#include <string>

#include "engine/core/Math.h"
#include "vehicle/dynamics/TyreModel.h"

namespace vehicle {

struct WheelState {
    engine::Vec3 hardpoint{0.0f};  // top of the strut, body axes, relative to the centre of mass
    bool front = false;
    bool left = false;
    bool driven = false;

    float omega = 0.0f;             // spin, rad/s, + rolling forward
    float spinAngle = 0.0f;         // accumulated spin for the wheel visual, rad
    float steerAngle = 0.0f;        // road-wheel angle, deg, + right
    float suspensionLength = 0.0f;  // hardpoint to wheel centre, m
    bool contact = false;
    engine::Vec3 contactPoint{0.0f};
    engine::Vec3 contactNormal{0.0f, 1.0f, 0.0f};
    std::string surface;  // ground material under the wheel
    float grip = 1.0f;    // that material's grip
    float load = 0.0f;    // N
    float slipRatio = 0.0f;
    float slipAngle = 0.0f;  // deg
    float slipSpeed = 0.0f;  // m/s the contact patch slides over the ground
    TyreForce force;
};

}  // namespace vehicle
