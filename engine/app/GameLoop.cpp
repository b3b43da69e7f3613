#include "engine/app/GameLoop.h"

namespace engine {

int GameLoop::frame(float realDelta) {
    // Input walks a copy of the subsystem list: handling input is the one place a subsystem may add
    // or remove subsystems. The later phases walk the list itself, which does not change in them.
    auto subsystems = world_.subsystems();
    for (Subsystem* s : subsystems) s->beginFrame();
    int steps = world_.beginFrameTime(realDelta);

    world_.runStarts();

    const float dt = world_.clock.fixedDeltaTime;
    // Scripts and physics advance in pairs, so each physics step follows its own fixedUpdate; with
    // zero steps physics stands still.
    for (int i = 0; i < steps; ++i) {
        world_.runFixedUpdate();
        for (Subsystem* s : world_.subsystems()) s->physicsStep(dt);
    }

    world_.runUpdate();
    world_.runScheduled();
    world_.runLateUpdate();

    for (Subsystem* s : world_.subsystems()) s->render();
    for (Subsystem* s : world_.subsystems()) s->renderOverlay();
    for (Subsystem* s : world_.subsystems()) s->gui();

    world_.endOfFrame();
    return steps;
}

}  // namespace engine
