#pragma once
// The gearbox and its automatic shifting: reverse −1, neutral 0, forward 1..n. Shifts up near the
// redline, down when the engine would sit low in the band, and selects reverse when the driver
// keeps the brake held at a standstill (the brake pedal then drives backwards).
#include <vector>

#include "vehicle/dynamics/CarSetup.h"

namespace vehicle {

struct ShiftInputs {
    float clutchRpm = 0.0f;  // rpm the driveline would turn the engine at in the current gear
    float throttle = 0.0f;   // driver pedals 0..1 as pressed (before the reverse swap)
    float brake = 0.0f;
    float forwardSpeed = 0.0f;  // m/s along the heading
};

class Gearbox {
  public:
    Gearbox() : Gearbox(CarDrivetrain{}, 7200.0f) {}
    Gearbox(const CarDrivetrain& params, float redlineRpm);

    int gear() const { return gear_; }
    int forwardGears() const { return static_cast<int>(params_.gears.size()); }
    // Engine turns per wheel turn in `gear` (negative in reverse, 0 in neutral).
    float ratio(int gear) const;
    float ratio() const { return ratio(gear_); }
    bool shifting() const { return shiftTimer_ > 0.0f; }
    // 0..1: how far a shift in progress lets the clutch close.
    float clutchLimit() const;
    // Drive is cut in the first half of an upshift so the engine does not flare.
    bool throttleCut() const {
        return shifting() && upshift_ && shiftTimer_ > 0.5f * params_.shiftTime;
    }

    float upshiftRpm() const { return redline_ * params_.shiftUpFraction; }
    float downshiftRpm(int gear) const;

    void update(float dt, const ShiftInputs& in);
    void setGear(int gear);

  private:
    void startShift(int to);

    CarDrivetrain params_;
    float redline_;
    int gear_ = 0;
    float shiftTimer_ = 0.0f;
    bool upshift_ = false;
    float standstillBrake_ = 0.0f;
    float sinceShift_ = 10.0f;
};

}  // namespace vehicle
