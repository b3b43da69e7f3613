// Cost of one physics step under a vehicle-like load: a 2,000-triangle road of square cells, N
// dynamic car-sized boxes each held up by four spring "wheels" found with ray casts inside a step
// action (as the vehicle layer does), plus the cost of one ray cast on that road.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// 10 x 100 cells of 2 m: a road 20 m wide and 200 m long, 2,000 triangles.
void buildRoad(GameObject& road) {
    const int across = 10, along = 100;
    const float cell = 2.0f;
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    for (int z = 0; z <= along; ++z)
        for (int x = 0; x <= across; ++x)
            v.emplace_back(x * cell - across, 0.02f * float((x * 7 + z * 3) % 5), -z * cell);
    auto at = [&](int x, int z) { return uint32_t(z * (across + 1) + x); };
    for (int z = 0; z < along; ++z)
        for (int x = 0; x < across; ++x) {
            idx.insert(idx.end(), {at(x, z), at(x + 1, z), at(x, z + 1)});
            idx.insert(idx.end(), {at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)});
        }
    road.addComponent<MeshCollider>(std::move(v), std::move(idx)).setSurface("asphalt");
}

struct RoadScene {
    World world;
    std::unique_ptr<PhysicsWorld> physics;
    std::vector<Rigidbody*> cars;
    std::vector<Vec3> starts;
    long rayHits = 0;

    explicit RoadScene(int carCount) {
        world.addScene("bench", [](engine::Scene&) {});
        world.loadSceneNow(0);
        physics = std::make_unique<PhysicsWorld>();
        buildRoad(world.createObject("road"));
        for (int i = 0; i < carCount; ++i) {
            GameObject& car = world.createObject("car" + std::to_string(i));
            starts.emplace_back(-6.0f + 4.0f * (i % 4), 0.8f, -20.0f - 12.0f * (i / 4));
            car.transform().setPosition(starts.back());
            car.addComponent<BoxCollider>(Vec3(1.8f, 0.6f, 4.2f));
            Rigidbody& rb = car.addComponent<Rigidbody>(1200.0f);
            rb.setSleepingAllowed(false);
            rb.setVelocity(Vec3(0.0f, 0.0f, -5.0f));
            cars.push_back(&rb);
            physics->addStepAction(&rb, [this, &rb](float) { suspend(rb); });
        }
        for (int i = 0; i < 60; ++i) physics->physicsStep(kDt);  // settle on the springs
    }

    // The bumps make the cars wander: one near an edge or the end goes back to its start.
    void keepOnRoad() {
        for (size_t i = 0; i < cars.size(); ++i) {
            Vec3 p = cars[i]->position();
            if (p.z > -190.0f && std::abs(p.x) < 8.0f && p.y > 0.2f) continue;
            cars[i]->setPosition(starts[i]);
            cars[i]->setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
            cars[i]->setVelocity(Vec3(0.0f, 0.0f, -5.0f));
            cars[i]->setAngularVelocity(Vec3(0.0f));
        }
    }

    // Four rays from the corners down; a spring-damper force where each one lands.
    void suspend(Rigidbody& rb) {
        static const Vec3 corners[] = {
            {-0.8f, 0.0f, -1.4f}, {0.8f, 0.0f, -1.4f}, {-0.8f, 0.0f, 1.4f}, {0.8f, 0.0f, 1.4f}};
        const Transform& t = rb.transform();
        QueryFilter filter;
        filter.ignoreBody = &rb;
        for (const Vec3& c : corners) {
            Vec3 from = t.transformPoint(c);
            RaycastHit hit;
            if (!physics->raycast(from, -t.up(), 1.2f, hit, filter)) continue;
            ++rayHits;
            float compression = 0.8f - hit.distance;
            float speed = glm::dot(rb.pointVelocity(from), t.up());
            float force = std::max(0.0f, 40000.0f * compression - 3000.0f * speed);
            rb.addForceAtPosition(t.up() * force, from);
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    RoadScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.physics->physicsStep(kDt);
        scene.keepOnRoad();
    }
    state.counters["rays/step"] = 4.0 * double(state.range(0));
    // Sanity of the load: every ray lands and the cars ride on their springs.
    double height = 0.0;
    for (Rigidbody* rb : scene.cars) height += rb->position().y / double(scene.cars.size());
    state.counters["hit%"] = 100.0 * double(scene.rayHits) /
                             (4.0 * double(state.range(0)) * double(state.iterations() + 60));
    state.counters["ride_m"] = height;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_RaycastOnRoad(benchmark::State& state) {
    RoadScene scene(0);
    float x = -9.0f;
    for (auto _ : state) {
        RaycastHit hit;
        bool found = scene.physics->raycast(Vec3(x, 1.0f, -57.3f), Vec3(0, -1, 0), 2.0f, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.distance);
        x = x > 9.0f ? -9.0f : x + 0.37f;
    }
}
BENCHMARK(BM_RaycastOnRoad)->Unit(benchmark::kMicrosecond);

}  // namespace
