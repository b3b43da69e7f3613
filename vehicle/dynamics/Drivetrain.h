#pragma once
// Engine, automatic clutch, gearbox and rear limited-slip differential, solved together with the
// four wheels' spin each substep. Wheel order everywhere: 0 front left, 1 front right, 2 rear left,
// 3 rear right; the rear pair is driven.
#include <array>

#include "vehicle/dynamics/CarSetup.h"
#include "vehicle/dynamics/DrivelineSolver.h"
#include "vehicle/dynamics/EngineModel.h"
#include "vehicle/dynamics/Gearbox.h"

namespace vehicle {

// One wheel as the driveline sees it for a substep.
struct WheelSpin {
    float inertia = 1.3f;
    float omega = 0.0f;          // rad/s, + rolls forward
    float tyreStiffness = 0.0f;  // N·m per rad/s of wheel speed away from free rolling
    float freeRollOmega = 0.0f;  // wheel speed at which the tyre would pass no force
    float brakeTorque = 0.0f;    // capacity of brake + handbrake + rolling resistance
};

class Drivetrain {
  public:
    Drivetrain() : Drivetrain(CarSetup{}) {}
    explicit Drivetrain(const CarSetup& setup);

    // Once per physics step: automatic shifting and clutch engagement.
    // driveThrottle: the pedal that drives in the current direction (brake in reverse).
    void updateControls(float dt, float driveThrottle, const ShiftInputs& in);
    // One substep: advances the engine and the wheels' spin.
    void solve(float h, std::array<WheelSpin, 4>& wheels);

    const EngineModel& engine() const { return engine_; }
    const Gearbox& gearbox() const { return gearbox_; }
    Gearbox& gearbox() { return gearbox_; }
    int gear() const { return gearbox_.gear(); }
    float engineRpm() const;
    float engineOmega() const { return engineOmega_; }
    void setEngineRpm(float rpm);
    float clutchEngagement() const { return clutch_; }
    void setClutchEngagement(float e) { clutch_ = e < 0.0f ? 0.0f : (e > 1.0f ? 1.0f : e); }
    float throttle() const { return throttle_; }
    float clutchTorque() const { return clutchTorque_; }
    // rpm the rear axle would turn the engine at in the current gear.
    float clutchRpm(const std::array<WheelSpin, 4>& wheels) const;

  private:
    CarSetup setup_;
    EngineModel engine_;
    Gearbox gearbox_;
    DrivelineSolver solver_;
    float engineOmega_ = 0.0f;
    float clutch_ = 0.0f;
    float throttle_ = 0.0f;
    float clutchTorque_ = 0.0f;
};

}  // namespace vehicle
