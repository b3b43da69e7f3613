#pragma once
// Scripted drivers on the flat pad; each returns the figures its test checks.
#include <vector>

#include "tests/vehicle/CarRig.h"

namespace vehicle_test {

struct SkidpadResult {
    float lateralG = 0.0f;  // best 2-s average of v²/R while the car held the circle
    float speed = 0.0f;     // m/s at that best
};
// Steady cornering on a circle of `radius` m, speed raised slowly until the car cannot hold it.
SkidpadResult skidpad(CarRig& rig, float radius);

struct AccelResult {
    float seconds = -1.0f;  // 0-100 km/h; negative when never reached
    bool upshiftsOnly = true;
    std::vector<int> gears;  // every gear engaged, in order
    std::vector<float> shiftRpms;
    float maxRpm = 0.0f;
};
AccelResult zeroTo100(CarRig& rig);

struct BrakeResult {
    float distance = -1.0f;  // m from 100 km/h to standstill
};
BrakeResult brake100To0(CarRig& rig);

struct DriftResult {
    float heldSeconds = 0.0f;  // longest stretch at 25-45 deg and 40-80 km/h
    float meanAngle = 0.0f;    // |speed angle| over that stretch
    float meanKmh = 0.0f;
    float meanSteer = 0.0f;     // road-wheel angle, deg, + right (the turn's inside)
    float meanRearSlip = 0.0f;  // rear slip ratio
    float minAngle = 0.0f, maxAngle = 0.0f;
    bool counterSteered = false;  // the front wheels pointed out of the turn throughout
    bool spun = false;            // |speed angle| passed 90 deg at any time
};
// The scripted drifter's gains (steering in degrees of front slip, throttle 0..1).
struct DriftGains {
    float steerBias = 2.0f, steerP = 0.4f, steerD = 0.05f;
    float throttleBias = 0.5f, speedP = 0.03f, speedI = 0.01f, angleP = 0.04f, angleD = 0.01f;
    float entryKmh = 60.0f;  // speed on the circle before the kick
    int kickSteps = 15;      // physics steps of handbrake and full steer that start the slide
    float kickThrottle = 0.5f;
};
DriftResult sustainedDrift(CarRig& rig, float targetAngle, float targetKmh, bool assists,
                           const DriftGains& gains = {});

struct HandbrakeResult {
    float peakAngle = 0.0f;         // within 1 s of pulling the handbrake
    float recoverySeconds = -1.0f;  // from neutral inputs to below 4 deg (and staying there)
};
HandbrakeResult handbrakeTurn(CarRig& rig);

struct RestResult {
    float creep = 0.0f;  // m moved over 10 s
    float rpmMin = 0.0f, rpmMax = 0.0f;
};
RestResult restAtIdle(CarRig& rig);

}  // namespace vehicle_test
