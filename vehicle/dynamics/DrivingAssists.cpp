#include "vehicle/dynamics/DrivingAssists.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace vehicle {

using engine::smoothstep;

float DrivingAssists::steerReach(float speed) const {
    const float w = smoothstep(p_.directSteerSpeed, 3.0f * p_.directSteerSpeed, speed);
    return maxSteer_ + (std::min(p_.steerSlipAngle, maxSteer_) - maxSteer_) * w;
}

float DrivingAssists::steerAngle(float steer, bool on, float speed, float forwardSpeed,
                                 float frontTravelAngle) const {
    steer = std::clamp(steer, -1.0f, 1.0f);
    if (!on) return steer * maxSteer_;
    // Counter-steer: the wheels follow the front axle's direction of travel, and the stick adds
    // the slip angle on top. Blended in with speed so parking still gets the full lock; never
    // while reversing, where the travel direction is behind.
    float follow = forwardSpeed > 0.5f
                       ? smoothstep(p_.directSteerSpeed, 2.0f * p_.directSteerSpeed, speed)
                       : 0.0f;
    float travel = std::clamp(frontTravelAngle, -maxSteer_, maxSteer_);
    float angle = follow * travel + steer * steerReach(forwardSpeed > 0.5f ? speed : 0.0f);
    return std::clamp(angle, -maxSteer_, maxSteer_);
}

float DrivingAssists::yawDampingTorque(bool on, float speedAngle, float yawRate,
                                       float speed) const {
    if (!on || speed < 1.0f) return 0.0f;
    const float over =
        (std::fabs(speedAngle) - p_.yawDampingStart) / std::max(90.0f - p_.yawDampingStart, 1.0f);
    if (over <= 0.0f) return 0.0f;
    return -p_.yawDamping * std::min(over, 1.5f) * yawRate;
}

}  // namespace vehicle
