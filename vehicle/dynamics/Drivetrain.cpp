#include "vehicle/dynamics/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
constexpr float kRpmPerRadS = 60.0f / (2.0f * 3.14159265f);
// Stiffness of a holding coupling, N·m per rad/s: far above I/h of any body here, so holding is
// effectively rigid, while the implicit solve keeps it stable.
constexpr float kHold = 2.0e5f;
}  // namespace

Drivetrain::Drivetrain(const CarSetup& setup)
    : setup_(setup), engine_(setup.engine), gearbox_(setup.drivetrain, setup.engine.redlineRpm) {
    engineOmega_ = setup.engine.idleRpm / kRpmPerRadS;
}

float Drivetrain::engineRpm() const { return engineOmega_ * kRpmPerRadS; }
void Drivetrain::setEngineRpm(float rpm) { engineOmega_ = rpm / kRpmPerRadS; }

float Drivetrain::clutchRpm(const std::array<WheelSpin, 4>& w) const {
    return 0.5f * (w[2].omega + w[3].omega) * gearbox_.ratio() * kRpmPerRadS;
}

void Drivetrain::updateControls(float dt, float driveThrottle, const ShiftInputs& in) {
    gearbox_.update(dt, in);
    throttle_ = gearbox_.throttleCut() ? 0.0f : std::clamp(driveThrottle, 0.0f, 1.0f);
    // The automatic clutch closes as the engine climbs from just above idle to the launch rpm,
    // like a centrifugal clutch: it never stalls and launches with some slip.
    const float idle = setup_.engine.idleRpm;
    const float start = idle + 250.0f;
    const float launch = std::max(setup_.drivetrain.launchRpm, start + 100.0f);
    // Squared, so a full-throttle launch lets the engine climb well into its torque before the
    // clutch holds it, while a gentle throttle still creeps away smoothly.
    float target = std::clamp((engineRpm() - start) / (launch - start), 0.0f, 1.0f);
    target *= target;
    if (gearbox_.gear() == 0) target = 0.0f;
    target = std::min(target, gearbox_.clutchLimit());
    // Closing rate-limited so launches and shift ends feel like a foot on a pedal; opening is
    // quick.
    const float rate = target > clutch_ ? 6.0f : 20.0f;
    clutch_ += std::clamp(target - clutch_, -rate * dt, rate * dt);
}

void Drivetrain::solve(float h, std::array<WheelSpin, 4>& w) {
    const float rpm = engineRpm();
    const float g = gearbox_.ratio();
    solver_.reset(5);
    solver_.setBody(0, setup_.engine.inertia, engineOmega_);
    solver_.addTorque(0, engine_.netTorque(rpm, throttle_));
    for (int i = 0; i < 4; ++i) {
        solver_.setBody(i + 1, w[i].inertia, w[i].omega);
        solver_.addSpring(i + 1, w[i].tyreStiffness, w[i].freeRollOmega);
        solver_.addCoupling({i + 1, 0, 0}, {1.0f, 0.0f, 0.0f}, 1, kHold, w[i].brakeTorque);
    }
    int clutch = -1;
    if (g != 0.0f && clutch_ > 0.0f) {
        const float cap = clutch_ * setup_.drivetrain.clutchCapacity * engine_.peakTorque();
        clutch = solver_.addCoupling({0, 3, 4}, {1.0f, -0.5f * g, -0.5f * g}, 3, kHold, cap);
    }
    // Limited slip: the locking torque grows with the drive torque at the axle.
    const float axleTorque = std::fabs(clutchTorque_ * g);
    const float lock = setup_.drivetrain.lsdPreload + setup_.drivetrain.lsdLock * axleTorque;
    solver_.addCoupling({3, 4, 0}, {1.0f, -1.0f, 0.0f}, 2, kHold, lock);
    solver_.solve(h);

    engineOmega_ = std::max(solver_.omega(0), 0.0f);
    for (int i = 0; i < 4; ++i) w[i].omega = solver_.omega(i + 1);
    clutchTorque_ = clutch >= 0 ? solver_.couplingTorque(clutch) : 0.0f;
}

}  // namespace vehicle
