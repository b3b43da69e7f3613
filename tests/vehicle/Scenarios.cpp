/*
 * Drives a CarRig through scripted manoeuvres and measures how the car responds. Each scenario
 * places the car, then loops: write the controls from the current state, advance one step, update
 * the measurements. Loop counts, rates and gains assume 60 steps per second, so a rig with another
 * step length would skew them. Loops are bounded, and a goal that is not reached in time leaves
 * its result field at the initial value.
 */
#include "tests/vehicle/Scenarios.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vehicle_test {

using engine::Vec3;

namespace {
constexpr float kG = 9.81f;
constexpr float kDeg = 180.0f / 3.14159265f;

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Drops the height, so suspension travel does not enter distances and speeds.
Vec3 flat(Vec3 v) { return Vec3(v.x, 0.0f, v.z); }

// Pure pursuit of a point `ahead` metres along a clockwise circle.
float pursueCircle(CarRig& rig, const Vec3& centre, float radius, float ahead) {
    auto s = rig.state();
    const Vec3 p = flat(s.position);
    Vec3 e = p - centre;
    float len = glm::length(e);
    // At the centre itself there is no radial direction; a fixed one avoids dividing by zero.
    e = len > 1e-3f ? e / len : Vec3(-1, 0, 0);
    const Vec3 t = glm::cross(e, engine::kUp);
    // Here `ahead` is an arc length, while the steering formula below uses it as the straight
    // distance; the two nearly agree while it is small against the radius.
    const float a = ahead / radius;
    const Vec3 target = centre + radius * (std::cos(a) * e + std::sin(a) * t);
    const Vec3 d = target - p;
    const Vec3 fwd = s.rotation * engine::kForward, right = s.rotation * engine::kRight;
    const float eta = std::atan2(glm::dot(d, right), glm::dot(d, fwd));
    const float wb = rig.model().setup().wheels.wheelbase;
    // Bicycle-model angle, in degrees to match maxSteerAngle. On a 30 m circle with 8 m ahead and
    // the car along the tangent, eta is 0.133 rad and 2 sin(eta) / 8 is 0.033 per metre, the
    // circle's own curvature of 1/30.
    const float delta = std::atan(2.0f * wb * std::sin(eta) / ahead) * kDeg;
    return std::clamp(delta / rig.model().setup().steering.maxSteerAngle, -1.0f, 1.0f);
}
}  // namespace

// Creeps the speed up until the car leaves the circle and keeps the best two-second mean of v² /
// r. For 30 m it starts at 13.3 m/s (0.6 g) and gains 0.15 m/s each second, so the full 60 s would
// ask for 22.3 m/s, about 1.7 g.
SkidpadResult skidpad(CarRig& rig, float radius) {
    rig.model().assists = false;
    const float start = std::sqrt(0.6f * kG * radius);
    rig.place(Vec3(0), 0.0f, start);
    const Vec3 centre(radius, 0.0f, 0.0f);
    SkidpadResult best;
    struct Sample {
        float v, r;
    };
    std::deque<Sample> window;
    const int windowSteps = 120;
    float target = start;
    for (int i = 0; i < 60 * 60; ++i) {
        auto s = rig.state();
        const float v = glm::length(flat(s.velocity));
        const float r = glm::length(flat(s.position) - centre);
        rig.controls().steer = pursueCircle(rig, centre, radius, std::max(6.0f, 0.6f * v));
        target += 0.15f / 60.0f;
        // Full throttle from 1.25 m/s below the target, none from about 0.42 m/s above it.
        rig.controls().throttle = clamp01(0.25f + 0.6f * (target - v));
        rig.controls().brake = 0.0f;
        rig.step();
        window.push_back({v, r});
        if (static_cast<int>(window.size()) > windowSteps) window.pop_front();
        // No window is judged in the first three seconds; the earliest one judged begins at step
        // 62, after the entry from a straight placement.
        if (i > 180 && static_cast<int>(window.size()) == windowSteps) {
            bool held = true;
            float sum = 0.0f;
            for (const Sample& w : window) {
                // One sample a metre or more off the radius rejects the whole window, so a brief
                // peak while running wide does not count as grip.
                held = held && std::fabs(w.r - radius) < 1.0f;
                sum += w.v * w.v / w.r;
            }
            if (held && sum / windowSteps / kG > best.lateralG) {
                best.lateralG = sum / windowSteps / kG;
                best.speed = v;
            }
        }
        if (std::fabs(r - radius) > 6.0f) break;  // lost it: the limit is behind us
    }
    return best;
}

AccelResult zeroTo100(CarRig& rig) {
    rig.model().assists = false;
    rig.place(Vec3(0), 0.0f, 0.0f);
    rig.run(0.5f);
    AccelResult out;
    // The clock starts after the half second of settling, which is therefore not timed.
    const double t0 = rig.time();
    int lastGear = rig.model().drivetrain().gear();
    float lastRpm = rig.model().drivetrain().engineRpm();
    for (int i = 0; i < 60 * 25; ++i) {
        rig.controls().throttle = 1.0f;
        rig.controls().steer = 0.0f;
        rig.step();
        const auto& dt = rig.model().drivetrain();
        const int gear = dt.gear();
        if (gear != lastGear) {
            if (gear < lastGear) out.upshiftsOnly = false;
            out.gears.push_back(gear);
            // lastRpm is still the value from the step before the change, the speed at which the
            // old gear was left. Engaging first from gear 0 is listed in gears but is not a shift,
            // so it adds no rpm.
            if (lastGear >= 1) out.shiftRpms.push_back(lastRpm);
            lastGear = gear;
        }
        lastRpm = dt.engineRpm();
        out.maxRpm = std::max(out.maxRpm, lastRpm);
        if (rig.model().speed() >= 100.0f / 3.6f) {
            out.seconds = static_cast<float>(rig.time() - t0);
            break;
        }
    }
    return out;
}

BrakeResult brake100To0(CarRig& rig) {
    rig.model().assists = false;
    rig.place(Vec3(0), 0.0f, 100.0f / 3.6f);
    const Vec3 start = flat(rig.state().position);
    BrakeResult out;
    for (int i = 0; i < 60 * 15; ++i) {
        rig.controls().throttle = 0.0f;
        rig.controls().brake = 1.0f;
        rig.controls().steer = 0.0f;
        rig.step();
        if (rig.model().speed() < 0.05f) {
            // Straight line from start to stop, not the length of the path driven.
            out.distance = glm::length(flat(rig.state().position) - start);
            break;
        }
    }
    return out;
}

// Kicks the car into a right-hand drift, holds it with feedback on angle and speed for the rest of
// 14 s, and reports the longest unbroken run inside the band.
DriftResult sustainedDrift(CarRig& rig, float targetAngle, float targetKmh, bool assists,
                           const DriftGains& gains) {
    auto& model = rig.model();
    model.assists = assists;
    const float maxSteer = model.setup().steering.maxSteerAngle;
    const Vec3 centre(30.0f, 0.0f, 0.0f);
    const float entry = gains.entryKmh / 3.6f;
    rig.place(Vec3(0), 0.0f, entry);
    // Settle into a right-hand circle, then kick the tail out with a handbrake flick.
    for (int i = 0; i < 120; ++i) {
        rig.controls().steer = pursueCircle(rig, centre, 30.0f, 8.0f);
        rig.controls().throttle = clamp01(0.3f + 0.5f * (entry - std::fabs(model.speed())));
        rig.step();
    }
    DriftResult out;
    float run = 0.0f, sumA = 0, sumV = 0, sumS = 0, sumK = 0;
    float runMin = 1e9f, runMax = 0.0f;
    bool runCounter = true;
    float integ = 0.0f;
    // Seeded from the current angle so that the first angleRate is zero rather than a jump.
    float prevAngle = -model.speedAngle();
    const int total = 60 * 14;
    for (int i = 0; i < total; ++i) {
        auto s = rig.state();
        const float angle = -model.speedAngle();  // + in a right-hand drift
        const float angleRate = (angle - prevAngle) * 60.0f;
        prevAngle = angle;
        const float kmh = std::fabs(model.speed()) * 3.6f;
        if (i < gains.kickSteps) {
            rig.controls().steer = 1.0f;
            rig.controls().throttle = gains.kickThrottle;
            rig.controls().handbrake = 1.0f;
        } else {
            rig.controls().handbrake = 0.0f;
            // Steering: the front wheels aim along the front axle's travel plus a slip that
            // trims the angle; throttle holds the angle against the tyres and, slower, the speed.
            const Vec3 fwd = s.rotation * engine::kForward, right = s.rotation * engine::kRight;
            const auto& w = model.wheels();
            const Vec3 axle = s.rotation * (0.5f * (w[0].hardpoint + w[1].hardpoint));
            const Vec3 vf = s.velocity + glm::cross(s.angularVelocity, axle);
            // The 0.1 m/s floor keeps the travel angle within 90 degrees either side, even if the
            // axle moves backwards.
            const float travel =
                std::atan2(glm::dot(vf, right), std::max(glm::dot(vf, fwd), 0.1f)) * kDeg;
            const float err = angle - targetAngle;
            const float slip = std::clamp(
                gains.steerBias - gains.steerP * err - gains.steerD * angleRate, -10.0f, 10.0f);
            // Without assists the driver has to add the counter-steer itself. With them it asks
            // only for the trim, scaled by the assist layer's reach at this speed instead of full
            // lock.
            const float delta = assists ? slip : travel + slip;
            const float reach =
                assists ? model.assistLayer().steerReach(std::fabs(model.speed())) : maxSteer;
            rig.controls().steer = std::clamp(delta / reach, -1.0f, 1.0f);
            const float vErr = targetKmh - kmh;
            // The clamp stops windup: however long the speed error lasts, the integral adds or
            // removes at most 30 * speedI of throttle.
            integ = std::clamp(integ + vErr / 60.0f, -30.0f, 30.0f);
            rig.controls().throttle =
                clamp01(gains.throttleBias + gains.speedP * vErr + gains.speedI * integ -
                        gains.angleP * err - gains.angleD * angleRate);
        }
        rig.step();
        const float a = -model.speedAngle();
        if (std::fabs(a) > 90.0f) out.spun = true;
        const float v = std::fabs(model.speed()) * 3.6f;
        const bool inBand = a >= 25.0f && a <= 45.0f && v >= 40.0f && v <= 80.0f;
        // One step outside the band ends the run and clears its sums. Kick steps count too if they
        // fall inside.
        if (inBand) {
            run += 1.0f / 60.0f;
            sumA += a;
            sumV += v;
            sumS += model.wheels()[0].steerAngle;
            sumK += 0.5f * (model.wheels()[2].slipRatio + model.wheels()[3].slipRatio);
            runMin = std::min(runMin, a);
            runMax = std::max(runMax, a);
            // Counter-steer: wheels pointing left of the heading (out of this right-hand turn).
            runCounter = runCounter && model.wheels()[0].steerAngle < 0.0f;
            // Results are overwritten only while the current run is the longest, so a shorter one
            // later leaves them alone. run * 60 turns seconds back into samples for the means: 5 s
            // is 300.
            if (run > out.heldSeconds) {
                const float n = run * 60.0f;
                out.heldSeconds = run;
                out.meanAngle = sumA / n;
                out.meanKmh = sumV / n;
                out.meanSteer = sumS / n;
                out.meanRearSlip = sumK / n;
                out.minAngle = runMin;
                out.maxAngle = runMax;
                out.counterSteered = runCounter;
            }
        } else {
            run = sumA = sumV = sumS = sumK = 0.0f;
            runMin = 1e9f;
            runMax = 0.0f;
            runCounter = true;
        }
    }
    return out;
}

// Half steer for one second with the handbrake on for the first half of it, then hands off. The
// peak angle is taken from that second only; recovery is timed from the release.
HandbrakeResult handbrakeTurn(CarRig& rig) {
    rig.model().assists = true;
    rig.place(Vec3(0), 0.0f, 60.0f / 3.6f);
    rig.run(0.5f);
    HandbrakeResult out;
    for (int i = 0; i < 60; ++i) {
        rig.controls().steer = 0.5f;
        rig.controls().handbrake = i < 30 ? 1.0f : 0.0f;
        rig.controls().throttle = 0.0f;
        rig.step();
        out.peakAngle = std::max(out.peakAngle, std::fabs(rig.model().speedAngle()));
    }
    rig.controls() = {};
    float below = -1.0f;
    for (int i = 1; i <= 60 * 4; ++i) {
        rig.step();
        const float a = std::fabs(rig.model().speedAngle());
        if (a < 4.0f) {
            // Keeps the start of the latest stretch under 4 degrees. Under at step 50, over at 70
            // and under for good from 90 gives 1.5 s, not 0.83.
            if (below < 0.0f) below = i / 60.0f;
        } else {
            below = -1.0f;
        }
    }
    out.recoverySeconds = below;
    return out;
}

// Watches ten seconds after two of settling. The assists flag stays as the caller left it.
RestResult restAtIdle(CarRig& rig) {
    rig.place(Vec3(0), 0.0f, 0.0f);
    rig.controls() = {};
    rig.run(2.0f);
    const Vec3 start = rig.state().position;
    RestResult out;
    out.rpmMin = 1e9f;
    for (int i = 0; i < 600; ++i) {
        rig.step();
        const float rpm = rig.model().drivetrain().engineRpm();
        out.rpmMin = std::min(out.rpmMin, rpm);
        out.rpmMax = std::max(out.rpmMax, rpm);
    }
    // Net displacement with height included, so late settling on the springs counts as creep too.
    out.creep = glm::length(rig.state().position - start);
    return out;
}

}  // namespace vehicle_test
