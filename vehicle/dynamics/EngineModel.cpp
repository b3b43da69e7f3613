#include "vehicle/dynamics/EngineModel.h"

#include <algorithm>

namespace vehicle {

EngineModel::EngineModel(const EngineParams& params) : params_(params) {
    std::sort(params_.torqueCurve.begin(), params_.torqueCurve.end(),
              [](const TorquePoint& a, const TorquePoint& b) { return a.rpm < b.rpm; });
    for (const auto& p : params_.torqueCurve) peakTorque_ = std::max(peakTorque_, p.torque);
}

float EngineModel::curveTorque(float rpm) const {
    const auto& c = params_.torqueCurve;
    if (c.empty()) return 0.0f;
    if (rpm <= c.front().rpm) {
        // Below the first point the torque falls towards zero at 0 rpm.
        return c.front().rpm > 0.0f ? c.front().torque * std::max(rpm, 0.0f) / c.front().rpm
                                    : c.front().torque;
    }
    for (size_t i = 1; i < c.size(); ++i) {
        if (rpm <= c[i].rpm) {
            float t = (rpm - c[i - 1].rpm) / (c[i].rpm - c[i - 1].rpm);
            return c[i - 1].torque + t * (c[i].torque - c[i - 1].torque);
        }
    }
    return c.back().torque;
}

float EngineModel::frictionTorque(float rpm) const {
    return params_.frictionTorque + params_.frictionPerRpm * std::max(rpm, 0.0f);
}

float EngineModel::effectiveThrottle(float rpm, float throttle) const {
    float t = std::clamp(throttle, 0.0f, 1.0f);
    if (rpm >= params_.redlineRpm) return 0.0f;
    // Idle governor: just enough throttle to balance friction at idle, more the further below.
    const float avail = std::max(curveTorque(rpm), 1.0f);
    // Solves t·curve − (1 − t)·friction = gain·(idle − rpm) for t.
    const float fr = frictionTorque(rpm);
    const float need = fr + 0.5f * (params_.idleRpm - rpm);
    const float idle = std::clamp(need / (avail + fr), 0.0f, 1.0f);
    return std::max(t, idle);
}

float EngineModel::netTorque(float rpm, float throttle) const {
    // The curve is what the crank delivers, friction already paid; friction shows as engine
    // braking as the throttle closes.
    const float t = effectiveThrottle(rpm, throttle);
    return t * curveTorque(rpm) - (1.0f - t) * frictionTorque(rpm);
}

}  // namespace vehicle
