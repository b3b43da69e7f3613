#pragma once
// An engine subsystem plugged into the frame (physics, render, ui, gui, input, audio). Each hook is
// called at its place in the frame order written at the top of engine/app/GameLoop.h; the numbers
// below are its phases.
#include <vector>

namespace engine {

struct PointerEvent;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void beginFrame() {}               // 1. input
    virtual void physicsStep(float /*dt*/) {}  // 3. one physics step, then trigger callbacks
    virtual void render() {}                   // 6. 3D view
    virtual void renderOverlay() {}            // 6. UI canvases
    virtual void gui() {}                      // 6. immediate-mode GUI passes
    virtual void endFrame() {}                 // 7. after the destroy queue and scene load
    virtual void sceneUnloading() {}           // before a scene's objects are destroyed
    // Pointer events delivered between two frames (a script's tap): handled at once, outside the
    // frame, with no game time passing. The UI clicks buttons and the GUI runs its event passes.
    virtual void pointerEventsNow(const std::vector<PointerEvent>& /*events*/) {}
};

}  // namespace engine
