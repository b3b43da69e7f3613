/*
 * Steers by the yaw error as a share of the maximum steering angle, so a small error gives a small
 * correction.
 */
#include "game/driving/FollowHeading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "vehicle/VehicleController.h"

namespace game {

float FollowHeading::headingDifference(float heading, float yaw) {
    return engine::wrapDegrees(heading - yaw);
}

void FollowHeading::onEnable() {
    m_vehicle = gameObject().getComponent<vehicle::VehicleController>();
}

void FollowHeading::fixedUpdate() {
    const float yaw = transform().yaw();
    vehicle::VehicleController& v = *m_vehicle;
    // With a maximum of 30, heading 170 and yaw −175 differ by −15, which gives −0.5.
    const float correction =
        std::clamp(headingDifference(heading, yaw) / v.maxSteerAngle, -1.0f, 1.0f);
    v.steerInput += correction;
}

}  // namespace game
