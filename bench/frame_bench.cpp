// One headless frame with 1,000 active components that each do a trivial update.
#include <benchmark/benchmark.h>

#include "engine/app/GameLoop.h"
#include "engine/scene/World.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void update() override { angle += engine::Time::deltaTime(); }
};
}  // namespace

static void BM_HeadlessFrame1000Components(benchmark::State& state) {
    engine::World world;
    // Declared after the world it is built on, so it is destroyed first.
    engine::GameLoop loop(world);
    world.addScene("Bench", [](engine::Scene& s) {
        for (int i = 0; i < 1000; ++i)
            s.createObject("O" + std::to_string(i)).addComponent<Spinner>();
    });
    // Index 0 is the "Bench" scene, the only one added above.
    world.loadSceneNow(0);
    // Run once before the timed loop, so work done only in a first frame stays out of the figures.
    loop.frame(1.0f / 60);
    for (auto _ : state) loop.frame(1.0f / 60);
}
BENCHMARK(BM_HeadlessFrame1000Components)->Unit(benchmark::kMicrosecond);
