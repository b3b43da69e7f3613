#pragma once
// A headless world with the UI and GUI subsystems, driven frame by frame like the app drives it:
// input first, then the frame.
#include <string>

#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessFixture.h"
#include "touch/InputAxes.h"

namespace uitest {

class UiTestWorld {
  public:
    explicit UiTestWorld(int width = 1280, int height = 720) {
        engine::Screen::setSize(width, height);
        engine::Input::reset();
        touch::InputAxes::reset();
        host.loadScene("Test");
        host.world.addSubsystem(&ui);
        host.world.addSubsystem(&gui);
    }
    ~UiTestWorld() {
        host.world.removeSubsystem(&gui);
        host.world.removeSubsystem(&ui);
        engine::Input::reset();
        touch::InputAxes::reset();
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    engine::Scene& scene() { return *host.world.activeScene(); }

    // One frame: what was injected since the last one is this frame's input.
    void frame() {
        engine::Input::beginFrame();
        host.frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Press and release at a top-left pixel, in one frame (as a script's tap does).
    void tap(float x, float y) {
        engine::Input::injectPointer(x, y, true);
        engine::Input::injectPointer(x, y, false);
        frame();
    }

    testsupport::HeadlessFixture host;
    engine::UiSystem ui;
    engine::GuiSystem gui;
};

}  // namespace uitest
