// One rendered frame of the screenshot test's scene (lit box, ground, blob shadow, sky, fog) at
// 1280×720, under whatever GL the display offers: Mesa's llvmpipe under Xvfb on CI machines.
// Run: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_bench
// DRIFT_BENCH_SCREENSHOT=/path/frame.png also writes the frame it timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ForwardRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "tests/render/RenderTestScene.h"

namespace {

using namespace engine;

struct Stage {
    std::unique_ptr<Window> window;
    std::unique_ptr<ForwardRenderer> renderer;
    std::unique_ptr<World> world;
    std::unique_ptr<rendertest::RenderTestScene> scene;
    std::string error;

    Stage() {
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.pace60 = false;
        o.resizable = false;
        window = Window::open(o, &error);
        if (!window) {
            error = Window::unavailableMessage(error);
            return;
        }
        renderer = ForwardRenderer::create(*window, &error);
        if (!renderer) return;
        renderer->setGroundProbe(Renderer::flatGround(0.0f));
        world = std::make_unique<World>();
        scene = std::make_unique<rendertest::RenderTestScene>(*world);
        scene->boxMaterial->specular = 0.5f;  // the paint look the game uses
    }
    bool ready() const { return renderer != nullptr; }
};

Stage& stage() {
    static Stage s;
    return s;
}

void labelRenderer(benchmark::State& state) {
    state.SetLabel(GraphicsDevice::rendererName() +
                   (GraphicsDevice::hardwareAccelerated() ? "" : " (software)"));
}

// Per-frame wall times as counters: the goal is stated as a median frame, not a mean.
void reportPercentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
}

// render() plus glFinish: the CPU and rasterizer time of the 3D view, without presenting.
void BM_RenderFrame(benchmark::State& state) {
    Stage& s = stage();
    if (!s.ready()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.renderer->render();
        s.renderer->finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    reportPercentiles(state, ms);
    labelRenderer(state);
    if (const char* path = std::getenv("DRIFT_BENCH_SCREENSHOT")) {
        std::string why;
        if (!s.renderer->screenshot(path, &why)) state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame presented to the window (on Xvfb the swap copies the image to the X server).
void BM_RenderAndPresent(benchmark::State& state) {
    Stage& s = stage();
    if (!s.ready()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.renderer->render();
        s.window->swap();
        s.renderer->finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    reportPercentiles(state, ms);
    labelRenderer(state);
}
BENCHMARK(BM_RenderAndPresent)->Unit(benchmark::kMillisecond);

// The frame with tyre smoke in view: 300 soft particles, sorted and blended.
void BM_RenderFrameWithSmoke(benchmark::State& state) {
    Stage& s = stage();
    if (!s.ready()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    auto& smoke = s.world->createObject("Smoke").addComponent<ParticleEmitter>();
    smoke.maxParticles = 300;
    for (int i = 0; i < 300; ++i)
        smoke.emit({-2.0f + (i % 20) * 0.2f, 0.3f + (i / 20) * 0.1f, 1.5f}, {}, 0.8f, 1000.0f,
                   {0.85f, 0.85f, 0.85f, 0.5f});
    smoke.simulate(0.5f);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.renderer->render();
        s.renderer->finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    reportPercentiles(state, ms);
    labelRenderer(state);
    smoke.clear();
    smoke.gameObject().setActive(false);
}
BENCHMARK(BM_RenderFrameWithSmoke)->Unit(benchmark::kMillisecond);

}  // namespace
