#pragma once
// One frame of the game, in the engine's fixed order:
//   1. input (subsystems' beginFrame), frame time
//   2. start() for components that became active since the last frame
//   3. fixed steps: fixedUpdate on all, one physics step, trigger callbacks (inside physicsStep)
//   4. update on all, then delayed calls that are due
//   5. lateUpdate (cameras)
//   6. render: 3D view, UI canvases, immediate-mode GUI passes
//   7. end of frame: destroy queue, requested scene load, async loads
#include "engine/scene/World.h"

namespace engine {

class GameLoop {
  public:
    explicit GameLoop(World& world) : world_(world) {}

    // Runs one frame that lasted `realDelta` seconds of wall-clock time (headless: 1/60).
    // Returns the number of fixed steps it ran.
    int frame(float realDelta);

  private:
    World& world_;
};

}  // namespace engine
