#include "app/DrivingBot.h"

#include <algorithm>
#include <cmath>

#include "content/TrackInfo.h"
#include "engine/scene/World.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace app {
namespace {
using engine::Vec3;

bool g_enabled = false;

// Tuning of the bot, in one place.
constexpr float kGripMaxSpeed = 30.0f;       // m/s on straights
constexpr float kLateralGrip = 0.72f * 9.81f; // what it dares ask of the tyres in a bend, m/s²
constexpr float kBrakeDecel = 6.0f;          // m/s² it plans to brake with
constexpr float kZoneEntrySpeed = 17.0f;     // m/s (about 60 km/h) when a drift zone begins
constexpr float kDriftAngle = 32.0f;         // degrees it holds in a zone
constexpr float kDriftMaxSpeed = 21.0f;      // m/s

struct BotState {
    engine::Ref<vehicle::VehicleController> car;
    const content::TrackInfo* route = nullptr;  // the track being followed (only compared)
    float distance = 0.0f;  // along the route
    bool located = false;
    float handbrakeTimer = 0.0f;
    float driftSide = 0.0f;  // -1: nose left of travel (velocity to the right), +1: nose right
    bool savedAssists = true;
};
BotState g_state;

float wrap180(float deg) {
    while (deg > 180.0f) deg -= 360.0f;
    while (deg < -180.0f) deg += 360.0f;
    return deg;
}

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
        if (auto* input = car->gameObject().getComponent<vehicle::VehicleInput>()) input->enabledByBot = false;
        car->assists = g_state.savedAssists;
        car->throttleInput = car->brakeInput = car->handbrakeInput = car->steerInput = 0.0f;
    }
    g_state = BotState{};
}

// Highest curvature within [from, from + span] of the route.
float maxCurvatureAhead(const content::CenterLine& line, float from, float span) {
    float k = 0.0f;
    for (float d = 0.0f; d <= span; d += 4.0f) k = std::max(k, std::fabs(line.at(from + d).curvature));
    return k;
}

// Signed curvature averaged over the stretch ahead: which way the road bends.
float bendAhead(const content::CenterLine& line, float from, float span) {
    float sum = 0.0f;
    for (float d = 0.0f; d <= span; d += 4.0f) sum += line.at(from + d).curvature;
    return sum;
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
        g_state.located = false;
    }
}

void DrivingBot::physicsStep(float dt) {
    if (!g_enabled) return;
    vehicle::VehicleController* car = g_state.car.get();
    const content::TrackInfo* route = content::TrackInfo::active();
    if (!car || !route || route != g_state.route || !car->isActiveAndEnabled()) return;
    if (auto* input = car->gameObject().getComponent<vehicle::VehicleInput>()) input->enabledByBot = true;
    car->assists = true;  // the bot drives the assisted car: the wheels follow the travel

    const content::TrackData& track = route->data();
    const content::CenterLine& line = track.centerLine();
    const engine::Transform& t = car->transform();
    const Vec3 pos = t.position();
    content::CenterLineProjection here =
        g_state.located ? line.project(pos, g_state.distance, 40.0f) : line.project(pos);
    g_state.located = true;
    g_state.distance = here.distance;

    const float v = car->speed();
    const float speed = std::fabs(v);
    const float angle = car->speedAngle();  // + velocity to the car's right

    // Pure pursuit on a point ahead, measured from the direction of travel (the assisted stick
    // asks for front slip relative to it).
    const float lookahead = std::clamp(6.0f + 0.5f * speed, 7.0f, 26.0f);
    const content::CenterLinePoint aim = line.at(here.distance + lookahead);
    Vec3 to = aim.position - pos;
    to.y = 0.0f;
    const Vec3 fwd = t.forward(), right = t.right();
    const float bearing = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, fwd)));
    const float travelBearing = speed > 2.0f ? wrap180(bearing - angle) : bearing;

    const bool inZone = track.inDriftZone(here.distance + 3.0f);
    float steer = 0.0f, throttle = 0.0f, brake = 0.0f, handbrake = 0.0f;

    // Speed the road ahead allows.
    const float brakingSpan = speed * speed / (2.0f * kBrakeDecel) + 15.0f;
    const float k = maxCurvatureAhead(line, here.distance, brakingSpan);
    float target = k > 1e-4f ? std::sqrt(kLateralGrip / k) : kGripMaxSpeed;
    target = std::min(target, kGripMaxSpeed);
    // Arrive at a zone ready to slide.
    const bool zoneAhead = track.inDriftZone(here.distance + brakingSpan);
    if (zoneAhead || inZone) target = std::min(target, inZone ? kDriftMaxSpeed : kZoneEntrySpeed);
    // Far off the line: slow down and come back.
    const float halfWidth = aim.width * 0.5f;
    if (std::fabs(here.lateral) > 0.6f * halfWidth) target = std::min(target, 14.0f);

    steer = std::clamp(travelBearing / 9.0f * 0.9f, -1.0f, 1.0f);

    if (inZone && speed > 9.0f) {
        // Drift: nose towards the inside of the bend ahead; throttle holds the angle.
        const float bend = bendAhead(line, here.distance, 30.0f);
        if (g_state.driftSide == 0.0f) g_state.driftSide = bend >= 0.0f ? 1.0f : -1.0f;
        const float wanted = -g_state.driftSide * kDriftAngle;  // nose right => velocity to the left
        const float err = std::fabs(wanted) - std::fabs(angle);
        const bool sameSide = angle * wanted >= 0.0f;
        if (std::fabs(angle) < 10.0f && g_state.handbrakeTimer <= 0.0f && speed > 11.0f)
            g_state.handbrakeTimer = 0.35f;  // kick it sideways
        if (g_state.handbrakeTimer > 0.0f) {
            g_state.handbrakeTimer -= dt;
            handbrake = 1.0f;
            steer = g_state.driftSide;
            throttle = 0.6f;
        } else {
            throttle = std::clamp(0.55f + 0.035f * (sameSide ? err : -std::fabs(angle)), 0.0f, 1.0f);
            if (std::fabs(angle) > 55.0f) throttle = 0.0f;  // about to spin: let it come back
            if (speed > kDriftMaxSpeed && std::fabs(angle) < 20.0f) brake = 0.3f;
        }
    } else {
        g_state.driftSide = 0.0f;
        g_state.handbrakeTimer = 0.0f;
        const float err = target - v;
        if (err > 0.0f) {
            throttle = std::clamp(0.25f + err * 0.25f, 0.0f, 1.0f);
        } else {
            brake = std::clamp(-err * 0.2f, 0.0f, 1.0f);
        }
        // Sliding while not in a zone: ease off and let the assists straighten it.
        if (std::fabs(angle) > 15.0f && speed > 5.0f) throttle *= 0.3f;
    }

    car->steerInput = steer;
    car->throttleInput = throttle;
    car->brakeInput = brake;
    car->handbrakeInput = handbrake;
}

}  // namespace app
