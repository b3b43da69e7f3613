#pragma once
// One pointer happening of a frame: a press, a release or a move of the mouse or of one finger.
// Positions are screen pixels with the origin at the top-left, as the window system reports them.
#include "engine/core/Math.h"

namespace engine {

enum class PointerEventType { Press, Release, Move };

struct PointerEvent {
    int pointerId = 0;  // 0 = the mouse; fingers count from 1
    PointerEventType type = PointerEventType::Move;
    Vec2 position{0.0f};  // top-left origin
    bool primary = true;  // the mouse, or the finger that acts as the mouse
    bool held = false;    // whether the pointer is down after this event
};

// Where a pointer is now; position with the origin at the bottom-left (screen-position API).
struct PointerState {
    int pointerId = 0;
    Vec2 position{0.0f};
    bool held = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen this frame (down, or lifted during this frame).
struct Touch {
    int fingerId = 1;
    Vec2 position{0.0f};  // bottom-left origin
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
