#include "app/DrivingBot.h"

#include <algorithm>
#include <cmath>

#include "app/DrivingBotTuning.h"
#include "content/track/TrackInfo.h"
#include "engine/core/PortableMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace app {
namespace {
using engine::smoothstep;
using engine::Vec3;
namespace tune = bot_tuning;

bool g_enabled = false;

using engine::wrapDegrees;

Vec3 flat(Vec3 v) {
    v.y = 0.0f;
    return v;
}

// ---- What the bot sees of its car --------------------------------------------------------------

struct CarReading {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};       // horizontal
    float speed = 0.0f;        // along the heading, negative backwards
    float groundSpeed = 0.0f;  // horizontal, any direction
    float angle = 0.0f;        // speed angle, + when the velocity points to the car's right
    float heading = 0.0f;      // compass degrees of the nose
    float course = 0.0f;       // compass degrees of the travel (the nose's while nearly still)
    float steerReach = 0.0f;   // what full stick adds to the wheel angle now, deg
    float follow = 0.0f;       // 0..1: how far the assists make the wheels follow the travel
    float wheelbase = 2.5f;
    float rearSlip = 0.0f;  // slip ratio of the driven wheels, + spinning
    int gear = 0;
};

CarReading readCar(const vehicle::VehicleController& car) {
    CarReading r;
    const engine::Transform& t = car.transform();
    const vehicle::VehicleModel& model = car.model();
    const vehicle::CarSetup& setup = model.setup();
    r.position = t.position();
    r.speed = car.speed();
    r.angle = car.speedAngle();
    r.heading = engine::headingOf(flat(t.forward()));
    if (const engine::Rigidbody* rb = car.rigidbody().get()) r.velocity = flat(rb->velocity());
    r.groundSpeed = glm::length(r.velocity);
    r.course = r.groundSpeed > 2.0f ? engine::headingOf(r.velocity) : r.heading;
    r.wheelbase = setup.wheels.wheelbase;
    r.rearSlip = 0.5f * (model.wheels()[2].slipRatio + model.wheels()[3].slipRatio);
    r.gear = model.drivetrain().gear();
    // The assists blend from direct steering at walking pace to slip steering at speed (never
    // while backing); the bot needs the same blend to turn a wanted path into a stick position.
    const bool forward = r.speed > 0.5f;
    const float direct = setup.assists.directSteerSpeed;
    r.follow = forward ? smoothstep(direct, 2.0f * direct, r.groundSpeed) : 0.0f;
    r.steerReach = model.assistLayer().steerReach(forward ? r.groundSpeed : 0.0f);
    return r;
}

struct Pedals {
    float steer = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
    float handbrake = 0.0f;
};

// ---- Reading the road --------------------------------------------------------------------------

// The road's turn per metre (1/radius, + to the right) judged over a span around `distance`.
float bendAt(const content::CenterLine& line, float distance) {
    const float h = 0.5f * tune::kCurvatureSpan;
    const float turn = wrapDegrees(line.at(distance + h).heading - line.at(distance - h).heading);
    return glm::radians(turn) / tune::kCurvatureSpan;
}

// Which way the road bends over the stretch ahead: +1 right, −1 left, 0 when it is nearly
// straight or still bends the other way somewhere (an S: a slide would start on the wrong side).
int bendSideAhead(const content::CenterLine& line, float from) {
    float sum = 0.0f;
    int n = 0, right = 0, left = 0;
    for (float d = 0.0f; d <= tune::kDriftBendSpan; d += tune::kCurvatureStep, ++n) {
        const float k = bendAt(line, from + d);
        sum += k;
        if (k > tune::kDriftBendCurvature) ++right;
        if (k < -tune::kDriftBendCurvature) ++left;
    }
    const float mean = sum / static_cast<float>(std::max(n, 1));
    if (std::fabs(mean) < tune::kDriftBendCurvature || (right > 0 && left > 0)) return 0;
    return mean > 0.0f ? 1 : -1;
}

// The fastest the car may go here so that, slowing at `decel`, it is in time for every bend ahead:
// grip speeds in ordinary bends, sliding speeds inside drift zones. `horizon` limits the look
// ahead (0: as far as braking from `speed` takes).
float plannedSpeed(const content::TrackData& track, float distance, float speed, float decel,
                   float horizon = 0.0f) {
    const content::CenterLine& line = track.centerLine();
    if (horizon <= 0.0f) horizon = speed * speed / (2.0f * decel) + 20.0f;
    float best = tune::kTopSpeed;
    for (float s = 0.0f; s <= horizon; s += tune::kCurvatureStep) {
        const float k = std::fabs(bendAt(line, distance + s));
        const bool zone = track.inDriftZone(line.normalize(distance + s));
        const float lateral = zone ? tune::kDriftLateral : tune::kGripLateral;
        float limit = k > 1e-4f ? std::sqrt(lateral / k) : tune::kTopSpeed;
        if (zone) limit = std::clamp(limit, tune::kDriftMinSpeed, tune::kDriftMaxSpeed);
        best = std::min(best, std::sqrt(limit * limit + 2.0f * decel * s));
    }
    return best;
}

// Pure pursuit on a point of the centre line ahead, measured from the direction of travel: the
// curvature (1/m, + right) the car's path needs to pass through it.
float pursuitCurvature(const content::CenterLine& line, const CarReading& car, float distance) {
    const float lookahead =
        std::clamp(tune::kLookaheadBase + tune::kLookaheadPerSpeed * car.groundSpeed,
                   tune::kLookaheadMin, tune::kLookaheadMax);
    const Vec3 to = flat(line.at(distance + lookahead).position - car.position);
    const float reach = std::max(glm::length(to), 1.0f);
    // Beyond a right angle (turning round) the pursuit asks for its tightest turn that way.
    const float bearing =
        std::clamp(wrapDegrees(engine::headingOf(to) - car.course), -90.0f, 90.0f);
    return 2.0f * engine::portable::sin(glm::radians(bearing)) / reach;
}

// ---- Turning wishes into controls --------------------------------------------------------------

// The stick that asks for `slip` degrees of front slip (at speed; at walking pace, of wheel angle).
float stickForSlip(const CarReading& car, float slip) {
    return std::clamp(slip / std::max(car.steerReach, 1.0f), -1.0f, 1.0f);
}

// The stick that makes the car follow a path of `curvature`: the wheel angle the geometry needs
// at walking pace, the front slip that gives the lateral acceleration at speed.
float steerForCurvature(const CarReading& car, float curvature) {
    const float geometric = glm::degrees(engine::portable::atan(car.wheelbase * curvature));
    const float slip =
        car.groundSpeed * car.groundSpeed * curvature / tune::kGravity * tune::kSlipPerG;
    return stickForSlip(car, (1.0f - car.follow) * geometric + car.follow * slip);
}

// Throttle or brake towards a target speed.
void pedalsForSpeed(const CarReading& car, float target, Pedals& out) {
    const float err = target - car.speed;
    out.throttle = err >= 0.0f
                       ? std::clamp(tune::kThrottleCruise + err * tune::kThrottleGain, 0.0f, 1.0f)
                       : 0.0f;
    out.brake = err < 0.0f ? std::clamp(-err * tune::kBrakeGain, 0.0f, 1.0f) : 0.0f;
}

// ---- The driver --------------------------------------------------------------------------------

// One state per way of driving: grip (the centre line at the speed the bends allow), kick (the
// handbrake starts a slide), drift (the slide held), recover (back to grip), reverse (backing out
// of a dead end). Each physics step it looks, chooses the state, then drives in it.
class Pilot {
  public:
    Pedals drive(const CarReading& car, const content::TrackData& track, float dt);
    void relocate() { located_ = false; }

  private:
    enum class Mode { Grip, Kick, Drift, Recover, Reverse };

    void observe(const CarReading& car, const content::TrackData& track, float dt);
    void chooseMode(const CarReading& car, const content::TrackData& track, float dt);
    Pedals act(const CarReading& car, const content::TrackData& track, float dt);
    void enter(Mode m);

    // Where the car is and where it may go.
    void locate(const CarReading& car, const content::TrackData& track);
    float allowedOffset() const;
    float previewOffset(const CarReading& car) const;
    bool nearEdge(const CarReading& car) const;
    float noseOffRoad(const CarReading& car) const;
    bool noseToEdge(const CarReading& car) const;
    // State changes.
    bool stuck(const CarReading& car, float dt);
    bool readyToKick(const CarReading& car, const content::TrackData& track, bool inZone,
                     int bend) const;
    bool reverseDone(const CarReading& car, bool blocked) const;
    void updateTraction(const CarReading& car, float dt);
    float slideOnSide(const CarReading& car) const {
        return -static_cast<float>(side_) * car.angle;
    }
    // Driving in each state.
    Pedals grip(const CarReading& car, const content::TrackData& track) const;
    Pedals kick(const CarReading& car) const;
    Pedals hold(const CarReading& car, const content::TrackData& track, float dt);
    Pedals recover(const CarReading& car, const content::TrackData& track) const;
    Pedals reverse(const CarReading& car);
    float pathSteer(const CarReading& car, const content::TrackData& track) const;
    float steadySteer(const CarReading& car) const;

    Mode mode_ = Mode::Grip;
    float modeTime_ = 0.0f;
    // Where the car is.
    content::CenterLineProjection here_;
    float distance_ = 0.0f;
    bool located_ = false;
    float kerb_ = 0.0f;
    // What the road ahead allows.
    float plan_ = 0.0f;       // for a gripping car
    float slidePlan_ = 0.0f;  // for a sliding one, which slows less readily
    // How the car moves.
    float lastAngle_ = 0.0f;
    float angleRate_ = 0.0f;  // deg/s of the speed angle
    float lastCourse_ = 0.0f;
    float courseRate_ = 0.0f;  // deg/s the travel turns, + clockwise
    float traction_ = 1.0f;    // throttle ceiling the traction control allows
    Pedals last_;
    // Sliding.
    int side_ = 0;            // +1 nose right of travel (a right-hand bend), −1 left
    float kickPause_ = 0.0f;  // seconds before another initiation may start
    float sagTime_ = 0.0f;    // how long a slide has been below the engaged angle
    float speedIntegral_ = 0.0f;
    // Getting unstuck.
    float slowTime_ = 0.0f;
    int reverseSteer_ = 0;
    float forwardGrace_ = 0.0f;
};

Pedals Pilot::drive(const CarReading& car, const content::TrackData& track, float dt) {
    observe(car, track, dt);
    chooseMode(car, track, dt);
    const Pedals p = act(car, track, dt);
    lastAngle_ = car.angle;
    lastCourse_ = car.course;
    last_ = p;
    return p;
}

void Pilot::observe(const CarReading& car, const content::TrackData& track, float dt) {
    locate(car, track);
    updateTraction(car, dt);
    plan_ = plannedSpeed(track, distance_, car.groundSpeed, tune::kPlanBrake);
    slidePlan_ = plannedSpeed(track, distance_, car.groundSpeed, tune::kDriftPlanBrake);
    const bool moving = dt > 0.0f && car.groundSpeed > 3.0f;
    angleRate_ = moving ? wrapDegrees(car.angle - lastAngle_) / dt : 0.0f;
    courseRate_ = moving ? wrapDegrees(car.course - lastCourse_) / dt : 0.0f;
    modeTime_ += dt;
    kickPause_ = std::max(0.0f, kickPause_ - dt);
    forwardGrace_ = std::max(0.0f, forwardGrace_ - dt);
}

void Pilot::chooseMode(const CarReading& car, const content::TrackData& track, float dt) {
    const content::CenterLine& line = track.centerLine();
    const bool inZone = track.inDriftZone(line.normalize(distance_ + 2.0f));
    const int bend = bendSideAhead(line, distance_);
    const float onSide = slideOnSide(car);

    const bool blocked = stuck(car, dt);
    const bool cornered =
        (mode_ == Mode::Grip || mode_ == Mode::Recover) && forwardGrace_ <= 0.0f && noseToEdge(car);
    if (mode_ != Mode::Reverse && (blocked || cornered)) {
        slowTime_ = 0.0f;
        reverseSteer_ = 0;
        enter(Mode::Reverse);
    }
    sagTime_ = (mode_ == Mode::Drift && onSide < tune::kDriftEngaged) ? sagTime_ + dt : 0.0f;

    switch (mode_) {
        case Mode::Grip:
            if (readyToKick(car, track, inZone, bend)) {
                side_ = bend;
                enter(Mode::Kick);
            }
            break;
        case Mode::Kick:
            if (!inZone || nearEdge(car)) {
                enter(Mode::Recover);
            } else if (onSide > tune::kDriftEngaged) {
                enter(Mode::Drift);
            } else if (modeTime_ > tune::kKickTimeout) {
                kickPause_ = tune::kKickRetryPause;
                enter(Mode::Grip);
            }
            break;
        case Mode::Drift:
            if (!inZone || nearEdge(car) || bend == -side_ ||
                car.groundSpeed < 0.6f * tune::kDriftMinSpeed ||
                car.groundSpeed > slidePlan_ + 2.0f * tune::kDriftOverspeed) {
                enter(Mode::Recover);
            } else if (sagTime_ > tune::kDriftSagSeconds) {
                enter(Mode::Grip);  // the slide died on its own: grip, and kick again when ready
            }
            break;
        case Mode::Recover:
            if (std::fabs(car.angle) < tune::kRecoveredAngle ||
                car.groundSpeed < tune::kRecoveredSpeed)
                enter(Mode::Grip);
            break;
        case Mode::Reverse:
            if (reverseDone(car, blocked)) {
                slowTime_ = 0.0f;
                forwardGrace_ = tune::kForwardGraceSeconds;
                enter(Mode::Grip);
            }
            break;
    }
}

Pedals Pilot::act(const CarReading& car, const content::TrackData& track, float dt) {
    switch (mode_) {
        case Mode::Grip:
            return grip(car, track);
        case Mode::Kick:
            return kick(car);
        case Mode::Drift:
            return hold(car, track, dt);
        case Mode::Recover:
            return recover(car, track);
        case Mode::Reverse:
            return reverse(car);
    }
    return Pedals{};
}

void Pilot::enter(Mode m) {
    mode_ = m;
    modeTime_ = 0.0f;
    speedIntegral_ = 0.0f;
}

// ---- Where the car is and where it may go
// --------------------------------------------------------

void Pilot::locate(const CarReading& car, const content::TrackData& track) {
    const content::CenterLine& line = track.centerLine();
    here_ = located_ ? line.project(car.position, distance_, tune::kLocateWindow)
                     : line.project(car.position);
    located_ = true;
    distance_ = here_.distance;
    kerb_ = track.kerbWidth;
}

// How far from the centre line the car's centre may stray.
float Pilot::allowedOffset() const {
    return std::max(0.5f * here_.point.width + kerb_ - tune::kEdgeMargin, 1.0f);
}

// Where the car will be across the road shortly, from its sideways speed.
float Pilot::previewOffset(const CarReading& car) const {
    return here_.lateral + glm::dot(car.velocity, here_.point.right) * tune::kEdgePreview;
}

bool Pilot::nearEdge(const CarReading& car) const {
    return std::fabs(previewOffset(car)) > allowedOffset();
}

// Degrees the nose points right of the road's direction.
float Pilot::noseOffRoad(const CarReading& car) const {
    return wrapDegrees(car.heading - here_.point.heading);
}

// Slow, near the edge, and pointing at it.
bool Pilot::noseToEdge(const CarReading& car) const {
    const float nose = noseOffRoad(car);
    const bool outward = (nose > 0.0f) == (here_.lateral > 0.0f);
    return car.groundSpeed < tune::kEdgeCreepSpeed && std::fabs(nose) > tune::kEdgeNoseAngle &&
           outward && std::fabs(here_.lateral) > tune::kOffLineShare * allowedOffset();
}

// ---- State changes -----------------------------------------------------------------------------

// Pressing on but not moving (against a barrier, or nosed into the road side) for a while; the
// pedal that drives is the brake once the gearbox is in reverse.
bool Pilot::stuck(const CarReading& car, float dt) {
    const float drive = car.gear < 0 ? last_.brake : last_.throttle;
    const bool pushing = drive > tune::kPushingPedal || last_.handbrake > 0.0f;
    slowTime_ = (pushing && car.groundSpeed < tune::kStuckSpeed) ? slowTime_ + dt : 0.0f;
    return slowTime_ > tune::kStuckSeconds;
}

// A slide starts in a zone's bend that runs one way, at a speed the bend allows, with the car
// straight, steady and clear of the edge.
bool Pilot::readyToKick(const CarReading& car, const content::TrackData& track, bool inZone,
                        int bend) const {
    if (!inZone || bend == 0 || kickPause_ > 0.0f || nearEdge(car)) return false;
    if (std::fabs(car.angle) >= tune::kSlideAngle || std::fabs(angleRate_) >= tune::kKickSteadyRate)
        return false;
    const float allowed =
        plannedSpeed(track, distance_, 0.0f, tune::kDriftPlanBrake, tune::kKickSpeedSpan);
    return car.groundSpeed > tune::kKickMinSpeed &&
           car.groundSpeed < allowed + tune::kDriftOverspeed;
}

// Backing out ends when it has done its work, when it runs out of time, or when it is blocked
// behind as well (forward again then turns the other way: a three-point turn).
bool Pilot::reverseDone(const CarReading& car, bool blocked) const {
    if (modeTime_ > tune::kReverseSeconds || blocked) return true;
    if (car.gear >= 0) return false;  // still stopping
    return std::fabs(noseOffRoad(car)) < tune::kReverseDoneAngle ||
           std::fabs(here_.lateral) < tune::kReverseBackShare * allowedOffset();
}

// The traction control's ceiling: a slide may spin the rear further than grip driving may.
void Pilot::updateTraction(const CarReading& car, float dt) {
    const float limit = mode_ == Mode::Drift ? tune::kDriftSlipMax : tune::kTractionSlip;
    const float step =
        car.rearSlip > limit ? -tune::kTractionDropPerSecond : tune::kTractionRisePerSecond;
    traction_ = std::clamp(traction_ + step * dt, tune::kTractionFloor, 1.0f);
}

// ---- Driving in each state ---------------------------------------------------------------------

// The stick for the centre line ahead; heading for the edge, a tighter path back in proportion
// to the predicted overshoot.
float Pilot::pathSteer(const CarReading& car, const content::TrackData& track) const {
    float curvature = pursuitCurvature(track.centerLine(), car, distance_);
    const float preview = previewOffset(car);
    const float over = std::fabs(preview) - allowedOffset();
    if (over > 0.0f && car.groundSpeed > 1.0f) {
        const float back = preview > 0.0f ? -1.0f : 1.0f;  // right of the road: turn left
        curvature +=
            back * tune::kEdgePull * over / std::max(car.groundSpeed * car.groundSpeed, 4.0f);
    }
    return steerForCurvature(car, curvature);
}

// Against a swing of the tail: lean on the angle and damp its rate (the assists only follow the
// travel, which lets a rear that grips again snap the car the other way).
float Pilot::steadySteer(const CarReading& car) const {
    if (car.groundSpeed < 3.0f) return 0.0f;
    return stickForSlip(car,
                        tune::kSlipPerAngle * car.angle + tune::kSlipPerAngleRate * angleRate_);
}

Pedals Pilot::grip(const CarReading& car, const content::TrackData& track) const {
    Pedals p;
    p.steer = std::clamp(pathSteer(car, track) + steadySteer(car), -1.0f, 1.0f);
    float target = plan_;
    if (std::fabs(here_.lateral) > tune::kOffLineShare * allowedOffset() || nearEdge(car))
        target = std::min(target, tune::kRecoverSpeed);
    if (std::fabs(noseOffRoad(car)) > tune::kWrongWayAngle)
        target = std::min(target, tune::kTurnSpeed);
    pedalsForSpeed(car, target, p);
    p.throttle = std::min(p.throttle, traction_);
    if (std::fabs(car.angle) > tune::kSlideAngle && car.groundSpeed > 2.0f)
        p.throttle *= tune::kSlideThrottleShare;
    return p;
}

// Initiation: a handbrake pull with the stick into the bend, then the hold's throttle to keep the
// rear turning past its grip.
Pedals Pilot::kick(const CarReading& car) const {
    Pedals p;
    p.steer = tune::kKickSteer * static_cast<float>(side_);
    const bool pulling = modeTime_ < tune::kHandbrakePulse && slideOnSide(car) < tune::kKickRelease;
    p.handbrake = pulling ? 1.0f : 0.0f;
    p.throttle = pulling ? tune::kKickThrottle : tune::kHoldThrottle;
    return p;
}

// The hold: the path sets the angle wanted, the stick (counter-steering on the speed angle) keeps
// it, the throttle keeps the rear spinning at the bend's speed; past a spin's edge both let go.
Pedals Pilot::hold(const CarReading& car, const content::TrackData& track, float dt) {
    Pedals p;
    const float s = static_cast<float>(side_);
    const float onSide = slideOnSide(car);
    const float onSideRate = -s * angleRate_;
    // How much harder (in g) than it does now the path must turn to reach the line ahead.
    const float pathTurn =
        car.groundSpeed > 1.0f ? glm::radians(courseRate_) / car.groundSpeed : 0.0f;
    const float demand = s * (pursuitCurvature(track.centerLine(), car, distance_) - pathTurn) *
                         car.groundSpeed * car.groundSpeed / tune::kGravity;
    const float wanted = std::clamp(tune::kDriftAngle + tune::kAnglePerG * demand,
                                    tune::kDriftAngleMin, tune::kDriftAngleMax);
    const float err = wanted - onSide;  // + wants more angle

    const float slip = s * (tune::kHoldSlipLean + tune::kHoldSlipPerDeg * err) +
                       tune::kSlipPerAngleRate * angleRate_;
    p.steer = stickForSlip(car, slip);

    const float speedErr = slidePlan_ - car.groundSpeed;
    speedIntegral_ =
        std::clamp(speedIntegral_ + tune::kHoldThrottleIntegral * speedErr * dt,
                   -tune::kHoldThrottleIntegralLimit, tune::kHoldThrottleIntegralLimit);
    p.throttle = tune::kHoldThrottle + tune::kHoldThrottlePerSpeed * speedErr + speedIntegral_ +
                 tune::kHoldThrottlePerDeg * err - tune::kHoldThrottlePerDegPerSecond * onSideRate;
    p.throttle = std::clamp(p.throttle, 0.0f, traction_);

    if (onSide > tune::kSpinAngle) {
        p.throttle = 0.0f;
        p.steer = -s;
    }
    return p;
}

// Out of a slide: little throttle until the rear grips, the stick against the swing; spun round
// or sliding at the edge too fast, the brakes first.
Pedals Pilot::recover(const CarReading& car, const content::TrackData& track) const {
    Pedals p;
    p.steer = std::clamp(pathSteer(car, track) + steadySteer(car), -1.0f, 1.0f);
    pedalsForSpeed(car, std::min(plan_, tune::kRecoverSpeed), p);
    p.throttle = std::min(p.throttle, traction_) * tune::kSlideThrottleShare;
    if (std::fabs(car.angle) > tune::kSpunAngle || (nearEdge(car) && car.groundSpeed > plan_)) {
        p.throttle = 0.0f;
        p.brake = 1.0f;
    }
    return p;
}

// Backing out: the brake stops the car, then drives it backwards once the gearbox is in reverse;
// the wheels turn the nose towards the road's direction.
Pedals Pilot::reverse(const CarReading& car) {
    Pedals p;
    // Backing with the wheels right swings the nose left.
    if (reverseSteer_ == 0) reverseSteer_ = noseOffRoad(car) >= 0.0f ? 1 : -1;
    p.steer = static_cast<float>(reverseSteer_);
    p.brake = car.gear < 0 ? std::clamp(tune::kReversePedalGain * (tune::kReverseSpeed + car.speed),
                                        0.0f, 1.0f)
                           : 1.0f;
    return p;
}

// ---- The subsystem's state ---------------------------------------------------------------------

struct BotState {
    engine::Ref<vehicle::VehicleController> car;
    const content::TrackInfo* route = nullptr;  // the track being followed (only compared)
    Pilot pilot;
    bool savedAssists = true;
};
BotState g_state;

template <class T>
T* findActive() {
    T* found = nullptr;
    engine::World::current().forEachObject([&](engine::GameObject& o) {
        if (found || o.destroyed() || !o.activeInHierarchy()) return;
        if (T* c = o.getComponent<T>(); c && c->enabled()) found = c;
    });
    return found;
}

void release() {
    if (auto* car = g_state.car.get()) {
        if (auto* input = car->gameObject().getComponent<vehicle::VehicleInput>())
            input->enabledByBot = false;
        car->assists = g_state.savedAssists;
        car->throttleInput = car->brakeInput = car->handbrakeInput = car->steerInput = 0.0f;
    }
    g_state = BotState{};
}
}  // namespace

void DrivingBot::setEnabled(bool on) {
    if (!on && g_enabled && engine::World::exists()) release();
    g_enabled = on;
}

bool DrivingBot::enabled() { return g_enabled; }

void DrivingBot::beginFrame() {
    if (!g_enabled) return;
    // A new race (scene load) or another active car: start over.
    if (!g_state.car || !g_state.car->isActiveAndEnabled()) {
        g_state = BotState{};
        if (auto* car = findActive<vehicle::VehicleController>()) {
            g_state.car = car;
            g_state.savedAssists = car->assists;
        }
    }
    const content::TrackInfo* route = content::TrackInfo::active();
    if (route != g_state.route) {
        g_state.route = route;
        g_state.pilot.relocate();
    }
}

void DrivingBot::physicsStep(float dt) {
    if (!g_enabled) return;
    vehicle::VehicleController* car = g_state.car.get();
    const content::TrackInfo* route = content::TrackInfo::active();
    if (!car || !route || route != g_state.route || !car->isActiveAndEnabled()) return;
    if (auto* input = car->gameObject().getComponent<vehicle::VehicleInput>())
        input->enabledByBot = true;
    car->assists = true;  // the bot drives the assisted car: the wheels follow the travel

    const Pedals p = g_state.pilot.drive(readCar(*car), route->data(), dt);
    car->steerInput = p.steer;
    car->throttleInput = p.throttle;
    car->brakeInput = p.brake;
    car->handbrakeInput = p.handbrake;
}

}  // namespace app
