#pragma once
// An engine subsystem plugged into the frame (physics, render, ui, gui, input, audio). Each phase is
// called at its place in the frame order; see engine/app/Application.h.
namespace engine {

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void beginFrame() {}                 // 1. input
    virtual void physicsStep(float /*dt*/) {}    // 3. one physics step, then trigger callbacks
    virtual void render() {}                     // 6. 3D view
    virtual void renderOverlay() {}              // 6. UI canvases
    virtual void gui() {}                        // 6. immediate-mode GUI passes
    virtual void endFrame() {}                   // after the destroy queue and scene load
    virtual void sceneUnloading() {}             // before a scene's objects are destroyed
};

}  // namespace engine
