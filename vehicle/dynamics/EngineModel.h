#pragma once
// The engine as a torque source: a full-throttle torque curve, internal friction (engine braking),
// an idle governor that holds idle rpm with the clutch open, and a rev limiter at the redline.
#include <vector>

namespace vehicle {

struct TorquePoint {
    float rpm = 0.0f;
    float torque = 0.0f;  // N·m at full throttle
};

struct EngineParams {
    // What the crank delivers at full throttle (internal friction already paid).
    std::vector<TorquePoint> torqueCurve{{1000, 140}, {4000, 180}, {6500, 196}, {7600, 170}};
    float idleRpm = 900.0f;
    float redlineRpm = 7200.0f;
    float inertia = 0.25f;          // kg·m² of the crank and flywheel
    float frictionTorque = 12.0f;   // N·m at 0 rpm
    float frictionPerRpm = 0.004f;  // extra N·m per rpm
};

class EngineModel {
  public:
    EngineModel() : EngineModel(EngineParams{}) {}
    explicit EngineModel(const EngineParams& params);

    const EngineParams& params() const { return params_; }
    float curveTorque(float rpm) const;     // full-throttle torque, linear between points
    float frictionTorque(float rpm) const;  // always opposes rotation
    // Net shaft torque at `rpm` for a driver throttle 0..1, after the idle governor and limiter.
    float netTorque(float rpm, float throttle) const;
    // The throttle the engine actually runs (driver's, raised by the idle governor, cut at the
    // limiter).
    float effectiveThrottle(float rpm, float throttle) const;
    float peakTorque() const { return peakTorque_; }

  private:
    EngineParams params_;
    float peakTorque_ = 0.0f;
};

}  // namespace vehicle
