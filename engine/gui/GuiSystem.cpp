/*
 * Runs a frame's GUI as a series of passes over the current world's components: one for each
 * pointer event left after merging, then layout, then repaint. Only the repaint pass can carry a
 * draw list, and it must run between the overlay's begin and render. Events delivered outside the
 * frame run take the same path, and their passes stay on record until the next frame run clears
 * it.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ImGuiOverlay.h"

namespace engine {

// An ImDrawList keeps a pointer to the shared data it is given, so the overlay's data must outlive
// this list.
GuiSystem::GuiSystem()
    : list_(std::make_unique<ImDrawList>(ImGuiOverlay::instance().sharedData())) {}

GuiSystem::~GuiSystem() = default;

std::vector<GuiEvent> GuiSystem::pointerEventsOfFrame() {
    return guiEventsOf(Input::pointerEvents());
}

std::vector<GuiEvent> GuiSystem::guiEventsOf(const std::vector<PointerEvent>& events) {
    std::vector<GuiEvent> out;
    for (const PointerEvent& e : events) {
        if (!e.primary) continue;
        GuiEventType type = e.type == PointerEventType::Press     ? GuiEventType::Press
                            : e.type == PointerEventType::Release ? GuiEventType::Release
                            : e.held                              ? GuiEventType::Drag
                                                                  : GuiEventType::Move;
        bool motion = type == GuiEventType::Move || type == GuiEventType::Drag;
        // Neighbouring motions of one type collapse into the newest position, while a press or
        // release keeps its place between them: Move, Move, Press, Drag, Drag becomes Move, Press,
        // Drag.
        if (motion && !out.empty() && out.back().type == type) {
            out.back().mousePosition = e.position;
            out.back().pointerId = e.pointerId;
            continue;
        }
        out.push_back(GuiEvent{type, e.position, e.pointerId});
    }
    return out;
}

void GuiSystem::runPass(GuiPass& pass) {
    // Recorded before the world is looked for, so a pass is listed even when no component receives
    // it.
    lastPasses_.push_back(pass.event());
    if (!World::exists()) return;
    World::current().runGui([&pass](Component& c) { c.onGui(pass); });
}

void GuiSystem::pointerEventsNow(const std::vector<PointerEvent>& events) {
    for (const GuiEvent& e : guiEventsOf(events)) {
        GuiPass pass(e);
        runPass(pass);
    }
}

void GuiSystem::gui() {
    lastPasses_.clear();
    for (const GuiEvent& e : pointerEventsOfFrame()) {
        GuiPass pass(e);
        runPass(pass);
    }
    // Layout and repaint share this one position, so both see the pointer in the same place.
    const Vec2 last = Input::pointerPositionTopLeft();
    GuiPass layout(GuiEvent{GuiEventType::Layout, last, 0});
    runPass(layout);
    if (!ImGuiOverlay::listsWanted()) {
        // Headless: the repaint pass still runs for the game's code, with nothing to draw into.
        GuiPass repaint(GuiEvent{GuiEventType::Repaint, last, 0});
        runPass(repaint);
        lastVertices_ = 0;
        return;
    }
    ImGuiOverlay& overlay = ImGuiOverlay::instance();
    overlay.begin(*list_);
    GuiPass repaint(GuiEvent{GuiEventType::Repaint, last, 0}, list_.get());
    runPass(repaint);
    // Counted after the components have drawn; a headless frame reports 0 instead.
    lastVertices_ = static_cast<size_t>(list_->VtxBuffer.Size);
    overlay.render(*list_);
}

}  // namespace engine
