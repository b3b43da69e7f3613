#pragma once
// The switchable arcade layer on top of the physics: speed-sensitive steering, counter-steer
// relative to the direction of travel, and yaw damping once the car is far sideways. Off, the
// stick sets the road-wheel angle directly over the full lock.
#include "vehicle/dynamics/CarSetup.h"

namespace vehicle {

class DrivingAssists {
  public:
    DrivingAssists() = default;
    DrivingAssists(const CarAssists& params, float maxSteerAngle)
        : p_(params), maxSteer_(maxSteerAngle) {}

    // Road-wheel angle (deg, + right) for stick `steer` −1..1. frontTravelAngle: direction of the
    // front axle's velocity relative to the heading (deg, + right); speed in m/s (>= 0).
    float steerAngle(float steer, bool on, float speed, float forwardSpeed,
                     float frontTravelAngle) const;
    // The stick's reach at `speed` (deg): the full lock at walking pace, down to the slip angle the
    // front tyres grip best at, at speed.
    float steerReach(float speed) const;
    // Yaw torque (N·m about up, + clockwise from above) against yaw rate `yawRate` (rad/s, +
    // clockwise) at speed angle `speedAngle` (deg).
    float yawDampingTorque(bool on, float speedAngle, float yawRate, float speed) const;

  private:
    CarAssists p_;
    float maxSteer_ = 32.0f;
};

}  // namespace vehicle
