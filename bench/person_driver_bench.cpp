// The person-style test driver: only keys, a reaction delay, and one of 144 simple habits. It
// starts a slide with the handbrake at 60 km/h on a flat pad and tries to hold it; on track 1 it
// does the same at the entry of each of the first two drift zones and must also follow the road's
// centre line through the bend (a car off the shoulder's edge has fallen off). A habit "holds"
// when the slide stays within 25-45 degrees for 2 s or more in a row without the car spinning
// (past 100 degrees). Printed for cars 1 and 5 at 150 and 250 ms, with the drift assist off (how
// keys drove before it) and at normal; then, hands off and throttle released in a held slide, how
// long until the slide ends. A benchmark program, not a test: it prints, it does not judge.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "content/base/ContentError.h"
#include "content/car/CarSetupLoader.h"
#include "content/track/TrackLoader.h"
#include "engine/core/Math.h"
#include "touch/InputAxes.h"
#include "vehicle/DriftAssist.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace {

using engine::Vec3;
using vehicle::DriftAssist;

constexpr float kDt = 1.0f / 60.0f;

struct Plane : vehicle::GroundProbe {
    bool cast(const Vec3& origin, const Vec3& dir, float maxDistance,
              vehicle::GroundHit& hit) override {
        if (dir.y >= -1e-6f) return false;
        const float t = -origin.y / dir.y;
        if (t < 0.0f || t > maxDistance) return false;
        hit.point = origin + dir * t;
        hit.normal = Vec3(0, 1, 0);
        hit.distance = t;
        hit.surface = "asphalt";
        return true;
    }
};

// Track 1's road and shoulder as the car's ground; past the shoulder's edge there is none.
struct Road : vehicle::GroundProbe {
    const content::TrackData* track = nullptr;
    float near = 0.0f;  // route distance the car was last seen at
    bool cast(const Vec3& origin, const Vec3& dir, float maxDistance,
              vehicle::GroundHit& hit) override {
        if (dir.y >= -1e-6f) return false;
        const content::CenterLineProjection p = track->centerLine().project(origin, near, 40.0f);
        if (std::fabs(p.lateral) > track->edgeOffset(p.point)) return false;
        const float t = (origin.y - p.point.position.y) / -dir.y;
        if (t < 0.0f || t > maxDistance) return false;
        hit.point = origin + dir * t;
        hit.normal = Vec3(0, 1, 0);
        hit.distance = t;
        hit.surface = std::fabs(p.lateral) > p.point.width * 0.5f + track->kerbWidth
                          ? track->look.shoulderSurface
                          : "asphalt";
        return true;
    }
};

// The car on a bare integrator over the plane (or track 1's road), fed as the game feeds it: keys
// ramp as the touch layer ramps them, then the drift assist, then the car's own assists.
class KeyCar {
  public:
    KeyCar(const vehicle::CarSetup& setup, DriftAssist::Level level,
           const content::TrackData* track = nullptr, float from = 0.0f, float kmh = 60.0f)
        : model_(setup), level_(level) {
        road_.track = track;
        road_.near = from;
        const auto& b = setup.body;
        body_.mass = b.mass;
        body_.inertia =
            Vec3(b.mass / 12.0f * (b.height * b.height + b.length * b.length),
                 b.mass / 12.0f * (b.width * b.width + b.length * b.length) * b.yawInertiaScale,
                 b.mass / 12.0f * (b.width * b.width + b.height * b.height));
        body_.rotation = engine::yawRotation(0.0f);
        body_.position = Vec3(0, b.centerOfMassHeight, 0);
        if (track) {
            const content::CenterLinePoint p = track->centerLine().at(from);
            body_.rotation = engine::yawRotation(p.heading);
            body_.position = p.position + Vec3(0, b.centerOfMassHeight, 0);
        }
        const float v = kmh / 3.6f;
        body_.velocity = body_.rotation * engine::kForward * v;
        model_.setRolling(v);
    }
    // keySteer −1/0/1, throttle and handbrake 0/1 as held.
    void step(int keySteer, float throttle, float handbrake) {
        const float target = static_cast<float>(keySteer);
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
        const DriftAssist::Controls c =
            assist_.apply(level_, model_.setup().assists, r, {ramped_, throttle});
        model_.controls.steer = c.steer;
        lastSteer = c.steer;
        lastThrottle = c.throttle;
        model_.controls.throttle = c.throttle;
        model_.controls.brake = 0.0f;
        model_.controls.handbrake = handbrake;
        if (road_.track) {
            road_.near =
                road_.track->centerLine().project(body_.position, road_.near, 40.0f).distance;
            model_.step(body_, road_, kDt);
        } else {
            model_.step(body_, ground_, kDt);
        }
        body_.position += body_.velocity * kDt;
        const glm::quat spin(0.0f, body_.angularVelocity.x, body_.angularVelocity.y,
                             body_.angularVelocity.z);
        body_.rotation = glm::normalize(body_.rotation + 0.5f * kDt * (spin * body_.rotation));
    }
    float lastSteer = 0.0f, lastThrottle = 0.0f;  // what the car received
    float angle() const { return model_.speedAngle(); }
    float speed() const { return model_.speed(); }
    const Vec3& position() const { return body_.position; }

  private:
    vehicle::VehicleModel model_;
    vehicle::ChassisState body_;
    Plane ground_;
    Road road_;
    DriftAssist assist_;
    DriftAssist::Level level_;
    float ramped_ = 0.0f;
};

// One simple habit: how long a tap is, how long between taps, how far the slide must grow before
// the driver counters it, and what the right foot does.
struct Habit {
    float tap;         // s
    float gap;         // s between taps
    float reactAngle;  // deg: counter past this; below 20 tap into the slide
    int throttleWay;   // 0 floored; 1 lift past 40 deg; 2 lift while countering; 3 lift while it
                       // grows fast
};

Habit habit(int i) {
    static const float taps[] = {0.1f, 0.2f, 0.3f, 0.5f};
    static const float gaps[] = {0.1f, 0.3f, 0.6f};
    static const float reacts[] = {25.0f, 32.0f, 40.0f};
    return {taps[i % 4], gaps[(i / 4) % 3], reacts[(i / 12) % 3], (i / 36) % 4};
}

struct Outcome {
    float longestHold = 0.0f;  // s within 25-45 deg in a row
    bool spun = false;
    bool fellOff = false;  // track 1: past the shoulder's edge
    bool wide = false;     // and on the bend's outside (else it cut inside)
    bool held() const { return longestHold >= 2.0f && !spun && !fellOff; }
};

// Where the habit is driven: the flat pad, or a drift zone of track 1.
struct Course {
    const content::TrackData* track = nullptr;
    int zone = 0;
};

FILE* traceOut = nullptr;  // DRIFT_HABIT_TRACE=N: one habit's run, step by step

// The driver sees the car `delay` late.
Outcome drive(const vehicle::CarSetup& setup, DriftAssist::Level level, const Habit& h, float delay,
              const Course& course = {}, float seconds = 10.0f) {
    const content::TrackData* track = course.track;
    float zoneFrom = 0.0f, zoneTo = 0.0f, bend = 1.0f;  // bend: +1 right-hand, -1 left-hand
    if (track) {
        const content::DriftZone& z = track->driftZones[static_cast<size_t>(course.zone)];
        zoneFrom = z.from;
        zoneTo = z.to;
        float curl = 0.0f;  // which way the zone's road turns, on the whole
        for (float d = z.from; d < z.to; d += 2.0f) curl += track->centerLine().at(d).curvature;
        bend = curl >= 0.0f ? 1.0f : -1.0f;
    }
    // On the pad the slide starts at once at 60 km/h; on the track the car arrives at the zone at
    // 90 km/h (DRIFT_ENTRY_KMH), about the pace the game brings it there,
    // and the driver flicks it in there.
    const float startAt = track ? zoneFrom - 8.0f : 0.0f;
    const char* entry = std::getenv("DRIFT_ENTRY_KMH");
    KeyCar car(setup, level, track, startAt,
               track ? (entry ? std::strtof(entry, nullptr) : 90.0f) : 60.0f);
    struct Seen {
        float angle, lateral, distance;
    };
    std::deque<Seen> seen;  // oldest first
    const size_t lag = static_cast<size_t>(std::lround(delay / kDt));
    Outcome out;
    float hold = 0.0f, tapLeft = 0.0f, gapLeft = 0.0f, prevSeen = 0.0f, near = startAt;
    int tapDir = 0;
    const int steps = static_cast<int>(seconds / kDt);
    for (int i = 0; i < steps; ++i) {
        const float t = i * kDt;
        float lateral = 0.0f, distance = 0.0f;
        if (track) {
            const content::CenterLineProjection p =
                track->centerLine().project(car.position(), near, 40.0f);
            near = p.distance;
            lateral = p.lateral;
            distance = p.distance;
            if (std::fabs(lateral) > track->edgeOffset(p.point)) {
                out.fellOff = true;
                out.wide = lateral * bend < 0.0f;
                break;
            }
            if (distance > zoneTo) break;
        }
        seen.push_back({car.angle(), lateral, distance});
        const Seen now = seen.size() > lag ? seen[seen.size() - 1 - lag] : Seen{0.0f, 0.0f, 0.0f};
        const float a = now.angle;
        const float growth = (std::fabs(a) - std::fabs(prevSeen)) / kDt;
        prevSeen = a;
        int steer = 0;
        float throttle = 1.0f, handbrake = 0.0f;
        if (t < 0.5f) {
            // The arrow into the bend and the handbrake: the slide starts, the velocity to the
            // outside (on the pad, a left-hand slide).
            steer = track ? static_cast<int>(bend) : -1;
            handbrake = 1.0f;
        } else {
            const float side = a >= 0.0f ? 1.0f : -1.0f;
            // Running wide, towards the velocity's side of the line, more than 2 m: the arrow
            // into the slide to tighten the line, whatever the habit says.
            const bool wide = track && now.lateral * side > 2.0f && std::fabs(a) < 45.0f;
            // Cutting inside the line: the arrow away, to open the line out.
            const bool tight = track && now.lateral * side < -2.0f;
            if (tapLeft > 0.0f) {
                tapLeft -= kDt;
                steer = tapDir;
                if (tapLeft <= 0.0f) gapLeft = h.gap;
            } else if (gapLeft > 0.0f) {
                gapLeft -= kDt;
            } else if (wide) {
                tapDir = -static_cast<int>(side);
                tapLeft = h.tap;
                steer = tapDir;
            } else if (std::fabs(a) > h.reactAngle || tight) {
                tapDir = static_cast<int>(side);  // away from the slide: towards the velocity
                tapLeft = h.tap;
                steer = tapDir;
            } else if (std::fabs(a) < 20.0f) {
                tapDir = -static_cast<int>(side);  // into the slide for more
                tapLeft = h.tap;
                steer = tapDir;
            }
            const bool countering = steer != 0 && steer == static_cast<int>(side);
            if (h.throttleWay == 1 && std::fabs(a) > 40.0f) throttle = 0.0f;
            if (h.throttleWay == 2 && countering) throttle = 0.0f;
            if (h.throttleWay == 3 && growth > 40.0f) throttle = 0.0f;
        }
        car.step(steer, throttle, handbrake);
        if (traceOut && i % 6 == 0)
            std::fprintf(traceOut,
                         "t %.2f seen %6.1f real %6.1f key %2d thr %.0f v %.1f -> steer %5.2f thr "
                         "%.2f d %.0f lat %.1f\n",
                         t, a, car.angle(), steer, throttle, car.speed() * 3.6f, car.lastSteer,
                         car.lastThrottle, distance, lateral);
        const float real = std::fabs(car.angle());
        if (real > 100.0f) {
            out.spun = true;
            break;
        }
        hold = real >= 25.0f && real <= 45.0f && car.speed() > 3.0f ? hold + kDt : 0.0f;
        out.longestHold = std::max(out.longestHold, hold);
    }
    return out;
}

// Held slide, then hands off and throttle released: seconds until the angle is below 5 degrees.
float settleTime(const vehicle::CarSetup& setup, DriftAssist::Level level) {
    KeyCar car(setup, level);
    for (int i = 0; i < 30; ++i) car.step(-1, 1.0f, 1.0f);
    for (int i = 0; i < 90; ++i) car.step(0, 1.0f, 0.0f);
    for (int i = 0; i < 600; ++i) {
        car.step(0, 0.0f, 0.0f);
        if (std::fabs(car.angle()) < 5.0f) return (i + 1) * kDt;
    }
    return 99.0f;
}

vehicle::CarSetup loadCar(int n) {
    // DRIFT_CONTENT_DIR points at another copy of data/, as it does for the game.
    const char* dir = std::getenv("DRIFT_CONTENT_DIR");
    const std::string root = dir ? std::string(dir) : std::string(DRIFT_SOURCE_DIR) + "/data";
    char path[512];
    std::snprintf(path, sizeof path, "%s/cars/car%02d.json", root.c_str(), n);
    try {
        return content::loadCarSetup(path);
    } catch (const content::ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(2);
    }
}

content::TrackData loadTrackOne() {
    const char* dir = std::getenv("DRIFT_CONTENT_DIR");
    const std::string root = dir ? std::string(dir) : std::string(DRIFT_SOURCE_DIR) + "/data";
    try {
        return content::loadTrack(root + "/tracks/track01.json");
    } catch (const content::ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(2);
    }
}

void HabitTables(benchmark::State& state) {
    const content::TrackData trackOne = loadTrackOne();
    // CAR,LEVEL,HABIT[,ZONE]: ZONE 1 or 2 drives it on track 1, none on the pad.
    if (const char* env = std::getenv("DRIFT_HABIT_TRACE")) {
        int carNo = 1, level = 1, index = 0, zone = 0;
        std::sscanf(env, "%d,%d,%d,%d", &carNo, &level, &index, &zone);
        traceOut = stdout;
        const Course c = zone > 0 ? Course{&trackOne, zone - 1} : Course{};
        const Outcome o =
            drive(loadCar(carNo), static_cast<DriftAssist::Level>(level), habit(index), 0.15f, c);
        std::printf("hold %.2f%s%s\n", o.longestHold, o.spun ? " SPUN" : "",
                    o.fellOff ? " OFF" : "");
        traceOut = nullptr;
        std::fflush(stdout);
        for (auto _ : state) {
        }
        return;
    }
    // DRIFT_HABITS=CAR,LEVEL[,ZONE] lists each habit's outcome at 150 ms for tuning.
    if (const char* env = std::getenv("DRIFT_HABITS")) {
        int carNo = 1, level = 1, zone = 0;
        std::sscanf(env, "%d,%d,%d", &carNo, &level, &zone);
        const vehicle::CarSetup setup = loadCar(carNo);
        const Course c = zone > 0 ? Course{&trackOne, zone - 1} : Course{};
        for (int i = 0; i < 144; ++i) {
            const Habit h = habit(i);
            const Outcome o = drive(setup, static_cast<DriftAssist::Level>(level), h, 0.15f, c);
            std::printf("habit %3d tap %.1f gap %.1f react %2.0f foot %d: hold %.2f%s%s\n", i,
                        h.tap, h.gap, h.reactAngle, h.throttleWay, o.longestHold,
                        o.spun ? " SPUN" : "",
                        o.fellOff ? (o.wide ? " OFF wide" : " OFF inside") : "");
        }
    }
    const struct {
        const char* name;
        Course course;
    } courses[] = {
        {"flat pad", {}}, {"track 1 zone 1", {&trackOne, 0}}, {"track 1 zone 2", {&trackOne, 1}}};
    for (auto _ : state) {
        for (const auto& where : courses) {
            std::printf("\n%s: habits (of 144) holding 25-45 deg for >= 2 s without a spin%s\n",
                        where.name, where.course.track ? " or falling off" : "");
            std::printf(
                "car | delay | assist off (before)  | assist normal      | assist strong   "
                "(spun / off wide / off inside)\n");
            for (int carNo : {1, 5}) {
                const vehicle::CarSetup setup = loadCar(carNo);
                for (float delay : {0.15f, 0.25f}) {
                    int held[3] = {0, 0, 0}, spun[3] = {0, 0, 0}, wide[3] = {0, 0, 0},
                        inside[3] = {0, 0, 0};
                    for (int level = 0; level < 3; ++level)
                        for (int i = 0; i < 144; ++i) {
                            const Outcome o = drive(setup, static_cast<DriftAssist::Level>(level),
                                                    habit(i), delay, where.course);
                            if (o.held()) ++held[level];
                            if (o.spun) ++spun[level];
                            if (o.fellOff) ++(o.wide ? wide : inside)[level];
                        }
                    std::printf("%3d | %3.0f ms |", carNo, delay * 1000.0f);
                    for (int level = 0; level < 3; ++level)
                        std::printf(" %3d (%2d/%3d/%3d) |", held[level], spun[level], wide[level],
                                    inside[level]);
                    std::printf("\n");
                }
                if (!where.course.track)
                    std::printf(
                        "car %d hands off, throttle released: slide ends in %.2f s (off) "
                        "%.2f s (normal) %.2f s (strong)\n",
                        carNo, settleTime(setup, DriftAssist::Level::Off),
                        settleTime(setup, DriftAssist::Level::Normal),
                        settleTime(setup, DriftAssist::Level::Strong));
            }
        }
        std::fflush(stdout);
    }
}
BENCHMARK(HabitTables)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
