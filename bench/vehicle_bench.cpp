// One physics step of the real thing: cars on a 2,000-triangle road mesh in the physics world,
// each running its 8 substeps of suspension, tyres and drivetrain. The goal is a car's step under
// 10 µs (the figure per car is the step time divided by the number of cars). Each car keeps its own
// lane at a steady speed, and the run fails when a car has fewer than three wheels on the road in a
// timed step: a car off the road falls free and times nothing of interest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "vehicle/CarBuilder.h"
#include "vehicle/VehicleController.h"

namespace {

// A straight road 20 m wide of square 4 m cells: 5 × 200 cells × 2 = 2,000 triangles.
void buildRoad(engine::World& world) {
    std::vector<engine::Vec3> v;
    std::vector<uint32_t> idx;
    const int across = 5, along = 200;
    const float cell = 4.0f;
    for (int z = 0; z <= along; ++z)
        for (int x = 0; x <= across; ++x) v.emplace_back(-10.0f + x * cell, 0.0f, 20.0f - z * cell);
    for (int z = 0; z < along; ++z)
        for (int x = 0; x < across; ++x) {
            uint32_t a = z * (across + 1) + x, b = a + 1, c = a + across + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    engine::GameObject& road = world.createObject("Road");
    auto& mesh = road.addComponent<engine::MeshCollider>(std::move(v), std::move(idx));
    mesh.setSurface("asphalt");
}

constexpr float kCruise = 20.0f;  // m/s

// A lane-keeping driver: steers back to its lane's line x = `lane` (the road runs along −z, so the
// car's right is +x) and holds the cruising speed.
void drive(vehicle::VehicleController& car, float lane) {
    const engine::Vec3 p = car.transform().position();
    const engine::Vec3 v = car.rigidbody()->velocity();
    const engine::Vec3 f = car.transform().forward();
    // Offset, drift towards the line and heading error (f.x > 0: pointing right of the road).
    const float steer = -0.12f * (p.x - lane) - 0.08f * v.x - 1.5f * f.x;
    car.steerInput = std::clamp(steer, -1.0f, 1.0f);
    const float speedError = kCruise - car.speed();
    car.throttleInput = std::clamp(0.15f * speedError, 0.0f, 1.0f);
    car.brakeInput = std::clamp(-0.1f * speedError, 0.0f, 1.0f);
}

int wheelsOnRoad(const vehicle::VehicleController& car) {
    int n = 0;
    for (const auto& w : car.model().wheels()) n += w.contact ? 1 : 0;
    return n;
}

void stepCars(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    engine::World world;
    engine::PhysicsWorld physics;
    world.addSubsystem(&physics);
    world.addScene("Bench", [](engine::Scene&) {});
    world.loadSceneNow(0);
    buildRoad(world);
    std::vector<vehicle::VehicleController*> controllers;
    std::vector<float> lanes;
    for (int i = 0; i < cars; ++i) {
        lanes.push_back(-7.0f + 2.0f * float(i));
        // Set off a few degrees askew, alternately left and right, so the driver has work to do.
        const float yaw = i % 2 == 0 ? 4.0f : 356.0f;
        auto& car = vehicle::CarBuilder::create(vehicle::CarSetup{},
                                                engine::Vec3(lanes.back(), 0.0f, 0.0f), yaw);
        controllers.push_back(car.getComponent<vehicle::VehicleController>());
    }
    world.runStarts();
    for (auto* c : controllers) c->setRolling(15.0f);
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 30; ++i) {
        for (int c = 0; c < cars; ++c) drive(*controllers[size_t(c)], lanes[size_t(c)]);
        physics.physicsStep(dt);
    }
    int64_t steps = 0;
    float worstOffset = 0.0f;
    for (auto _ : state) {
        for (int c = 0; c < cars; ++c) drive(*controllers[size_t(c)], lanes[size_t(c)]);
        physics.physicsStep(dt);
        ++steps;
        for (int c = 0; c < cars; ++c) {
            if (int n = wheelsOnRoad(*controllers[size_t(c)]); n < 3) {
                const engine::Vec3 p = controllers[size_t(c)]->transform().position();
                state.SkipWithError(("car " + std::to_string(c) + " had " + std::to_string(n) +
                                     " wheels on the road at step " + std::to_string(steps) +
                                     " (x " + std::to_string(p.x) + ", y " + std::to_string(p.y) +
                                     ")")
                                        .c_str());
                return;
            }
            worstOffset = std::max(
                worstOffset,
                std::abs(controllers[size_t(c)]->transform().position().x - lanes[size_t(c)]));
        }
        // Keep the cars on the road: teleport back once they have run far along it.
        if (controllers[0]->transform().position().z < -700.0f) {
            for (auto* c : controllers) {
                engine::Vec3 p = c->transform().position();
                c->transform().setPosition(engine::Vec3(p.x, p.y, 0.0f));
            }
        }
    }
    state.counters["lane_offset_max_m"] = worstOffset;
    // Seconds of step time per car step (printed in the counter's own unit: read it as µs × 1e-6).
    state.counters["per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * cars,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(stepCars)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
