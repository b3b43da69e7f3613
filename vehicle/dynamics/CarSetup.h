#pragma once
// Everything that makes one car drive as it does, as plain data (loaded from data/cars/*.json).
// Lengths in metres, masses in kg, torques in N·m, angles in degrees unless a name says otherwise.
#include <string>
#include <vector>

#include "vehicle/dynamics/EngineModel.h"
#include "vehicle/dynamics/TyreModel.h"

namespace vehicle {

struct CarBody {
    float mass = 1250.0f;
    float length = 4.2f;  // of the chassis collider
    float width = 1.75f;
    float height = 1.25f;
    float centerOfMassHeight = 0.48f;  // above the ground at rest
    float groundClearance = 0.16f;     // chassis collider bottom above the ground at rest
    float dragArea = 0.68f;            // Cd·A, m²
    float yawInertiaScale = 1.0f;      // on top of the collider box's own inertia
};

struct CarWheels {
    float radius = 0.313f;
    float width = 0.215f;
    float inertia = 1.3f;
    float wheelbase = 2.33f;
    float frontWeight = 0.52f;  // fraction of the weight on the front axle at rest
    float trackFront = 1.45f;
    float trackRear = 1.45f;
    float rollingResistance = 0.013f;
};

struct CarSuspension {
    float springRate = 49000.0f;  // N/m at the wheel
    float bumpDamping = 2600.0f;  // N·s/m
    float reboundDamping = 7900.0f;
    float travel = 0.19f;            // full droop to full bump
    float bumpStopRate = 250000.0f;  // N/m, past the last bumpStopRange of travel
    float bumpStopRange = 0.03f;
    float antiRollFront = 20000.0f;  // N/m of left-right travel difference
    float antiRollRear = 12000.0f;
};

struct CarDrivetrain {
    std::vector<float> gears{3.133f, 2.045f, 1.481f, 1.161f, 0.943f, 0.763f};
    float reverse = 2.8f;
    float finalDrive = 4.1f;
    float shiftTime = 0.2f;         // s with the clutch open
    float shiftUpFraction = 0.97f;  // of the redline
    float clutchCapacity = 1.3f;    // × peak engine torque
    float launchRpm = 3200.0f;      // the automatic clutch is fully closed from here
    float lsdPreload = 120.0f;      // N·m between the rear wheels before any drive torque
    float lsdLock = 0.45f;          // extra locking torque per N·m of drive torque at the axle
};

struct CarBrakes {
    float frontTorque = 1900.0f;  // N·m per front wheel at full pedal
    float rearTorque = 1100.0f;
    float handbrakeTorque = 3200.0f;  // per rear wheel
    bool antiLock = true;
};

struct CarSteering {
    float maxSteerAngle = 32.0f;  // degrees at the front wheels
    float steerRate = 240.0f;     // degrees per second the wheels can turn
};

struct CarAssists {
    float steerSlipAngle = 9.0f;    // front-axle slip (deg) full stick asks for, assists on
    float directSteerSpeed = 4.0f;  // m/s below which the stick sets the wheel angle directly
    float yawDampingStart = 50.0f;  // degrees of speed angle where yaw damping begins
    float yawDamping = 6000.0f;     // N·m per rad/s of yaw rate at 90 degrees
    // Traction control while sliding: past tractionStartAngle of speed angle the throttle is eased
    // so the driven wheels' slip ratio stays near tractionSlip, and a floored throttle holds a
    // slide instead of spinning the car. 0 switches it off.
    float tractionSlip = 0.35f;
    float tractionStartAngle = 12.0f;
    // Drift assist for on/off steering: the slide angle held with no arrow, and the one the arrow
    // into the slide asks for (deg); the steering gain per degree off and per degree a second.
    float driftHoldAngle = 36.0f;
    float driftMoreAngle = 44.0f;
    float driftAngleGain = 0.04f;
    float driftRateGain = 0.02f;
};

struct CarVisual {
    float r = 0.8f, g = 0.1f, b = 0.1f;  // default paint
};

struct CarSetup {
    std::string name = "car";
    CarBody body;
    CarWheels wheels;
    CarSuspension suspension;
    EngineParams engine;
    CarDrivetrain drivetrain;
    CarBrakes brakes;
    CarSteering steering;
    TyreParams tyre;
    CarAssists assists;
    CarVisual colour;
};

}  // namespace vehicle
