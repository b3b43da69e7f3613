/*
 * Writes one CSV row per frame about the player car while a file is open and the active scene is
 * Race. Opening truncates the file and writes the header; each frame's end then looks the car up
 * afresh and formats its row. Frames without a car leave no row, so the frame column can have
 * gaps.
 */
#include "app/RaceTrace.h"

#include <cmath>
#include <cstdio>

#include "engine/core/RegularFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/driving/VehicleNitro.h"
#include "game/driving/VehicleTelemetry.h"
#include "vehicle/VehicleController.h"

namespace app {
namespace {

// The first enabled controller on a live, active object wins. The walk goes on after that, so the
// test of found keeps a later car from replacing it.
vehicle::VehicleController* activeCar() {
    vehicle::VehicleController* found = nullptr;
    engine::World::current().forEachObject([&](engine::GameObject& o) {
        if (found || o.destroyed() || !o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<vehicle::VehicleController>(); c && c->enabled()) found = c;
    });
    return found;
}

}  // namespace

std::string RaceTrace::open(const std::string& path) {
    // The check comes before the truncating open, so a path it refuses keeps its old content.
    if (std::string err = engine::checkOutputFile(path); !err.empty())
        return "cannot write the trace file: " + err;
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) return "cannot write the trace file " + path;
    out_ << kHeader << "\n";
    return {};
}

void RaceTrace::endFrame() {
    if (!out_.is_open() || !engine::World::exists()) return;
    engine::World& world = engine::World::current();
    engine::Scene* scene = world.activeScene();
    if (!scene || scene->name() != "Race") return;
    vehicle::VehicleController* car = activeCar();
    if (!car) return;
    const vehicle::VehicleModel& m = car->model();
    const engine::Vec3 p = car->transform().position();
    const vehicle::VehicleControls& c = m.controls;
    float nitro = 0.0f;
    if (auto* n = car->gameObject().getComponent<game::VehicleNitro>())
        nitro = n->boosting() ? 1.0f : 0.0f;
    // The run's own score, as the driving display counted it this frame.
    game::VehicleTelemetry::FrameScore score;
    // Without telemetry on the car the points column stays 0.
    int points = 0;
    if (const auto* t = car->gameObject().getComponent<game::VehicleTelemetry>()) {
        score = t->lastScore();
        points = t->points();
    }
    // The 17 values must keep the order of kHeader's 17 columns. Speed loses its sign and becomes
    // km/h, so -10 m/s is written as 36.000; yaw rate goes from radians to degrees.
    char line[512];
    // snprintf with %f follows the C locale unless the program changed it, and this one never does.
    std::snprintf(
        line, sizeof line,
        "%llu,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d,%.3f,%d,%d\n",
        static_cast<unsigned long long>(world.clock.frameCount), world.clock.time, p.x, p.y, p.z,
        std::fabs(m.speed()) * 3.6f, m.speedAngle(), m.yawRate() * 57.29578f, c.steer, c.throttle,
        c.brake, c.handbrake, nitro, m.drivetrain().gear(), m.drivetrain().engineRpm(),
        score.armed ? 1 : 0, points);
    out_ << line;
    // Flushing each row keeps the file complete up to the last frame if the run ends abruptly.
    out_.flush();
}

}  // namespace app
