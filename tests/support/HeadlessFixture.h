#pragma once
// A world and a frame loop without window or GPU: build a small scene in code, step frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameLoop.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace testsupport {

class HeadlessFixture {
  public:
    HeadlessFixture() : loop(world) { engine::Input::reset(); }
    // Adds a scene to the build list and loads it at once.
    engine::Scene& loadScene(
        const std::string& name, engine::SceneBuilder builder = [](engine::Scene&) {}) {
        int index = world.addScene(name, std::move(builder));
        world.loadSceneNow(index);
        return *world.activeScene();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame(1.0f / 60.0f);
    }
    // As the host runs a frame: injected input is applied first.
    void framesWithInput(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::beginFrame();
            loop.frame(1.0f / 60.0f);
        }
    }
    engine::World world;
    engine::GameLoop loop;
};

}  // namespace testsupport
