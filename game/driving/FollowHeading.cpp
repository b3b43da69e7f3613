/*
 * Finds the car on enable, then each physics step scales the wrapped heading error by
 * maxSteerAngle, clamped to −1..1.
 */
#include "game/driving/FollowHeading.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "vehicle/VehicleController.h"

namespace game {

float FollowHeading::headingDifference(float heading, float yaw) {
    float d = heading - yaw;
    // The floor also wraps negatives: heading −170 and yaw 170 give −340, which becomes 20.
    d = d - 360.0f * std::floor(d / 360.0f);
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

void FollowHeading::onEnable() { m_vehicle = gameObject().getComponent<vehicle::VehicleController>(); }

void FollowHeading::fixedUpdate() {
    const float yaw = transform().yaw();
    vehicle::VehicleController& v = *m_vehicle;
    const float correction = std::clamp(headingDifference(heading, yaw) / v.maxSteerAngle, -1.0f, 1.0f);
    v.steerInput += correction;
}

}  // namespace game
