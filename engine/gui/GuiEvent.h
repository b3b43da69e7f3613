#pragma once
// The event an immediate-mode GUI pass runs for. Positions are GUI coordinates: pixels, origin at
// the top-left of the screen, y growing downwards.
#include "engine/core/Math.h"

namespace engine {

enum class GuiEventType { Press, Release, Move, Drag, Layout, Repaint };

struct GuiEvent {
    GuiEventType type = GuiEventType::Layout;
    Vec2 mousePosition{0.0f};
    int pointerId = 0;  // 0 = mouse, fingers from 1

    // Press, release, move or drag (layout and repaint are not pointer events).
    bool isPointer() const { return type != GuiEventType::Layout && type != GuiEventType::Repaint; }
};

}  // namespace engine
