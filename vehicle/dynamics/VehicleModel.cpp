/*
 * Advances the car's velocities by one step from wheel casts, steering, pedals, driveline and tyre
 * forces. step() fixes the geometry once in a StepFrame, then repeats suspension, wheel spin, tyre
 * force and integration in substeps. The frame stays valid throughout because the substeps change
 * velocities and strut lengths but not the body's position or rotation, which are left to the
 * caller. WheelState carries results between phases, and some readings, such as slip ratio and
 * travel angle, feed the traction control of the following step.
 */
#include "vehicle/dynamics/VehicleModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "vehicle/dynamics/FastAtan.h"
#include "vehicle/dynamics/VehicleModelTuning.h"

namespace vehicle {

using engine::Vec3;
using namespace model_tuning;

// Below kStandstill the direction of travel is mostly noise, so the angle keeps its default.
// Otherwise it is signed, positive to the right: 10 m/s forward with 10 m/s right gives 45
// degrees, and rolling straight back gives 180 in size.
TravelReadout TravelReadout::of(float forward, float right) {
    TravelReadout r;
    r.speed = forward;
    if (engine::portable::hypot(forward, right) >= kStandstill)
        r.angle = engine::portable::atan2(right, forward) * kRadToDeg;
    return r;
}

VehicleModel::VehicleModel(const CarSetup& setup)
    : setup_(setup),
      tyre_(setup.tyre),
      drivetrain_(setup),
      assistLayer_(setup.assists, setup.steering.maxSteerAngle) {
    const CarWheels& w = setup_.wheels;
    const CarSuspension& s = setup_.suspension;
    // Places the axles around the centre of mass so that static loads balance; forward is −z. With
    // a 2.5 m wheelbase and 0.54 front weight, the front axle is 1.15 m ahead and the rear 1.35 m
    // behind, and 0.54 · 1.15 equals 0.46 · 1.35.
    const float zFront = -w.wheelbase * (1.0f - w.frontWeight);
    const float zRear = w.wheelbase * w.frontWeight;
    const float loadFront = setup_.body.mass * kGravity * w.frontWeight * 0.5f;
    const float loadRear = setup_.body.mass * kGravity * (1.0f - w.frontWeight) * 0.5f;
    const float minLength = s.bumpStopRange + kRestClearanceOverBumpStop;
    // Rest length is full travel less the spring's static compression: 3000 N on a 30000 N/m
    // spring takes 0.1 m off. The lower clamp keeps the resting car clear of its bump stops, and
    // needs minLength to be no greater than travel.
    restLength_[0] = std::clamp(s.travel - loadFront / s.springRate, minLength, s.travel);
    restLength_[1] = std::clamp(s.travel - loadRear / s.springRate, minLength, s.travel);
    // Wheel centre height relative to the centre of mass, with the car at rest. The hardpoint sits
    // one rest length above it, so wheelCenter() returns to this height when the strut is at rest
    // length.
    const float centreY = -(setup_.body.centerOfMassHeight - w.radius);
    for (int i = 0; i < 4; ++i) {
        WheelState& ws = wheels_[i];
        // Wheel order is front left, front right, rear left, rear right. Other code relies on it:
        // updateSteering uses 0 and 1 as the front pair, and suspensionLoads finds the wheel
        // across the axle with i ^ 1.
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
    degrees = std::clamp(degrees, kMinSteerLock, kMaxSteerLock);
    if (degrees == setup_.steering.maxSteerAngle) return;
    setup_.steering.maxSteerAngle = degrees;
    // The assist layer holds its own copy of the lock, so it is rebuilt along with the setup. The
    // wheels are not moved here; updateSteering brings them to the new range at the normal
    // steering rate.
    assistLayer_ = DrivingAssists(setup_.assists, degrees);
}

float VehicleModel::restSuspensionLength(bool front) const { return restLength_[front ? 0 : 1]; }

Vec3 VehicleModel::wheelCenter(int i) const {
    return wheels_[i].hardpoint - Vec3(0.0f, wheels_[i].suspensionLength, 0.0f);
}

// Puts wheels, gear, engine and clutch in agreement for a car already moving at `speed`, so that
// the next step does not start with a jolt of slip. Negative speeds select reverse, and near zero
// the box goes to neutral at idle.
void VehicleModel::setRolling(float speed) {
    const float r = setup_.wheels.radius;
    for (WheelState& w : wheels_) w.omega = speed / r;
    Gearbox& box = drivetrain_.gearbox();
    if (std::fabs(speed) < kRollingStandstill) {
        box.setGear(0);
        drivetrain_.setEngineRpm(setup_.engine.idleRpm);
        return;
    }
    if (speed < 0.0f) {
        box.setGear(-1);
    } else {
        int gear = 1;
        const float wheelRpm = speed / r * 60.0f / (2.0f * kPi);
        // Takes the lowest gear that keeps the engine at or under the chosen share of redline, or
        // top gear if none does. At 20 m/s on a 0.32 m wheel the wheel turns at about 597 rpm, so
        // an overall ratio of 10 means about 5970 engine rpm.
        while (gear < box.forwardGears() &&
               wheelRpm * box.ratio(gear) > kRollingRedlineShare * setup_.engine.redlineRpm)
            ++gear;
        box.setGear(gear);
    }
    // Must follow setGear, since ratio() reads the current gear. The absolute value covers
    // reverse, where speed and ratio are both negative, and the engine is never set below idle.
    const float rpm = std::fabs(speed / r * box.ratio() * 60.0f / (2.0f * kPi));
    drivetrain_.setEngineRpm(std::max(rpm, setup_.engine.idleRpm));
    // Above launch rpm the clutch starts fully closed; at or below it the clutch starts open, so
    // the slow wheels do not drag the engine down.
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
            // The cast starts one radius above the hardpoint and the tyre reaches one radius below
            // the wheel centre, so both come off the distance. With a 0.3 m radius, a hit at 0.9 m
            // means a 0.3 m strut. A length beyond travel means the ground is out of reach and the
            // wheel counts as airborne.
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
            // An airborne wheel extends gradually towards full droop. Its load, force and slip
            // speed are cleared because the later phases skip wheels without contact and would
            // leave old values in place.
            w.suspensionLength = std::min(travel, w.suspensionLength + kDroopPerStep);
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
    // Velocity at the middle of the front axle, including the part due to yaw, so the
    // counter-steer follows where the front of the car is going and not just its centre of mass.
    const Vec3 vFront = body.velocity + glm::cross(body.angularVelocity, axle);
    const float fx = glm::dot(vFront, fwd), fy = glm::dot(vFront, right);
    // The floor on forward speed keeps the angle within ±90 degrees and stops it flipping round at
    // a standstill or in reverse.
    const float travel =
        engine::portable::atan2(fy, std::max(fx, kSteerMinForwardSpeed)) * kRadToDeg;
    const float speed =
        engine::portable::hypot(glm::dot(body.velocity, fwd), glm::dot(body.velocity, right));
    targetSteer_ = assistLayer_.steerAngle(controls.steer, assists, speed,
                                           glm::dot(body.velocity, fwd), travel);
    // Limits how far the wheels turn per step: at 200 degrees per second and a 0.01 s step they
    // move at most 2 degrees towards the target. Both front wheels share one angle.
    const float maxMove = setup_.steering.steerRate * dt;
    const float current = wheels_[0].steerAngle;
    const float next = current + std::clamp(targetSteer_ - current, -maxMove, maxMove);
    wheels_[0].steerAngle = wheels_[1].steerAngle = next;
}

VehicleModel::StepFrame VehicleModel::stepFrame(const ChassisState& body) const {
    StepFrame frame;
    frame.fwd = body.rotation * engine::kForward;
    frame.up = body.rotation * engine::kUp;
    const glm::mat3 rot = glm::mat3_cast(body.rotation);
    // Inverse inertia is diagonal in body axes; rotating it into world axes lets integrate() apply
    // world-space torque directly. The body's mass and inertia components must be nonzero.
    frame.invInertia =
        rot *
        glm::mat3(glm::vec3(1.0f / body.inertia.x, 0, 0), glm::vec3(0, 1.0f / body.inertia.y, 0),
                  glm::vec3(0, 0, 1.0f / body.inertia.z)) *
        glm::transpose(rot);
    frame.invMass = 1.0f / body.mass;
    // Each wheel's heading flattened onto its contact plane, and the axis across it.
    for (int i = 0; i < 4; ++i) {
        frame.armHardpoint[i] = body.rotation * wheels_[i].hardpoint;
        const float steer = wheels_[i].steerAngle / kRadToDeg;
        const Vec3 heading =
            body.rotation * Vec3(engine::portable::sin(steer), 0.0f, -engine::portable::cos(steer));
        const Vec3 n = wheels_[i].contactNormal;
        Vec3 f = heading - n * glm::dot(heading, n);
        const float fl = glm::length(f);
        // If the heading is almost parallel to the contact normal, nothing usable is left after
        // flattening, and the body's forward stands in to avoid dividing by a tiny length.
        frame.wheelFwd[i] = fl > kMinHeadingLength ? f / fl : frame.fwd;
        frame.wheelLat[i] = glm::cross(frame.wheelFwd[i], n);
    }
    return frame;
}

// Scales the throttle by a factor that persists between steps. It reads the slip ratios and travel
// angle left by the previous step, so it must run before they are refreshed. With the assists off
// the target is 1, and any remaining cut still fades out at the limited rate.
float VehicleModel::tractionControlled(float throttle, float dt) {
    const CarAssists& a = setup_.assists;
    float target = 1.0f;
    if (assists && a.tractionSlip > 0.0f && std::fabs(readout_.angle) > a.tractionStartAngle &&
        readout_.speed > 3.0f) {
        float slip = 0.0f;
        for (const WheelState& w : wheels_)
            if (w.driven && w.contact) slip = std::max(slip, w.slipRatio);
        // Slip up to tractionSlip leaves the throttle alone, and more cuts it linearly: with a
        // limit of 0.1, a slip of 0.15 gives 0.5. At least 15 % remains so the driven wheels keep
        // some drive.
        target = std::clamp(1.0f - (slip - a.tractionSlip) / a.tractionSlip, 0.15f, 1.0f);
    }
    // Cuts in fast, gives back a little slower, so it does not chatter against the wheel spin.
    const float rate = (target < tractionScale_ ? 12.0f : 4.0f) * dt;
    tractionScale_ += std::clamp(target - tractionScale_, -rate, rate);
    return throttle * tractionScale_;
}

VehicleModel::Pedals VehicleModel::readPedals(float throttle) const {
    Pedals p;
    p.throttle = throttle;
    p.brakePedal = std::clamp(controls.brake, 0.0f, 1.0f);
    p.handbrake = std::clamp(controls.handbrake, 0.0f, 1.0f);
    // As automatics in games do.
    const bool reverse = drivetrain_.gear() < 0;
    // In reverse the pedals swap roles: the brake pedal drives and the throttle brakes. The
    // unswapped values are kept too.
    p.drive = reverse ? p.brakePedal : p.throttle;
    p.brake = reverse ? p.throttle : p.brakePedal;
    return p;
}

void VehicleModel::updateDrivetrainControls(const ChassisState& body, const StepFrame& frame,
                                            const Pedals& pedals, float dt) {
    ShiftInputs in;
    std::array<WheelSpin, 4> spins{};
    for (int i = 0; i < 4; ++i) spins[i].omega = wheels_[i].omega;
    in.clutchRpm = drivetrain_.clutchRpm(spins);
    // The gearbox gets the pedals before the reverse swap, because it picks direction from which
    // pedal is down: throttle leaves reverse, a held brake selects it.
    in.throttle = pedals.throttle;
    in.brake = pedals.brakePedal;
    in.forwardSpeed = glm::dot(body.velocity, frame.fwd);
    drivetrain_.updateControls(dt, pedals.drive, in);
}

// Spring from full droop, separate bump and rebound damping, bump stop, then the anti-roll bars
// move load across each axle. Returns each strut's push, N (0 off the ground).
std::array<float, 4> VehicleModel::suspensionLoads(const ChassisState& body,
                                                   const StepFrame& frame) const {
    const CarSuspension& susp = setup_.suspension;
    std::array<float, 4> compression{}, strut{}, spring{};
    for (int i = 0; i < 4; ++i) {
        const Vec3 vHard = body.velocity + glm::cross(body.angularVelocity, frame.armHardpoint[i]);
        strut[i] = glm::dot(vHard, frame.up);  // + extending
        // All four compressions are gathered before the force loop because the anti-roll bar needs
        // both sides of an axle. A wheel off the ground counts as uncompressed.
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
        // The more compressed side gains what the other loses: with a 10000 N/m bar and
        // compressions of 0.06 and 0.04 m, one side gets +200 N and the other −200 N.
        f += bar * (compression[i] - compression[other]);
        // The ground can push a wheel but not pull it, so fast rebound or the bar can at most
        // unload it.
        spring[i] = std::max(f, 0.0f);
    }
    return spring;
}

// Each wheel as the driveline solve needs it: the tyre's stiffness against the wheel's spin and
// what the brakes, handbrake and rolling resistance may hold back.
void VehicleModel::prepareWheelSpins(const ChassisState& body, const StepFrame& frame,
                                     const Pedals& pedals, const std::array<float, 4>& spring,
                                     std::array<WheelSpin, 4>& spins,
                                     std::array<ContactSlip, 4>& slips) {
    const float radius = setup_.wheels.radius;
    for (int i = 0; i < 4; ++i) {
        WheelState& w = wheels_[i];
        WheelSpin& s = spins[i];
        ContactSlip& c = slips[i];
        s.inertia = setup_.wheels.inertia;
        s.omega = w.omega;
        const float rr = setup_.wheels.rollingResistance *
                         (w.contact ? surfaces->lookup(w.surface).rollingResistance : 0.0f);
        float brakeCap =
            pedals.brake * (w.front ? setup_.brakes.frontTorque : setup_.brakes.rearTorque);
        const float handbrakeTorque =
            w.front ? 0.0f : pedals.handbrake * setup_.brakes.handbrakeTorque;
        if (!w.contact) {
            // With no ground there is no tyre stiffness to solve for; only the brakes and a small
            // drag act on the spin.
            s.brakeTorque = brakeCap + handbrakeTorque + kAirborneWheelDrag;
            continue;
        }
        w.load = spring[i];
        c.armContact = frame.armHardpoint[i] - frame.up * (w.suspensionLength + radius);
        const Vec3 vc = body.velocity + glm::cross(body.angularVelocity, c.armContact);
        c.vx = glm::dot(vc, frame.wheelFwd[i]);
        c.vy = glm::dot(vc, frame.wheelLat[i]);
        // The floor keeps slip ratio and slip angle finite as the car comes to rest.
        c.vden = std::max(std::fabs(c.vx), kSlipSpeedFloor);
        c.alpha = fastAtan(c.vy / c.vden);
        // Secant stiffness of the combined curve at the current slip: the force it gives now,
        // per unit slip, so the implicit wheel update stays inside the curve past the peak.
        const float kappa = (w.omega * radius - c.vx) / c.vden;
        // Stiffness is force divided by slip, which would be 0/0 at zero slip, so a small minimum
        // slip is used there.
        const float kEval = std::fabs(kappa) < kMinStiffnessSlip ? kMinStiffnessSlip : kappa;
        const TyreForce fe = tyre_.force(kEval, c.alpha, w.load, w.grip);
        // Force per m/s of slip speed. For example, 3000 N at slip 0.1 and 20 m/s gives 1500 N per
        // m/s, and with a 0.3 m radius a stiffness of 135 N·m per rad/s at the wheel.
        c.kx = std::max(fe.longitudinal / kEval, 0.0f) / c.vden;
        s.tyreStiffness = c.kx * radius * radius;
        s.freeRollOmega = c.vx / radius;
        // Anti-lock limits only the foot brake. The handbrake is added afterwards, so it can still
        // lock the rear wheels.
        if (setup_.brakes.antiLock && std::fabs(c.vx) > kAntiLockMinSpeed)
            brakeCap = antiLockBrakeCap(w, brakeCap, kappa);
        s.brakeTorque = brakeCap + handbrakeTorque + rr * w.load * radius;
    }
}

// Never asks more than the tyre can pass just below its peak, leaving what cornering already uses
// of the friction ellipse.
float VehicleModel::antiLockBrakeCap(const WheelState& w, float brakeCap, float slipRatio) const {
    const float peak = tyre_.frictionCoefficient(w.load) * w.grip * w.load;
    // The lateral force is the one last stored by applyTyreForces. If it uses 0.6 of the peak, the
    // square root leaves 0.8 for braking.
    const float lat = std::min(std::fabs(w.force.lateral) / std::max(peak, kAntiLockMinPeak), 1.0f);
    const float avail = peak * std::sqrt(std::max(1.0f - lat * lat, kAntiLockMinEllipse));
    // A wheel already past the peak towards locking is let go, so it spins back up.
    const float over = (-slipRatio - tyre_.peakSlipRatio()) / tyre_.peakSlipRatio();
    // With the peak at slip 0.1, braking torque is kept whole down to −0.1, halved at −0.15 and
    // gone at −0.2.
    const float release = std::clamp(1.0f - over, 0.0f, 1.0f);
    return std::min(brakeCap, kAntiLockPeakShare * avail * setup_.wheels.radius * release);
}

// The solved spins become tyre forces on the chassis, with the struts' push.
void VehicleModel::applyTyreForces(const StepFrame& frame, const std::array<WheelSpin, 4>& spins,
                                   const std::array<ContactSlip, 4>& slips, SubstepLoads& loads) {
    const float radius = setup_.wheels.radius;
    for (int i = 0; i < 4; ++i) {
        WheelState& w = wheels_[i];
        const ContactSlip& c = slips[i];
        // Copied before the contact test, so airborne wheels also keep their solved spin.
        w.omega = spins[i].omega;
        if (!w.contact) continue;
        const float kappa = (w.omega * radius - c.vx) / c.vden;
        const TyreForce tf = tyre_.force(kappa, c.alpha, w.load, w.grip);
        const float peak = tyre_.frictionCoefficient(w.load) * w.grip * w.load;
        // Longitudinal force as the wheel felt it in the implicit solve, so wheel and chassis
        // exchange the same impulse.
        const float fxl = std::clamp(c.kx * (w.omega * radius - c.vx), -peak, peak);
        w.force.longitudinal = fxl;
        w.force.lateral = tf.lateral;
        w.slipRatio = kappa;
        w.slipAngle = c.alpha * kRadToDeg;
        w.slipSpeed = engine::portable::hypot(w.omega * radius - c.vx, c.vy);
        const Vec3 tyreForce = frame.wheelFwd[i] * fxl + frame.wheelLat[i] * tf.lateral;
        loads.force += tyreForce + frame.up * w.load;
        // Tyre force acts at the contact patch and the strut's push at the hardpoint, so each has
        // its own lever arm about the centre of mass.
        loads.torque += glm::cross(c.armContact, tyreForce) +
                        glm::cross(frame.armHardpoint[i], frame.up * w.load);
        loads.tyreForce += tyreForce;
        loads.load += w.load;
    }
}

void VehicleModel::addDragAndYawDamping(const ChassisState& body, const StepFrame& frame,
                                        SubstepLoads& loads) const {
    const float speed = glm::length(body.velocity);
    // Velocity times speed gives the square law while keeping the direction, so drag opposes the
    // motion.
    loads.force -= body.velocity * (0.5f * kAirDensity * setup_.body.dragArea * speed);
    // Arcade yaw damping, only far sideways.
    const Vec3 right = body.rotation * engine::kRight;
    const TravelReadout tr =
        TravelReadout::of(glm::dot(body.velocity, frame.fwd), glm::dot(body.velocity, right));
    // Rotation about up is counter-clockwise positive, while the assist layer counts clockwise as
    // positive. The sign is flipped here and flipped back when the torque is added.
    const float yawRate = -glm::dot(body.angularVelocity, frame.up);
    const float yawTorque = assistLayer_.yawDampingTorque(assists, tr.angle, yawRate, speed);
    loads.torque += -frame.up * yawTorque;
}

void VehicleModel::integrate(ChassisState& body, const StepFrame& frame, const SubstepLoads& loads,
                             float h) {
    // Velocities are updated first and the struts then move with the new ones, which keeps the
    // stiff springs steadier than using the old velocities. The next substep's spring forces read
    // these lengths.
    body.velocity += loads.force * (frame.invMass * h);
    body.angularVelocity += frame.invInertia * (loads.torque * h);
    // The struts move with the body through the substeps; the next step's casts correct any drift.
    for (int i = 0; i < 4; ++i) {
        if (!wheels_[i].contact) continue;
        const Vec3 vHard = body.velocity + glm::cross(body.angularVelocity, frame.armHardpoint[i]);
        wheels_[i].suspensionLength += glm::dot(vHard, frame.up) * h;
    }
}

void VehicleModel::finishStep(const ChassisState& body, const StepFrame& frame,
                              const SubstepLoads& lastLoads, float dt) {
    const float radius = setup_.wheels.radius;
    for (int i = 0; i < 4; ++i) {
        WheelState& w = wheels_[i];
        // fmod keeps the angle small so precision does not fade over a long drive; it stays
        // negative for a wheel turning backwards.
        w.spinAngle = std::fmod(w.spinAngle + w.omega * dt, 2.0f * kPi);
        if (w.contact)
            w.contactPoint =
                body.position + frame.armHardpoint[i] - frame.up * (w.suspensionLength + radius);
    }
    const Vec3 right = body.rotation * engine::kRight;
    readout_ =
        TravelReadout::of(glm::dot(body.velocity, frame.fwd), glm::dot(body.velocity, right));
    yawRate_ = -glm::dot(body.angularVelocity, frame.up);
    // The totals come from the last substep alone, not an average over the step, and the tyre
    // total leaves out gravity, drag and strut forces.
    tyreForceTotal_ = lastLoads.tyreForce;
    loadTotal_ = lastLoads.load;
}

void VehicleModel::step(ChassisState& body, GroundProbe& ground, float dt) {
    if (dt <= 0.0f) return;
    // The order matters: stepFrame needs the contact normals from the casts and the new steering
    // angles to build the wheel axes.
    castWheels(body, ground);
    updateSteering(body, dt);
    const StepFrame frame = stepFrame(body);
    const Pedals pedals =
        readPedals(tractionControlled(std::clamp(controls.throttle, 0.0f, 1.0f), dt));
    updateDrivetrainControls(body, frame, pedals, dt);

    // At least one substep runs, so h is finite and finishStep receives filled loads.
    const int n = std::max(substeps, 1);
    const float h = dt / static_cast<float>(n);
    SubstepLoads loads;
    for (int sub = 0; sub < n; ++sub) {
        // Loads start afresh each substep; otherwise earlier forces would be applied again.
        loads = SubstepLoads{};
        loads.force = body.gravity * body.mass;
        const std::array<float, 4> spring = suspensionLoads(body, frame);
        std::array<WheelSpin, 4> spins{};
        std::array<ContactSlip, 4> slips{};
        prepareWheelSpins(body, frame, pedals, spring, spins, slips);
        drivetrain_.solve(h, spins);
        applyTyreForces(frame, spins, slips, loads);
        addDragAndYawDamping(body, frame, loads);
        integrate(body, frame, loads, h);
    }
    finishStep(body, frame, loads, dt);
}

}  // namespace vehicle
