#pragma once
// Tyre forces from slip: Magic-Formula pure-slip curves with load-dependent grip, combined on a
// friction ellipse by normalised slip. The lateral curve falls off gently past its peak (about 85 %
// of peak at 30-60 degrees), which is what lets a drift be held instead of snapping into a spin.

namespace vehicle {

// One pure-slip curve: sin(C atan(Bx - E(Bx - atan Bx))), peak 1.
struct MagicFormula {
    float B = 16.0f;
    float C = 1.4f;
    float E = -0.3f;
    float eval(float x) const;
};

struct TyreParams {
    MagicFormula lateral{16.0f, 1.4f, -0.3f};       // x = slip angle in radians
    MagicFormula longitudinal{16.0f, 1.65f, 0.1f};  // x = slip ratio
    float peakMu = 1.05f;                           // friction coefficient at the nominal load
    float loadSensitivity = 0.15f;                  // fraction of grip lost per +100 % load
    float nominalLoad = 3000.0f;                    // N
};

struct TyreForce {
    float longitudinal = 0.0f;  // N, along the wheel's heading (+ drives forward)
    float lateral = 0.0f;       // N, along the wheel's right (+ pushes right)
};

class TyreModel {
  public:
    TyreModel() : TyreModel(TyreParams{}) {}
    explicit TyreModel(const TyreParams& params);

    const TyreParams& params() const { return params_; }
    // Friction coefficient under `load` newtons, before the surface grip.
    float frictionCoefficient(float load) const;
    // Slip ratio and slip angle (radians) where the pure-slip curves peak.
    float peakSlipRatio() const { return peakKappa_; }
    float peakSlipAngle() const { return peakAlpha_; }

    // kappa = (wheel surface speed - ground speed) / ground speed; alpha = atan(lateral / forward)
    // of the contact patch's velocity (positive when it slides to the wheel's right).
    TyreForce force(float kappa, float alpha, float load, float surfaceGrip) const;

  private:
    TyreParams params_;
    float peakKappa_ = 0.1f;
    float peakAlpha_ = 0.12f;
};

}  // namespace vehicle
