#pragma once
// The immediate-mode GUI subsystem. Each frame, after the UI canvases: one pass per pointer event
// of the frame (press, release, move — or drag while the pointer is held), then a layout pass and a
// repaint pass; each pass calls onGui() of every active component. Only the repaint pass draws,
// on top of everything else.
//
// Events come from the primary pointer (the mouse, or the finger acting as it): a finger down is a
// press, moving it a drag, lifting it a release. Consecutive moves within a frame become one pass
// at the last position. Layout and repaint carry the pointer position where it was last.
#include <memory>
#include <vector>

#include "engine/gui/GuiEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Subsystem.h"

struct ImDrawList;

namespace engine {

class GuiPass;

class GuiSystem : public Subsystem {
  public:
    GuiSystem();
    ~GuiSystem() override;
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    void gui() override;
    // Between frames: one pass per delivered pointer event, nothing laid out or drawn.
    void pointerEventsNow(const std::vector<PointerEvent>& events) override;

    // The events this frame's passes ran for, in order (for tests and diagnostics).
    const std::vector<GuiEvent>& lastPasses() const { return lastPasses_; }
    // Vertices the last repaint pass drew.
    size_t lastVertexCount() const { return lastVertices_; }
    // This frame's GUI events from the input frame (without layout and repaint).
    static std::vector<GuiEvent> pointerEventsOfFrame();
    // The GUI events these pointer events make (primary pointer only; moves in a row merged).
    static std::vector<GuiEvent> guiEventsOf(const std::vector<PointerEvent>& events);

  private:
    void runPass(GuiPass& pass);

    std::unique_ptr<ImDrawList> list_;
    std::vector<GuiEvent> lastPasses_;
    size_t lastVertices_ = 0;
};

}  // namespace engine
