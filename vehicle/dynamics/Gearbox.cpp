/*
 * Picks gears automatically: each update advances the timers, then starts at most one shift from
 * the pedals, the forward speed and the clutch rpm. startShift changes gear_ at once and starts
 * shiftTimer_, from which the clutch limit and throttle cut are derived, so ratio() already gives
 * the new gear while the clutch is still held open.
 */
#include "vehicle/dynamics/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
constexpr float kPedal = 0.05f;      // a pedal counts as pressed above this
constexpr float kStandstill = 0.6f;  // m/s
constexpr float kReverseHoldSeconds = 0.35f;
// No shift back the other way this soon after one: wheelspin through an upshift would otherwise
// hunt between two gears.
constexpr float kShiftHoldSeconds = 1.0f;
}  // namespace

Gearbox::Gearbox(const CarDrivetrain& params, float redlineRpm)
    : params_(params), redline_(redlineRpm) {
    // ratio() indexes gears[g - 1], so at least one forward gear must exist.
    if (params_.gears.empty()) params_.gears = {3.0f};
}

float Gearbox::ratio(int gear) const {
    if (gear == 0) return 0.0f;
    if (gear < 0) return -params_.reverse * params_.finalDrive;
    int g = std::min(gear, forwardGears());
    return params_.gears[g - 1] * params_.finalDrive;
}

float Gearbox::downshiftRpm(int gear) const {
    if (gear <= 1) return 0.0f;
    // With gears 3.0 and 2.0 and a 7200 redline, second drops at 3360 rpm, which becomes 5040 rpm,
    // 70 % of redline, in first.
    return 0.7f * redline_ * params_.gears[gear - 1] / params_.gears[gear - 2];
}

float Gearbox::clutchLimit() const {
    if (!shifting() || params_.shiftTime <= 0.0f) return 1.0f;
    // Open for the first half, then closing linearly.
    float t = 1.0f - shiftTimer_ / params_.shiftTime;
    return std::clamp((t - 0.5f) * 2.0f, 0.0f, 1.0f);
}

void Gearbox::setGear(int gear) {
    gear_ = std::clamp(gear, -1, forwardGears());
    shiftTimer_ = 0.0f;
}

void Gearbox::startShift(int to) {
    upshift_ = to > gear_ && gear_ >= 1;
    gear_ = to;
    sinceShift_ = 0.0f;
    shiftTimer_ = params_.shiftTime;
}

void Gearbox::update(float dt, const ShiftInputs& in) {
    if (shiftTimer_ > 0.0f) shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);
    sinceShift_ += dt;
    const bool throttle = in.throttle > kPedal;
    const bool brake = in.brake > kPedal;
    const bool still = std::fabs(in.forwardSpeed) < kStandstill;
    standstillBrake_ = (still && brake && !throttle) ? standstillBrake_ + dt : 0.0f;

    if (gear_ <= 0) {
        // From reverse, first gear waits until the car rolls backwards slower than kStandstill;
        // from neutral it engages at once.
        if (throttle && (gear_ == 0 || in.forwardSpeed > -kStandstill)) {
            startShift(1);
        } else if (standstillBrake_ >= kReverseHoldSeconds && gear_ == 0) {
            startShift(-1);
        }
        return;
    }
    if (standstillBrake_ >= kReverseHoldSeconds) {
        startShift(-1);
        return;
    }
    if (shifting()) return;
    const bool settled = sinceShift_ >= kShiftHoldSeconds;
    if (gear_ < forwardGears() && in.clutchRpm > upshiftRpm()) {
        startShift(gear_ + 1);
    } else if (gear_ > 1 && in.clutchRpm < downshiftRpm(gear_) && (settled || !upshift_)) {
        startShift(gear_ - 1);
    }
}

}  // namespace vehicle
