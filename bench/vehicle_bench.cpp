// One physics step of the real thing: cars on a 2,000-triangle road mesh in the physics world,
// each running its 8 substeps of suspension, tyres and drivetrain. The goal is a car's step under
// 20 µs (the figure per car is the step time divided by the number of cars).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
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

void stepCars(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    engine::World world;
    engine::PhysicsWorld physics;
    world.addSubsystem(&physics);
    world.addScene("Bench", [](engine::Scene&) {});
    world.loadSceneNow(0);
    buildRoad(world);
    std::vector<vehicle::VehicleController*> controllers;
    for (int i = 0; i < cars; ++i) {
        auto& car = vehicle::CarBuilder::create(vehicle::CarSetup{}, engine::Vec3(-7.0f + 2.0f * i, 0.0f, 0.0f), 0.0f);
        controllers.push_back(car.getComponent<vehicle::VehicleController>());
    }
    world.runStarts();
    for (auto* c : controllers) {
        c->setRolling(15.0f);
        c->throttleInput = 0.4f;
        c->steerInput = 0.1f;
    }
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 30; ++i) physics.physicsStep(dt);
    for (auto _ : state) {
        physics.physicsStep(dt);
        // Keep the cars on the road: teleport back once they have run far along it.
        if (controllers[0]->transform().position().z < -700.0f) {
            for (auto* c : controllers) {
                engine::Vec3 p = c->transform().position();
                c->transform().setPosition(engine::Vec3(p.x, p.y, 0.0f));
            }
        }
    }
    // Seconds of step time per car step (printed in the counter's own unit: read it as µs × 1e-6).
    state.counters["per_car"] = benchmark::Counter(static_cast<double>(state.iterations()) * cars,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(stepCars)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
