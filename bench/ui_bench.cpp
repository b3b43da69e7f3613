// One headless frame of a screen with 200 widgets (buttons with labels, pictures, rich text): the
// layout, the pointer handling and the draw lists, without a GPU. Goal: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/GameLoop.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::UiFactory;
using engine::Vec2;

// 60 buttons with labels (120 widgets), 60 pictures, 20 rich-text labels: 200.
void buildScreen(engine::Scene& scene) {
    engine::Canvas& canvas = UiFactory::canvas(scene, "Canvas");
    engine::GameObject& root = canvas.gameObject();
    for (int i = 0; i < 60; ++i) {
        Vec2 pos(40.0f + static_cast<float>(i % 10) * 120.0f,
                 40.0f + static_cast<float>(i / 10) * 110.0f);
        UiFactory::image(root, "Picture" + std::to_string(i), Vec2(0.0f), pos, Vec2(110.0f, 100.0f),
                         engine::Color(0.2f, 0.3f, 0.4f, 0.8f));
        engine::Button& b =
            UiFactory::button(root, "Button" + std::to_string(i), "Track " + std::to_string(i + 1),
                              Vec2(0.0f), pos + Vec2(5.0f, 50.0f), Vec2(100.0f, 40.0f), 20.0f);
        b.interactable = i % 3 != 0;
    }
    for (int i = 0; i < 20; ++i) {
        UiFactory::richText(root, "Rich" + std::to_string(i), "x=0.5<br>y=0.33333334", Vec2(1.0f),
                            Vec2(-20.0f - static_cast<float>(i % 4) * 200.0f,
                                 -20.0f - static_cast<float>(i / 4) * 60.0f),
                            Vec2(180.0f, 50.0f), 18.0f);
    }
}

struct Bench {
    Bench() : loop(world) {
        engine::Input::reset();
        int index = world.addScene("Bench", buildScreen);
        world.loadSceneNow(index);
        world.addSubsystem(&ui);
        world.addSubsystem(&gui);
    }
    ~Bench() {
        world.removeSubsystem(&gui);
        world.removeSubsystem(&ui);
    }
    engine::World world;
    engine::GameLoop loop;
    engine::UiSystem ui;
    engine::GuiSystem gui;
};

void BM_HeadlessUiFrame200Widgets(benchmark::State& state) {
    Bench b;
    b.loop.frame(1.0f / 60.0f);
    for (auto _ : state) {
        engine::Input::beginFrame();
        b.loop.frame(1.0f / 60.0f);
    }
    state.counters["widgets"] = static_cast<double>(b.ui.lastWidgetCount());
    state.counters["vertices"] = static_cast<double>(b.ui.lastVertexCount());
}
BENCHMARK(BM_HeadlessUiFrame200Widgets)->Unit(benchmark::kMicrosecond);

// The same with a finger pressing and lifting on a button every frame (two layouts and hit tests).
void BM_HeadlessUiFrameWithTap(benchmark::State& state) {
    Bench b;
    b.loop.frame(1.0f / 60.0f);
    for (auto _ : state) {
        engine::Input::injectFingerDown(1, 100.0f, 600.0f);
        engine::Input::injectFingerUp(1, 100.0f, 600.0f);
        engine::Input::beginFrame();
        b.loop.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_HeadlessUiFrameWithTap)->Unit(benchmark::kMicrosecond);

// The UI's own share of that frame: layout of the canvas and its draw lists.
void BM_UiOverlayOnly200Widgets(benchmark::State& state) {
    Bench b;
    b.loop.frame(1.0f / 60.0f);
    for (auto _ : state) b.ui.renderOverlay();
}
BENCHMARK(BM_UiOverlayOnly200Widgets)->Unit(benchmark::kMicrosecond);

// Hit testing one point against the laid-out screen (what every press and release costs).
void BM_HitTest200Widgets(benchmark::State& state) {
    Bench b;
    b.loop.frame(1.0f / 60.0f);
    for (auto _ : state) benchmark::DoNotOptimize(b.ui.buttonAt(Vec2(100.0f, 120.0f)));
}
BENCHMARK(BM_HitTest200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
