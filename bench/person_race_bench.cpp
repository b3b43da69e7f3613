// Whole races driven the way a person drives them: every track, every car, from the grid to the
// finish, on keys, on the on-screen arrows (a thumb that lifts, lands and slides) and on the
// on-screen wheel (a finger that turns it, no further than a thumb reaches), with the drift assist
// off, normal and strong.
//
// The driver is a simple model of a person. It looks ahead along the centre line (where a player's
// eyes are), chooses a speed for the bends it sees, sees the car late (a reaction time of 120-300
// ms per run, with jitter from moment to moment), cannot hold a key or a thumb shorter than 60-90
// ms, and makes seeded mistakes (a counter-steer that comes late, too much throttle in a slide);
// stuck against a barrier or round the wrong way, it backs off in reverse and drives on.
// Three habits: drives the road only; drifts carefully (slows for a zone, slides it, gives up when
// the edge comes close); drifts every zone at whatever speed it carries.
//
// The car is the game's own car model on a bare integrator over the track's road and shoulder;
// where the track has a barrier the car glances off it, elsewhere past the shoulder's edge there
// is no ground and the run is over (off). A zone is "held" when the
// car stays within 25-45 degrees for 2 s or more in a row inside it without spinning (past 100
// degrees). Each line prints finished / zones held / zones reached / offs / spins; the last lines
// sum each habit, input and assist level and print the goals. A benchmark program, not a test: it
// prints, it does not judge.
//
// DRIFT_RACE_SEEDS=N (default 10) runs per track and car; DRIFT_RACE_CELLS=1 also prints every
// track x car cell; DRIFT_RACE_ONLY=habit,hands,level (e.g. 1,0,1) runs one combination;
// DRIFT_RACE_TRACE=track,car,habit,hands,level,seed prints one run step by step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/BarrierContact.h"
#include "content/base/ContentError.h"
#include "content/car/CarSetupLoader.h"
#include "content/track/TrackLoader.h"
#include "content/track/TrackRoadAhead.h"
#include "content/trackscene/TrackBarriers.h"
#include "engine/core/Math.h"
#include "touch/ArrowControls.h"
#include "touch/InputAxes.h"
#include "touch/TouchLayoutStore.h"
#include "vehicle/DriftAssist.h"
#include "vehicle/RoadAhead.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace {

using engine::Vec3;
using vehicle::DriftAssist;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kGravity = 9.81f;
constexpr int kTracks = 7;
constexpr int kCars = 8;

enum class Habit { RoadOnly = 0, Careful = 1, EveryZone = 2 };
enum class Hands { Keys = 0, Arrows = 1, Wheel = 2 };
const char* const kHabitNames[] = {"road only", "careful drifter", "drifts every zone"};
const char* const kHandNames[] = {"keys", "arrows", "wheel"};
const char* const kLevelNames[] = {"off", "normal", "strong"};

std::string contentRoot() {
    // DRIFT_CONTENT_DIR points at another copy of data/, as it does for the game.
    const char* dir = std::getenv("DRIFT_CONTENT_DIR");
    return dir ? std::string(dir) : std::string(DRIFT_SOURCE_DIR) + "/data";
}

template <class Load>
auto loadOrExit(const Load& load) {
    try {
        return load();
    } catch (const content::ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(2);
    }
}

// The track's road and shoulder as the car's ground (following the road's slope); past the
// shoulder's edge there is none.
struct Road : vehicle::GroundProbe {
    const content::TrackData* track = nullptr;
    float near = 0.0f;  // route distance the car was last seen at
    bool cast(const Vec3& origin, const Vec3& dir, float maxDistance,
              vehicle::GroundHit& hit) override {
        const content::CenterLineProjection p = track->centerLine().project(origin, near, 40.0f);
        if (std::fabs(p.lateral) > track->edgeOffset(p.point)) return false;
        const Vec3 normal = glm::normalize(glm::cross(p.point.right, p.point.forward));
        const float along = glm::dot(dir, normal);
        if (along >= -1e-6f) return false;
        const float t = glm::dot(p.point.position - origin, normal) / along;
        if (t < 0.0f || t > maxDistance) return false;
        hit.point = origin + dir * t;
        hit.normal = normal;
        hit.distance = t;
        hit.surface = std::fabs(p.lateral) > p.point.width * 0.5f + track->kerbWidth
                          ? track->look.shoulderSurface
                          : "asphalt";
        return true;
    }
};

// What the driver's hands hold at one moment, as the game's input layer would report it.
struct Held {
    float digitalSteer = 0.0f;  // keys and arrows, −1/0/1 before the ramp
    float analogSteer = 0.0f;   // the wheel, −1..1
    float throttle = 0.0f, brake = 0.0f, handbrake = 0.0f;
};

// The car on a bare integrator, fed as the game feeds it: keys ramp as the touch layer ramps
// them, then the drift assist, then the car's own assists.
class Car {
  public:
    Car(const vehicle::CarSetup& setup, DriftAssist::Level level, const content::TrackData& track)
        : model_(setup), level_(level), ahead_(track), walls_(track) {
        road_.track = &track;
        road_.near = track.start;
        const auto& b = setup.body;
        body_.mass = b.mass;
        body_.inertia =
            Vec3(b.mass / 12.0f * (b.height * b.height + b.length * b.length),
                 b.mass / 12.0f * (b.width * b.width + b.length * b.length) * b.yawInertiaScale,
                 b.mass / 12.0f * (b.width * b.width + b.height * b.height));
        const content::GridSlot slot = track.gridSlot(0);
        body_.rotation = engine::yawRotation(slot.heading);
        body_.position = slot.position + Vec3(0, b.centerOfMassHeight, 0);
        model_.setRolling(0.0f);
    }
    void step(const Held& h) {
        const float target = h.digitalSteer;
        const bool outward = target != 0.0f &&
                             (ramped_ == 0.0f || std::signbit(ramped_) == std::signbit(target)) &&
                             std::fabs(target) > std::fabs(ramped_);
        const float rate =
            (outward ? touch::InputAxes::kRampUpPerSecond : touch::InputAxes::kRampDownPerSecond) *
            kDt;
        ramped_ = std::fabs(target - ramped_) <= rate
                      ? target
                      : ramped_ + std::copysign(rate, target - ramped_);
        DriftAssist::Reading r{model_.speed(), model_.speedAngle(), kDt};
        r.yawRate = model_.yawRate();
        r.road = vehicle::RoadAhead::wantedCurvature(ahead_, body_.position, body_.velocity,
                                                     r.roadCurvature);
        const DriftAssist::Controls c =
            assist_.route(level_, model_.setup().assists, r, ramped_, h.digitalSteer, h.analogSteer,
                          h.throttle, h.handbrake);
        model_.controls.steer = c.steer;
        model_.controls.throttle = c.throttle;
        model_.controls.brake = h.brake;
        model_.controls.handbrake = h.handbrake;
        lastSteer = c.steer;
        lastRoad = r.road;
        lastRoadCurvature = r.roadCurvature;
        lastTarget = assist_.sliding() ? assist_.target() : 0.0f;
        road_.near = road_.track->centerLine().project(body_.position, road_.near, 40.0f).distance;
        model_.step(body_, road_, kDt);
        body_.position += body_.velocity * kDt;
        const glm::quat spin(0.0f, body_.angularVelocity.x, body_.angularVelocity.y,
                             body_.angularVelocity.z);
        body_.rotation = glm::normalize(body_.rotation + 0.5f * kDt * (spin * body_.rotation));
        walls_.apply(body_, model_.setup().body.width, model_.setup().body.length, road_.near);
    }
    float lastSteer = 0.0f;
    bool lastRoad = false;
    float lastRoadCurvature = 0.0f, lastTarget = 0.0f;  // for the step-by-step trace
    float angle() const { return model_.speedAngle(); }
    float speed() const { return model_.speed(); }
    float yawRate() const { return model_.yawRate(); }
    const Vec3& position() const { return body_.position; }
    Vec3 velocity() const { return body_.velocity; }
    Vec3 forward() const { return body_.rotation * engine::kForward; }
    // Against a barrier: pushed back `depth` metres along `inward`, the velocity into the wall
    // taken away and some of the speed along it scrubbed (a glancing hit, as the game's smooth
    // wall collider gives).
    void wall(const Vec3& inward, float depth) {
        body_.position += inward * depth;
        const float into = -glm::dot(body_.velocity, inward);
        if (into <= 0.0f) return;
        body_.velocity += inward * (into * 1.1f);
        const float along = glm::length(body_.velocity);
        if (along > 0.1f) body_.velocity *= std::max(0.0f, 1.0f - 0.3f * into / along);
    }
    const vehicle::CarSetup& setup() const { return model_.setup(); }

  private:
    vehicle::VehicleModel model_;
    vehicle::ChassisState body_;
    Road road_;
    DriftAssist assist_;
    DriftAssist::Level level_;
    content::TrackRoadAhead ahead_;  // the road as the race scene offers it to the assist
    bench::BarrierContact walls_;
    float ramped_ = 0.0f;
};

// One run's person: reaction, shortest hold, how much of the grip it dares use, and its mistakes.
struct Person {
    Habit habit;
    Hands hands;
    std::mt19937 rng;
    float reaction;  // s, this run's
    float minHold;   // s, shortest key or thumb press
    float care;      // share of the grip it plans bends with
    float entryKmh;  // careful drifter: the speed it slows to for a zone
    float handbrakeFor;
    float beat;                         // s, the rhythm of taps on the road
    float lateCounterChance = 0.2f;     // per slide: it reacts 0.15 s later
    float greedyThrottleChance = 0.2f;  // per slide: it keeps the throttle floored
    float slideOnArrow = 0.6f;          // arrows: a change of arrow slides the thumb across
    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool chance(float p) { return uniform(0.0f, 1.0f) < p; }
};

// What the driver sees (late).
struct Seen {
    float t = 0.0f;
    Vec3 position{0.0f}, velocity{0.0f}, forward{0.0f, 0.0f, -1.0f};
    float speed = 0.0f, angle = 0.0f, distance = 0.0f, lateral = 0.0f, yawRate = 0.0f;
};

// Hands on keys: on/off, and a press lasts at least minHold.
struct KeyHand {
    int dir = 0;
    float heldFor = 0.0f;
    int press(int want, float minHold) {
        if (want != dir && (dir == 0 || heldFor >= minHold)) {
            dir = want;
            heldFor = 0.0f;
        }
        heldFor += kDt;
        return dir;
    }
};

// A thumb over the two arrows. It goes down on one; to change arrow it either lifts and lands on
// the other or slides across (through the gap between them). Which arrow then steers is the
// game's rule (touch::ArrowControls::thumbSteer).
struct ThumbHand {
    int downOn = 0;  // arrow the thumb went down on (−1 left, 1 right), 0 lifted
    int over = 0;    // arrow under it now (0 over the gap or lifted)
    float heldFor = 0.0f;
    float travel = 0.0f;  // s left until the thumb lands / arrives
    int heading = 0;      // where it is going
    float steer(int want, float minHold, Person& p) {
        heldFor += kDt;
        if (travel > 0.0f) {
            travel -= kDt;
            if (travel <= 0.0f) {
                over = heading;
                if (downOn == 0 && heading != 0) downOn = heading;
                heldFor = 0.0f;
            }
        } else if (want != over && heldFor >= minHold) {
            if (want == 0) {
                downOn = over = 0;
                heldFor = 0.0f;
            } else if (downOn != 0 && p.chance(p.slideOnArrow)) {
                over = 0;  // sliding across the gap, still down
                heading = want;
                travel = p.uniform(0.04f, 0.08f);
            } else {
                downOn = over = 0;  // lift (if down) and land
                heading = want;
                travel = p.uniform(0.03f, 0.07f);
            }
        }
        return touch::ArrowControls::thumbSteer(downOn, over);
    }
};

// A finger on the wheel: it turns it towards the angle wanted at a finger's pace and no further
// than a thumb reaches before it has to grip again.
struct FingerHand {
    float angle = 0.0f;  // deg the finger has turned the wheel
    float steer(float want, float wheelDegrees, Person& p) {
        constexpr float kReach = 150.0f, kRate = 900.0f;
        const float target = std::clamp(want * wheelDegrees, -kReach, kReach) + p.uniform(-4, 4);
        const float step = kRate * kDt;
        angle += std::clamp(target - angle, -step, step);
        return std::clamp(angle / wheelDegrees, -1.0f, 1.0f);
    }
};

struct RaceResult {
    bool finished = false, off = false;
    int offIn = 0;  // what the driver was doing when it went off: road, kick, slide, driving out
    int reached = 0, held = 0, spins = 0, walls = 0;  // walls: barrier hits
    float time = 0.0f;
};

struct TrackInfo {
    content::TrackData data;
    float wallInset = 0.0f;  // barriers: in from the shoulder's outer edge
};

float routeAhead(const content::CenterLine& line, float from, float to) {
    return line.routeDistance(from, to);
}

// The heading change over 8 m around a distance, per metre (the sampled line's curvature is noisy).
float bendAt(const content::CenterLine& line, float d) {
    const float a = line.at(d - 4.0f).heading, b = line.at(d + 4.0f).heading;
    float diff = b - a;
    while (diff > 180.0f) diff -= 360.0f;
    while (diff < -180.0f) diff += 360.0f;
    return glm::radians(diff) / 8.0f;  // + turning right
}

FILE* traceOut = nullptr;

RaceResult race(const TrackInfo& info, const vehicle::CarSetup& setup, DriftAssist::Level level,
                Person& p) {
    const content::TrackData& track = info.data;
    const content::CenterLine& line = track.centerLine();
    Car car(setup, level, track);
    RaceResult out;
    const float runLength = track.runLength();
    const float timeLimit = runLength / 6.0f + 30.0f;
    std::deque<Seen> history;
    float near = track.start, progress = 0.0f, lastDistance = track.start;
    float delay = p.reaction, nextJitter = 0.0f;
    KeyHand steerKey, throttleKey, brakeKey, handKey;
    ThumbHand thumb;
    FingerHand finger;
    const float wheelDegrees = touch::TouchLayoutSettings{}.wheelDegrees;
    // The drift state: the zone being slid, how far into the slide, the mistakes of this slide.
    int zoneIndex = -1, slidingZone = -1;
    std::vector<bool> reached(track.driftZones.size(), false), held(track.driftZones.size(), false);
    enum class Mode { Road, Kick, Slide, Out } mode = Mode::Road;
    float modeFor = 0.0f, holdRun = 0.0f, extraDelay = 0.0f;
    bool greedy = false, spinning = false, onWall = false;
    float stuckFor = 0.0f, backing = 0.0f;  // s standing still, s left backing off
    float growthSeen = 0.0f, lastSeenAngle = 0.0f, kickBend = 1.0f;
    float tapLeft = 0.0f, beatLeft = 0.0f;  // on the road: the tap being held, the beat's rest
    int tapDir = 0;
    const float maxSteer = glm::radians(setup.steering.maxSteerAngle);
    const bool assistReads =
        level != DriftAssist::Level::Off && (p.hands != Hands::Wheel || DriftAssist::kWheelHelp);
    const int steps = static_cast<int>(timeLimit / kDt);
    for (int i = 0; i < steps; ++i) {
        const float t = i * kDt;
        const content::CenterLineProjection pr = line.project(car.position(), near, 40.0f);
        near = pr.distance;
        float delta = pr.distance - lastDistance;
        if (line.closed()) {
            if (delta > line.length() * 0.5f) delta -= line.length();
            if (delta < -line.length() * 0.5f) delta += line.length();
        }
        lastDistance = pr.distance;
        progress += delta;
        // A barrier beside the road (the track's edges): the car meets it instead of the drop.
        const float outSide = pr.lateral >= 0.0f ? 1.0f : -1.0f;
        const float face = track.edgeOffset(pr.point) - info.wallInset - 0.5f * setup.body.width;
        if (std::fabs(pr.lateral) > face &&
            content::TrackBarriers::covers(track, pr.distance, outSide)) {
            if (!onWall) ++out.walls;
            onWall = true;
            car.wall(-pr.point.right * outSide, std::fabs(pr.lateral) - face);
        } else {
            onWall = false;
        }
        if (std::fabs(pr.lateral) > track.edgeOffset(pr.point) ||
            car.position().y < pr.point.position.y - 3.0f) {
            out.off = true;
            out.offIn = static_cast<int>(mode);
            break;
        }
        if (progress >= runLength) {
            out.finished = true;
            break;
        }
        // Zones: reached on entry; held for 2 s within 25-45 degrees in a row inside it.
        int inZone = -1;
        for (size_t z = 0; z < track.driftZones.size(); ++z) {
            const auto& zone = track.driftZones[z];
            if (routeAhead(line, zone.from, pr.distance) <= zone.length() && progress > 1.0f &&
                routeAhead(line, track.start, zone.from) < progress + 1.0f) {
                inZone = static_cast<int>(z);
                reached[z] = true;
            }
        }
        const float real = std::fabs(car.angle());
        if (real > 100.0f && !spinning) {
            spinning = true;
            ++out.spins;
        }
        if (spinning && real < 30.0f && car.speed() > 3.0f) spinning = false;
        holdRun = inZone >= 0 && inZone == zoneIndex && real >= 25.0f && real <= 45.0f &&
                          car.speed() > 3.0f && !spinning
                      ? holdRun + kDt
                      : 0.0f;
        zoneIndex = inZone;
        if (holdRun >= 2.0f && inZone >= 0) held[static_cast<size_t>(inZone)] = true;

        history.push_back({t, car.position(), car.velocity(), car.forward(), car.speed(),
                           car.angle(), pr.distance, pr.lateral, car.yawRate()});
        if (t >= nextJitter) {
            delay = std::clamp(p.reaction + p.uniform(-0.03f, 0.03f), 0.1f, 0.33f);
            nextJitter = t + 0.4f;
        }
        const float lookBack = delay + extraDelay;
        while (history.size() > 2 && history[1].t <= t - lookBack) history.pop_front();
        const Seen& now = history.front();

        // --- The brain: where to point, how fast to go --------------------------------------
        const float v = now.speed;
        const float look = std::clamp(6.0f + 0.9f * v, 8.0f, 36.0f);
        const Vec3 aim = line.at(now.distance + look).position;
        Vec3 to = aim - now.position;
        to.y = 0.0f;
        Vec3 dir = v > 3.0f ? now.velocity : now.forward;
        dir.y = 0.0f;
        const float lenTo = glm::length(to), lenDir = glm::length(dir);
        float alpha = 0.0f;  // rad, + aim to the right of where the car goes
        if (lenTo > 0.1f && lenDir > 0.01f) {
            const Vec3 a = to / lenTo, d = dir / lenDir;
            // Right of the heading is +x for a car facing −z (north).
            alpha = std::atan2(d.x * a.z - d.z * a.x, glm::dot(a, d));
        }
        const float kappa = 2.0f * std::sin(alpha) / std::max(lenTo, 1.0f);
        float steerWant = 0.0f;
        // Enough lock for the arc: the wheels' geometry at a crawl, the grip's slip at speed.
        const float geometric = std::atan(setup.wheels.wheelbase * kappa) / maxSteer;
        steerWant = geometric;
        if (v >= 5.0f) {
            const float slip = v * v * kappa / kGravity * 5.0f / setup.assists.steerSlipAngle;
            if (std::fabs(slip) > std::fabs(steerWant)) steerWant = slip;
        }
        steerWant = std::clamp(steerWant * 0.8f, -1.0f, 1.0f);
        // Speed: the bends ahead at the grip it dares, braking at a person's pace.
        float vTarget = 40.0f;
        const float aLat = p.care * 0.75f * kGravity, aBrake = 5.0f;
        for (float x = 0.0f; x <= 90.0f; x += 5.0f) {
            const float k = std::fabs(bendAt(line, now.distance + x));
            float vBend = k > 1e-4f ? std::sqrt(aLat / k) : 40.0f;
            // The careful drifter slows for a zone to its entry speed.
            for (size_t z = 0; z < track.driftZones.size(); ++z) {
                const auto& zone = track.driftZones[z];
                const float ahead = routeAhead(line, now.distance + x, zone.from);
                const bool before = ahead < 3.0f || ahead > line.length() - 1.0f;
                if (p.habit == Habit::Careful && before && ahead < 3.0f)
                    vBend = std::min(vBend, p.entryKmh / 3.6f);
            }
            vTarget = std::min(vTarget, std::sqrt(vBend * vBend + 2.0f * aBrake * x));
        }
        float throttleWant = v < vTarget - 0.5f ? 1.0f : 0.0f;
        float brakeWant = v > vTarget + 2.0f ? 1.0f : 0.0f;
        float handWant = 0.0f;
        // Facing the wrong way after a spin: stop, then turn round.
        const float seenAngle = now.angle;
        if (std::fabs(seenAngle) > 100.0f && v > 3.0f) {
            throttleWant = 0.0f;
            brakeWant = 1.0f;
        }

        // --- Drifting ------------------------------------------------------------------------
        const bool drifter = p.habit != Habit::RoadOnly;
        int seenZone = -1;
        for (size_t z = 0; z < track.driftZones.size(); ++z) {
            const auto& zone = track.driftZones[z];
            if (routeAhead(line, zone.from, now.distance) <= zone.length() &&
                routeAhead(line, track.start, zone.from) < progress)
                seenZone = static_cast<int>(z);
        }
        modeFor += kDt;
        const float side = seenAngle >= 0.0f ? 1.0f : -1.0f;
        const float a = std::fabs(seenAngle);
        // How fast the angle grows, as the eye judges it: smoothed over about 0.1 s.
        growthSeen += 0.15f * ((a - lastSeenAngle) / kDt - growthSeen);
        lastSeenAngle = a;
        if (drifter && mode == Mode::Road && seenZone >= 0 && seenZone != slidingZone &&
            v > 10.0f && a < 15.0f) {
            const auto& zone = track.driftZones[static_cast<size_t>(seenZone)];
            const bool early = routeAhead(line, zone.from, now.distance) < 15.0f;
            const bool tooFast =
                p.habit == Habit::Careful && v > std::min(p.entryKmh / 3.6f, vTarget) + 4.0f;
            if (early && !tooFast) {
                mode = Mode::Kick;
                modeFor = 0.0f;
                slidingZone = seenZone;
                // Into the bend the driver sees coming (a zone can hold more than one).
                float curl = 0.0f;
                for (float x = 0.0f; x <= 40.0f; x += 4.0f) curl += bendAt(line, now.distance + x);
                kickBend = curl >= 0.0f ? 1.0f : -1.0f;
                extraDelay = p.chance(p.lateCounterChance) ? 0.15f : 0.0f;
                greedy = p.chance(p.greedyThrottleChance);
            }
        }
        if (mode != Mode::Road && slidingZone >= 0) {
            const auto& zone = track.driftZones[static_cast<size_t>(slidingZone)];
            // The bend the car slides through; the arrow into it starts and deepens the slide.
            const float bend = mode == Mode::Kick
                                   ? kickBend
                                   : (bendAt(line, now.distance + 10.0f) >= 0.0f ? 1.0f : -1.0f);
            const float into = bend;
            const float edge = track.edgeOffset(line.at(now.distance));
            const float inside = now.lateral * bend;  // + towards the bend's inside
            const bool zoneOver = routeAhead(line, zone.from, now.distance) > zone.length() - 4.0f;
            if (mode == Mode::Kick) {
                steerWant = into;
                handWant = 1.0f;
                throttleWant = 1.0f;
                brakeWant = 0.0f;
                if (modeFor >= p.handbrakeFor) {
                    mode = Mode::Slide;
                    modeFor = 0.0f;
                }
            } else if (mode == Mode::Slide) {
                // More angle or less: u > 0 asks for more (the arrow into the slide), < 0 less.
                const float target = 35.0f;
                const float growth = growthSeen;
                float u = (target - a) / 15.0f - growth / 60.0f;
                if (inside < -2.5f) u += 0.6f;  // running wide: more angle tightens the line
                if (inside > 2.5f) u -= 0.6f;   // cutting in: less
                // Without help that reads the arrows, a person counter-steers about the angle.
                if (!assistReads) u -= a / 40.0f;
                u = std::clamp(u, -1.0f, 1.0f);
                steerWant = -side * u;
                throttleWant = 1.0f;
                brakeWant = 0.0f;
                if (!greedy && a > (p.habit == Habit::Careful ? 50.0f : 60.0f)) throttleWant = 0.0f;
                // A bend ahead too tight for the speed the slide carries: off the throttle (the
                // careful one gives the slide up when it is far too fast).
                if (!greedy && v > vTarget + 3.0f) throttleWant = 0.0f;
                const bool farTooFast = p.habit == Habit::Careful && v > vTarget + 8.0f;
                const bool nearEdge =
                    p.habit == Habit::Careful && std::fabs(now.lateral) > edge - 2.0f;
                if (zoneOver || nearEdge || farTooFast || (a < 5.0f && modeFor > 0.8f) ||
                    a > 100.0f) {
                    mode = Mode::Out;
                    modeFor = 0.0f;
                }
            }
            if (mode == Mode::Out) {
                // Drive it out: the arrow away from the slide (counter-steer) and off the
                // throttle until the car points along its path.
                steerWant = a > 8.0f ? side : steerWant;
                throttleWant = a > 8.0f ? 0.0f : throttleWant;
                if (a < 8.0f || modeFor > 2.5f) {
                    mode = Mode::Road;
                    extraDelay = 0.0f;
                }
            }
        }
        if (!drifter && v > 6.0f && a > 10.0f && a < 100.0f)
            throttleWant = 0.0f;  // a slide: off the gas

        // Stuck (against a barrier, or round the wrong way): a person backs off it, the brake held
        // at a standstill engaging reverse, steering the other way, then drives on.
        if (backing > 0.0f) {
            backing -= kDt;
            throttleWant = 0.0f;
            brakeWant = 1.0f;
            handWant = 0.0f;
            steerWant = -steerWant;
            mode = Mode::Road;
        } else if (v < 1.5f && t > 3.0f) {
            stuckFor += kDt;
            if (stuckFor > 1.2f) {
                backing = p.uniform(1.0f, 1.6f);
                stuckFor = 0.0f;
            }
        } else {
            stuckFor = 0.0f;
        }

        // --- The hands ---------------------------------------------------------------------
        Held h;
        // On/off hands steer by feel: a key goes down while the car turns less than the road asks
        // and comes up once it turns enough; the other key only when it turns far too much.
        float felt = steerWant;
        if (v > 5.0f) {
            const float slip = v * now.yawRate / kGravity * 5.0f;
            felt = slip / setup.assists.steerSlipAngle * 0.8f;
        } else if (v > 1.0f) {
            felt = std::atan(setup.wheels.wheelbase * now.yawRate / v) / maxSteer;
        }
        // On the road a key is tapped in a rhythm: within each beat it is held for about the
        // share of full lock the bend asks (never shorter than the person's shortest press).
        int keyWant = 0;
        if (mode == Mode::Road) {
            (void)felt;
            if (beatLeft <= 0.0f) {
                beatLeft = p.beat;
                const float share = std::min(std::fabs(steerWant), 1.0f);
                tapDir = steerWant > 0.0f ? 1 : -1;
                // The keys' ramp takes the edge off a short press: a person learns to press longer.
                tapLeft = share < 0.06f ? 0.0f : std::max(p.minHold, share * p.beat * 1.3f + 0.05f);
                if (share > 0.7f) tapLeft = p.beat + kDt;  // held through
            }
            beatLeft -= kDt;
            if (tapLeft > 0.0f) {
                tapLeft -= kDt;
                keyWant = tapDir;
            }
        } else {
            tapLeft = beatLeft = 0.0f;
            const int held = p.hands == Hands::Arrows ? thumb.over : steerKey.dir;
            keyWant = steerWant > 0.3f ? 1 : steerWant < -0.3f ? -1 : 0;
            if (keyWant == 0 && held != 0 && held * steerWant > 0.1f) keyWant = held;
        }
        switch (p.hands) {
            case Hands::Keys:
                h.digitalSteer = static_cast<float>(steerKey.press(keyWant, p.minHold));
                break;
            case Hands::Arrows:
                h.digitalSteer = static_cast<float>(thumb.steer(keyWant, p.minHold, p));
                break;
            case Hands::Wheel:
                h.analogSteer = finger.steer(steerWant, wheelDegrees, p);
                break;
        }
        h.throttle =
            static_cast<float>(throttleKey.press(static_cast<int>(throttleWant), p.minHold));
        h.brake = static_cast<float>(brakeKey.press(static_cast<int>(brakeWant), p.minHold));
        h.handbrake = static_cast<float>(handKey.press(static_cast<int>(handWant), p.minHold));
        car.step(h);
        if (traceOut && i % 6 == 0)
            std::fprintf(traceOut,
                         "t %6.2f d %7.1f lat %5.1f v %5.1f ang %6.1f mode %d zone %2d want %5.2f "
                         "key %4.1f/%4.1f thr %.0f brk %.0f hb %.0f -> steer %5.2f road %d %.3f "
                         "target %.0f\n",
                         t, pr.distance, pr.lateral, car.speed() * 3.6f, car.angle(),
                         static_cast<int>(mode), inZone, steerWant, h.digitalSteer, h.analogSteer,
                         h.throttle, h.brake, h.handbrake, car.lastSteer, car.lastRoad ? 1 : 0,
                         car.lastRoadCurvature, car.lastTarget);
    }
    out.time = static_cast<float>(history.empty() ? 0.0f : history.back().t);
    for (size_t z = 0; z < reached.size(); ++z) {
        out.reached += reached[z] ? 1 : 0;
        out.held += held[z] ? 1 : 0;
    }
    return out;
}

Person person(Habit habit, Hands hands, uint32_t seed) {
    Person p{habit, hands, std::mt19937(seed), 0, 0, 0, 0, 0, 0};
    p.reaction = p.uniform(0.12f, 0.30f);
    p.minHold = p.uniform(0.06f, 0.09f);
    p.care = habit == Habit::EveryZone ? p.uniform(0.9f, 1.0f) : p.uniform(0.8f, 0.95f);
    p.entryKmh = p.uniform(55.0f, 70.0f);
    p.handbrakeFor = p.uniform(0.2f, 0.45f);
    p.beat = p.uniform(0.22f, 0.32f);
    return p;
}

struct Tally {
    int runs = 0, finished = 0, held = 0, reached = 0, offs = 0, spins = 0, walls = 0;
    std::array<int, 4> offsIn{};
    void add(const RaceResult& r) {
        ++runs;
        walls += r.walls;
        if (r.off) ++offsIn[static_cast<size_t>(r.offIn)];
        finished += r.finished;
        held += r.held;
        reached += r.reached;
        offs += r.off;
        spins += r.spins;
    }
    void add(const Tally& o) {
        for (size_t i = 0; i < offsIn.size(); ++i) offsIn[i] += o.offsIn[i];
        walls += o.walls;
        runs += o.runs;
        finished += o.finished;
        held += o.held;
        reached += o.reached;
        offs += o.offs;
        spins += o.spins;
    }
    float finishedShare() const { return runs ? 100.0f * finished / runs : 0.0f; }
    float heldShare() const { return reached ? 100.0f * held / reached : 0.0f; }
};

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

void PersonRaces(benchmark::State& state) {
    const std::string root = contentRoot();
    std::vector<TrackInfo> tracks(kTracks);
    for (int t = 0; t < kTracks; ++t) {
        char path[64];
        std::snprintf(path, sizeof path, "/tracks/track%02d.json", t + 1);
        tracks[static_cast<size_t>(t)].data =
            loadOrExit([&] { return content::loadTrack(root + path); });
        tracks[static_cast<size_t>(t)].wallInset =
            content::TrackBarriers::inset(tracks[static_cast<size_t>(t)].data);
    }
    std::vector<vehicle::CarSetup> cars;
    for (int c = 1; c <= kCars; ++c) {
        char path[64];
        std::snprintf(path, sizeof path, "/cars/car%02d.json", c);
        cars.push_back(loadOrExit([&] { return content::loadCarSetup(root + path); }));
    }
    const auto seedOf = [](int t, int c, int habit, int hands, int seed) {
        // The same person for every assist level: the levels are compared on the same drivers.
        return static_cast<uint32_t>(1000003u * static_cast<uint32_t>(seed + 1) +
                                     7919u * static_cast<uint32_t>(t * 8 + c) +
                                     131u * static_cast<uint32_t>(habit * 3 + hands));
    };
    if (const char* env = std::getenv("DRIFT_RACE_TRACE")) {
        int t = 1, c = 1, habit = 1, hands = 0, level = 1, seed = 0;
        std::sscanf(env, "%d,%d,%d,%d,%d,%d", &t, &c, &habit, &hands, &level, &seed);
        traceOut = stdout;
        Person p = person(static_cast<Habit>(habit), static_cast<Hands>(hands),
                          seedOf(t - 1, c - 1, habit, hands, seed));
        std::printf("reaction %.0f ms, hold %.0f ms, care %.2f, entry %.0f km/h\n",
                    p.reaction * 1000, p.minHold * 1000, p.care, p.entryKmh);
        const RaceResult r =
            race(tracks[static_cast<size_t>(t - 1)], cars[static_cast<size_t>(c - 1)],
                 static_cast<DriftAssist::Level>(level), p);
        std::printf("%s at %.1f s: zones %d held %d spins %d\n",
                    r.finished ? "finished"
                    : r.off    ? "OFF"
                               : "out of time",
                    r.time, r.reached, r.held, r.spins);
        traceOut = nullptr;
        for (auto _ : state) {
        }
        return;
    }
    const int seeds = std::max(1, envInt("DRIFT_RACE_SEEDS", 10));
    const bool cells = envInt("DRIFT_RACE_CELLS", 0) != 0;
    int onlyHabit = -1, onlyHands = -1, onlyLevel = -1;
    if (const char* env = std::getenv("DRIFT_RACE_ONLY"))
        std::sscanf(env, "%d,%d,%d", &onlyHabit, &onlyHands, &onlyLevel);
    // tally[habit][hands][level][track][car]
    std::vector<Tally> tally(3 * 3 * 3 * kTracks * kCars);
    const auto at = [&](int habit, int hands, int level, int t, int c) -> Tally& {
        return tally[static_cast<size_t>((((habit * 3 + hands) * 3 + level) * kTracks + t) * kCars +
                                         c)];
    };
    struct Job {
        int habit, hands, level, t, c;
    };
    std::vector<Job> jobs;
    for (int habit = 0; habit < 3; ++habit)
        for (int hands = 0; hands < 3; ++hands)
            for (int level = 0; level < 3; ++level) {
                if ((onlyHabit >= 0 && habit != onlyHabit) ||
                    (onlyHands >= 0 && hands != onlyHands) ||
                    (onlyLevel >= 0 && level != onlyLevel))
                    continue;
                for (int t = 0; t < kTracks; ++t)
                    for (int c = 0; c < kCars; ++c) jobs.push_back({habit, hands, level, t, c});
            }
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t j = next++; j < jobs.size(); j = next++) {
                const Job& job = jobs[j];
                for (int seed = 0; seed < seeds; ++seed) {
                    Person p = person(static_cast<Habit>(job.habit), static_cast<Hands>(job.hands),
                                      seedOf(job.t, job.c, job.habit, job.hands, seed));
                    at(job.habit, job.hands, job.level, job.t, job.c)
                        .add(race(tracks[static_cast<size_t>(job.t)],
                                  cars[static_cast<size_t>(job.c)],
                                  static_cast<DriftAssist::Level>(job.level), p));
                }
            }
        };
        // Four threads: the machine is shared.
        std::vector<std::thread> pool;
        for (int i = 0; i < 4; ++i) pool.emplace_back(work);
        for (auto& th : pool) th.join();
    }
    std::printf(
        "\nWhole races by a person model, %d seeds per track and car: finished / zones held "
        ">= 2 s at 25-45 deg / zones reached / offs / spins\n",
        seeds);
    std::array<std::array<std::array<Tally, 3>, 3>, 3> sums{};
    for (int habit = 0; habit < 3; ++habit)
        for (int hands = 0; hands < 3; ++hands)
            for (int level = 0; level < 3; ++level) {
                if ((onlyHabit >= 0 && habit != onlyHabit) ||
                    (onlyHands >= 0 && hands != onlyHands) ||
                    (onlyLevel >= 0 && level != onlyLevel))
                    continue;
                std::printf("\n%s, %s, assist %s\n", kHabitNames[habit], kHandNames[hands],
                            kLevelNames[level]);
                for (int t = 0; t < kTracks; ++t) {
                    Tally track;
                    for (int c = 0; c < kCars; ++c) {
                        const Tally& cell = at(habit, hands, level, t, c);
                        track.add(cell);
                        if (cells)
                            std::printf(
                                "  track %d car %d: %d/%d finished, held %d/%d, offs %d, "
                                "spins %d\n",
                                t + 1, c + 1, cell.finished, cell.runs, cell.held, cell.reached,
                                cell.offs, cell.spins);
                    }
                    std::printf(
                        "  track %d: %3d/%3d finished, held %3d/%3d zones, offs %3d, spins %3d, "
                        "barrier hits %3d\n",
                        t + 1, track.finished, track.runs, track.held, track.reached, track.offs,
                        track.spins, track.walls);
                    sums[size_t(habit)][size_t(hands)][size_t(level)].add(track);
                }
            }
    std::printf(
        "\nsummary: finished %% (held %% of zones reached) per habit, input, assist level\n");
    std::printf("%-18s %-7s %-16s %-16s %-16s\n", "habit", "input", "off", "normal", "strong");
    for (int habit = 0; habit < 3; ++habit)
        for (int hands = 0; hands < 3; ++hands) {
            std::printf("%-18s %-7s", kHabitNames[habit], kHandNames[hands]);
            for (int level = 0; level < 3; ++level) {
                const Tally& s = sums[size_t(habit)][size_t(hands)][size_t(level)];
                if (s.runs == 0)
                    std::printf(" %-16s", "-");
                else
                    std::printf(" %5.1f (%5.1f)    ", s.finishedShare(), s.heldShare());
            }
            std::printf("\n");
        }
    std::printf(
        "\noffs by what the driver was doing (road / starting a slide / sliding / driving "
        "out)\n");
    for (int habit = 0; habit < 3; ++habit)
        for (int hands = 0; hands < 3; ++hands) {
            std::printf("%-18s %-7s", kHabitNames[habit], kHandNames[hands]);
            for (int level = 0; level < 3; ++level) {
                const Tally& s = sums[size_t(habit)][size_t(hands)][size_t(level)];
                std::printf(" %4d/%4d/%4d/%4d", s.offsIn[0], s.offsIn[1], s.offsIn[2], s.offsIn[3]);
            }
            std::printf("\n");
        }
    const Tally& road = sums[0][0][1];
    const Tally& roadOff = sums[0][0][0];
    const Tally& careful = sums[1][0][1];
    const Tally& every = sums[2][0][1];
    std::printf(
        "summary (keys, assist normal): road only %.1f%% finished (off: %.1f%%), careful "
        "drifter %.1f%% finished %.1f%% held, every zone %.1f%% finished; goals 95 / >= "
        "off, 70 / 50, 50\n",
        road.finishedShare(), roadOff.finishedShare(), careful.finishedShare(), careful.heldShare(),
        every.finishedShare());
    std::fflush(stdout);
}
BENCHMARK(PersonRaces)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
