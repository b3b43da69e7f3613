#include "vehicle/dynamics/VehicleModel.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kRadToDeg = 180.0f / kPi;
// Below this ground speed slip is measured against it instead, so standing still does not divide
// by zero and the tyre acts as a stiff damper that holds the car in place.
constexpr float kSlipSpeedFloor = 1.0f;
constexpr float kAirDensity = 1.225f;
constexpr float kStandstill = 0.05f;  // m/s of horizontal speed below which the angle reads 0
}  // namespace

TravelReadout TravelReadout::of(float forward, float right) {
    TravelReadout r;
    r.speed = forward;
    if (std::hypot(forward, right) >= kStandstill) r.angle = std::atan2(right, forward) * kRadToDeg;
    return r;
}

VehicleModel::VehicleModel(const CarSetup& setup)
    : setup_(setup),
      tyre_(setup.tyre),
      drivetrain_(setup),
      assistLayer_(setup.assists, setup.steering.maxSteerAngle) {
    const CarWheels& w = setup_.wheels;
    const CarSuspension& s = setup_.suspension;
    const float g = 9.81f;
    const float zFront = -w.wheelbase * (1.0f - w.frontWeight);
    const float zRear = w.wheelbase * w.frontWeight;
    const float loadFront = setup_.body.mass * g * w.frontWeight * 0.5f;
    const float loadRear = setup_.body.mass * g * (1.0f - w.frontWeight) * 0.5f;
    const float minLength = s.bumpStopRange + 0.01f;
    restLength_[0] = std::clamp(s.travel - loadFront / s.springRate, minLength, s.travel);
    restLength_[1] = std::clamp(s.travel - loadRear / s.springRate, minLength, s.travel);
    const float centreY = -(setup_.body.centerOfMassHeight - w.radius);
    for (int i = 0; i < 4; ++i) {
        WheelState& ws = wheels_[i];
        ws.front = i < 2;
        ws.left = (i % 2) == 0;
        ws.driven = !ws.front;
        const float track = ws.front ? w.trackFront : w.trackRear;
        const float len = restLength_[ws.front ? 0 : 1];
        ws.hardpoint =
            Vec3(ws.left ? -0.5f * track : 0.5f * track, centreY + len, ws.front ? zFront : zRear);
        ws.suspensionLength = len;
    }
}

void VehicleModel::setMaxSteerAngle(float degrees) {
    degrees = std::clamp(degrees, 1.0f, 80.0f);
    if (degrees == setup_.steering.maxSteerAngle) return;
    setup_.steering.maxSteerAngle = degrees;
    assistLayer_ = DrivingAssists(setup_.assists, degrees);
}

float VehicleModel::restSuspensionLength(bool front) const { return restLength_[front ? 0 : 1]; }

Vec3 VehicleModel::wheelCenter(int i) const {
    return wheels_[i].hardpoint - Vec3(0.0f, wheels_[i].suspensionLength, 0.0f);
}

void VehicleModel::setRolling(float speed) {
    const float r = setup_.wheels.radius;
    for (WheelState& w : wheels_) w.omega = speed / r;
    Gearbox& box = drivetrain_.gearbox();
    if (std::fabs(speed) < 0.1f) {
        box.setGear(0);
        drivetrain_.setEngineRpm(setup_.engine.idleRpm);
        return;
    }
    if (speed < 0.0f) {
        box.setGear(-1);
    } else {
        int gear = 1;
        const float wheelRpm = speed / r * 60.0f / (2.0f * kPi);
        while (gear < box.forwardGears() &&
               wheelRpm * box.ratio(gear) > 0.75f * setup_.engine.redlineRpm)
            ++gear;
        box.setGear(gear);
    }
    const float rpm = std::fabs(speed / r * box.ratio() * 60.0f / (2.0f * kPi));
    drivetrain_.setEngineRpm(std::max(rpm, setup_.engine.idleRpm));
    drivetrain_.setClutchEngagement(rpm > setup_.drivetrain.launchRpm ? 1.0f : 0.0f);
}

void VehicleModel::castWheels(const ChassisState& body, GroundProbe& ground) {
    const Vec3 up = body.rotation * engine::kUp;
    const float r = setup_.wheels.radius;
    const float travel = setup_.suspension.travel;
    for (WheelState& w : wheels_) {
        // From one radius above the strut top, so a wheel pushed past full bump still finds the
        // ground instead of losing contact.
        const Vec3 origin = body.position + body.rotation * w.hardpoint + up * r;
        GroundHit hit;
        w.contact = false;
        if (ground.cast(origin, -up, travel + 2.0f * r, hit)) {
            const float len = hit.distance - 2.0f * r;
            if (len <= travel) {
                w.contact = true;
                w.suspensionLength = len;
                w.contactNormal = hit.normal;
                w.surface = std::move(hit.surface);
                const SurfaceProperties& sp = surfaces->lookup(w.surface);
                w.grip = sp.grip;
            }
        }
        if (!w.contact) {
            // The wheel drops to full droop at a finite speed rather than snapping.
            w.suspensionLength = std::min(travel, w.suspensionLength + 0.02f);
            w.load = 0.0f;
            w.force = {};
            w.slipSpeed = 0.0f;
        }
    }
}

void VehicleModel::updateSteering(const ChassisState& body, float dt) {
    const Vec3 fwd = body.rotation * engine::kForward;
    const Vec3 right = body.rotation * engine::kRight;
    const Vec3 axle = body.rotation * (0.5f * (wheels_[0].hardpoint + wheels_[1].hardpoint));
    const Vec3 vFront = body.velocity + glm::cross(body.angularVelocity, axle);
    const float fx = glm::dot(vFront, fwd), fy = glm::dot(vFront, right);
    const float travel = std::atan2(fy, std::max(fx, 1e-3f)) * kRadToDeg;
    const float speed = std::hypot(glm::dot(body.velocity, fwd), glm::dot(body.velocity, right));
    targetSteer_ = assistLayer_.steerAngle(controls.steer, assists, speed,
                                           glm::dot(body.velocity, fwd), travel);
    const float maxMove = setup_.steering.steerRate * dt;
    const float current = wheels_[0].steerAngle;
    const float next = current + std::clamp(targetSteer_ - current, -maxMove, maxMove);
    wheels_[0].steerAngle = wheels_[1].steerAngle = next;
}

float VehicleModel::tractionControlled(float throttle, float dt) {
    const CarAssists& a = setup_.assists;
    float target = 1.0f;
    if (assists && a.tractionSlip > 0.0f && std::fabs(readout_.angle) > a.tractionStartAngle &&
        readout_.speed > 3.0f) {
        float slip = 0.0f;
        for (const WheelState& w : wheels_)
            if (w.driven && w.contact) slip = std::max(slip, w.slipRatio);
        target = std::clamp(1.0f - (slip - a.tractionSlip) / a.tractionSlip, 0.15f, 1.0f);
    }
    // Cuts in fast, gives back a little slower, so it does not chatter against the wheel spin.
    const float rate = (target < tractionScale_ ? 12.0f : 4.0f) * dt;
    tractionScale_ += std::clamp(target - tractionScale_, -rate, rate);
    return throttle * tractionScale_;
}

void VehicleModel::step(ChassisState& body, GroundProbe& ground, float dt) {
    if (dt <= 0.0f) return;
    castWheels(body, ground);
    updateSteering(body, dt);

    const Vec3 fwd = body.rotation * engine::kForward;
    const Vec3 up = body.rotation * engine::kUp;
    const glm::mat3 rot = glm::mat3_cast(body.rotation);
    const glm::mat3 invInertia =
        rot *
        glm::mat3(glm::vec3(1.0f / body.inertia.x, 0, 0), glm::vec3(0, 1.0f / body.inertia.y, 0),
                  glm::vec3(0, 0, 1.0f / body.inertia.z)) *
        glm::transpose(rot);
    const float invMass = 1.0f / body.mass;
    const CarSuspension& susp = setup_.suspension;
    const CarWheels& wp = setup_.wheels;
    const float radius = wp.radius;

    // Pedals: in reverse the brake pedal drives and the throttle brakes, as automatics in games do.
    const float throttle = tractionControlled(std::clamp(controls.throttle, 0.0f, 1.0f), dt);
    const float brakePedal = std::clamp(controls.brake, 0.0f, 1.0f);
    const float handbrake = std::clamp(controls.handbrake, 0.0f, 1.0f);
    const bool reverse = drivetrain_.gear() < 0;
    const float drive = reverse ? brakePedal : throttle;
    const float brake = reverse ? throttle : brakePedal;
    {
        ShiftInputs in;
        std::array<WheelSpin, 4> spins{};
        for (int i = 0; i < 4; ++i) spins[i].omega = wheels_[i].omega;
        in.clutchRpm = drivetrain_.clutchRpm(spins);
        in.throttle = throttle;
        in.brake = brakePedal;
        in.forwardSpeed = glm::dot(body.velocity, fwd);
        drivetrain_.updateControls(dt, drive, in);
    }

    std::array<Vec3, 4> armHardpoint{}, wheelFwd{}, wheelLat{};
    for (int i = 0; i < 4; ++i) {
        armHardpoint[i] = body.rotation * wheels_[i].hardpoint;
        const float steer = wheels_[i].steerAngle / kRadToDeg;
        const Vec3 heading = body.rotation * Vec3(std::sin(steer), 0.0f, -std::cos(steer));
        const Vec3 n = wheels_[i].contactNormal;
        Vec3 f = heading - n * glm::dot(heading, n);
        const float fl = glm::length(f);
        wheelFwd[i] = fl > 1e-6f ? f / fl : fwd;
        wheelLat[i] = glm::cross(wheelFwd[i], n);
    }

    const int n = std::max(substeps, 1);
    const float h = dt / static_cast<float>(n);
    Vec3 forceSum(0.0f);
    float loadSum = 0.0f;
    for (int sub = 0; sub < n; ++sub) {
        Vec3 force = body.gravity * body.mass;
        Vec3 torque(0.0f);

        // Suspension: spring from full droop, separate bump and rebound damping, bump stop, then
        // the anti-roll bars move load across each axle.
        std::array<float, 4> compression{}, strut{}, spring{};
        for (int i = 0; i < 4; ++i) {
            const Vec3 vHard = body.velocity + glm::cross(body.angularVelocity, armHardpoint[i]);
            strut[i] = glm::dot(vHard, up);  // + extending
            compression[i] = wheels_[i].contact ? susp.travel - wheels_[i].suspensionLength : 0.0f;
        }
        for (int i = 0; i < 4; ++i) {
            if (!wheels_[i].contact) continue;
            float f = susp.springRate * compression[i];
            f += strut[i] < 0.0f ? -strut[i] * susp.bumpDamping : -strut[i] * susp.reboundDamping;
            const float intoStop = susp.bumpStopRange - wheels_[i].suspensionLength;
            if (intoStop > 0.0f) f += susp.bumpStopRate * intoStop;
            const int other = i ^ 1;
            const float bar = wheels_[i].front ? susp.antiRollFront : susp.antiRollRear;
            f += bar * (compression[i] - compression[other]);
            spring[i] = std::max(f, 0.0f);
        }

        std::array<WheelSpin, 4> spins{};
        std::array<float, 4> vx{}, vy{}, vden{}, kx{}, alpha{};
        std::array<Vec3, 4> armContact{};
        for (int i = 0; i < 4; ++i) {
            WheelState& w = wheels_[i];
            WheelSpin& s = spins[i];
            s.inertia = wp.inertia;
            s.omega = w.omega;
            const float rr = wp.rollingResistance *
                             (w.contact ? surfaces->lookup(w.surface).rollingResistance : 0.0f);
            float brakeCap =
                brake * (w.front ? setup_.brakes.frontTorque : setup_.brakes.rearTorque);
            if (!w.contact) {
                s.brakeTorque =
                    brakeCap + (w.front ? 0.0f : handbrake * setup_.brakes.handbrakeTorque) + 2.0f;
                continue;
            }
            w.load = spring[i];
            armContact[i] = armHardpoint[i] - up * (w.suspensionLength + radius);
            const Vec3 vc = body.velocity + glm::cross(body.angularVelocity, armContact[i]);
            vx[i] = glm::dot(vc, wheelFwd[i]);
            vy[i] = glm::dot(vc, wheelLat[i]);
            vden[i] = std::max(std::fabs(vx[i]), kSlipSpeedFloor);
            alpha[i] = std::atan(vy[i] / vden[i]);
            // Secant stiffness of the combined curve at the current slip: the force it gives now,
            // per unit slip, so the implicit wheel update stays inside the curve past the peak.
            const float kappa = (w.omega * radius - vx[i]) / vden[i];
            const float kEval = std::fabs(kappa) < 1e-3f ? 1e-3f : kappa;
            const TyreForce fe = tyre_.force(kEval, alpha[i], w.load, w.grip);
            kx[i] = std::max(fe.longitudinal / kEval, 0.0f) / vden[i];
            s.tyreStiffness = kx[i] * radius * radius;
            s.freeRollOmega = vx[i] / radius;
            if (setup_.brakes.antiLock && std::fabs(vx[i]) > 1.0f) {
                // Anti-lock: never ask more than the tyre can pass just below its peak, leaving
                // what cornering already uses of the friction ellipse.
                const float peak = tyre_.frictionCoefficient(w.load) * w.grip * w.load;
                const float lat = std::min(std::fabs(w.force.lateral) / std::max(peak, 1.0f), 1.0f);
                const float avail = peak * std::sqrt(std::max(1.0f - lat * lat, 0.05f));
                // A wheel already past the peak towards locking is let go, so it spins back up.
                const float over = (-kappa - tyre_.peakSlipRatio()) / tyre_.peakSlipRatio();
                const float release = std::clamp(1.0f - over, 0.0f, 1.0f);
                brakeCap = std::min(brakeCap, 0.97f * avail * radius * release);
            }
            s.brakeTorque = brakeCap +
                            (w.front ? 0.0f : handbrake * setup_.brakes.handbrakeTorque) +
                            rr * w.load * radius;
        }

        drivetrain_.solve(h, spins);

        for (int i = 0; i < 4; ++i) {
            WheelState& w = wheels_[i];
            w.omega = spins[i].omega;
            if (!w.contact) continue;
            const float kappa = (w.omega * radius - vx[i]) / vden[i];
            const TyreForce tf = tyre_.force(kappa, alpha[i], w.load, w.grip);
            const float peak = tyre_.frictionCoefficient(w.load) * w.grip * w.load;
            // Longitudinal force as the wheel felt it in the implicit solve, so wheel and chassis
            // exchange the same impulse.
            float fxl = std::clamp(kx[i] * (w.omega * radius - vx[i]), -peak, peak);
            w.force.longitudinal = fxl;
            w.force.lateral = tf.lateral;
            w.slipRatio = kappa;
            w.slipAngle = alpha[i] * kRadToDeg;
            w.slipSpeed = std::hypot(w.omega * radius - vx[i], vy[i]);
            const Vec3 tyreForce = wheelFwd[i] * fxl + wheelLat[i] * tf.lateral;
            force += tyreForce + up * w.load;
            torque +=
                glm::cross(armContact[i], tyreForce) + glm::cross(armHardpoint[i], up * w.load);
            if (sub == n - 1) {
                forceSum += tyreForce;
                loadSum += w.load;
            }
        }

        const float speed = glm::length(body.velocity);
        force -= body.velocity * (0.5f * kAirDensity * setup_.body.dragArea * speed);

        // Arcade yaw damping, only far sideways.
        {
            const Vec3 right = body.rotation * engine::kRight;
            const TravelReadout tr =
                TravelReadout::of(glm::dot(body.velocity, fwd), glm::dot(body.velocity, right));
            const float yawRate = -glm::dot(body.angularVelocity, up);
            const float yawTorque =
                assistLayer_.yawDampingTorque(assists, tr.angle, yawRate, speed);
            torque += -up * yawTorque;
        }

        body.velocity += force * (invMass * h);
        body.angularVelocity += invInertia * (torque * h);

        // The struts move with the body through the substeps; the next step's casts correct any
        // drift.
        for (int i = 0; i < 4; ++i) {
            if (!wheels_[i].contact) continue;
            const Vec3 vHard = body.velocity + glm::cross(body.angularVelocity, armHardpoint[i]);
            wheels_[i].suspensionLength += glm::dot(vHard, up) * h;
        }
    }

    for (int i = 0; i < 4; ++i) {
        WheelState& w = wheels_[i];
        w.spinAngle = std::fmod(w.spinAngle + w.omega * dt, 2.0f * kPi);
        if (w.contact)
            w.contactPoint = body.position + armHardpoint[i] - up * (w.suspensionLength + radius);
    }
    const Vec3 right = body.rotation * engine::kRight;
    readout_ = TravelReadout::of(glm::dot(body.velocity, fwd), glm::dot(body.velocity, right));
    yawRate_ = -glm::dot(body.angularVelocity, up);
    tyreForceTotal_ = forceSum;
    loadTotal_ = loadSum;
}

}  // namespace vehicle
