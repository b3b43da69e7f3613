#include "vehicle/dynamics/TyreModel.h"

#include <algorithm>
#include <cmath>

#include "vehicle/dynamics/FastAtan.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace vehicle {

float MagicFormula::eval(float x) const {
    const float bx = B * x;
    return engine::portable::sin(C * fastAtan(bx - E * (bx - fastAtan(bx))));
}

namespace {
// Where a curve peaks, by a coarse scan then a golden-section refinement.
float findPeak(const MagicFormula& mf, float hi) {
    float best = 0.0f, bestValue = -1.0f;
    const int n = 400;
    for (int i = 1; i <= n; ++i) {
        float x = hi * static_cast<float>(i) / n;
        float v = mf.eval(x);
        if (v > bestValue) {
            bestValue = v;
            best = x;
        }
    }
    float a = std::max(0.0f, best - hi / n), b = best + hi / n;
    for (int i = 0; i < 40; ++i) {
        float m1 = b - (b - a) * 0.618f, m2 = a + (b - a) * 0.618f;
        if (mf.eval(m1) < mf.eval(m2))
            a = m1;
        else
            b = m2;
    }
    return 0.5f * (a + b);
}
}  // namespace

TyreModel::TyreModel(const TyreParams& params) : params_(params) {
    peakKappa_ = findPeak(params_.longitudinal, 1.0f);
    peakAlpha_ = findPeak(params_.lateral, 0.8f);
}

float TyreModel::frictionCoefficient(float load) const {
    const float rel = load / params_.nominalLoad - 1.0f;
    // Clamped so an extreme load spike (kerb strike) cannot make grip vanish or explode.
    const float factor = std::clamp(1.0f - params_.loadSensitivity * rel, 0.6f, 1.3f);
    return params_.peakMu * factor * tyreGripScale();
}

TyreForce TyreModel::force(float kappa, float alpha, float load, float surfaceGrip) const {
    TyreForce out;
    if (load <= 0.0f) return out;
    const float sx = kappa / peakKappa_;
    const float sy = alpha / peakAlpha_;
    const float s = std::sqrt(sx * sx + sy * sy);
    if (s < 1e-7f) return out;
    const float d = frictionCoefficient(load) * surfaceGrip * load;
    // Each direction's curve is read at the combined slip and scaled by its share of it: pure
    // slip gives the pure curves, mixed slip stays inside the friction ellipse.
    out.longitudinal = d * params_.longitudinal.eval(s * peakKappa_) * (sx / s);
    out.lateral = -d * params_.lateral.eval(s * peakAlpha_) * (sy / s);
    return out;
}

}  // namespace vehicle
