#pragma once
// What the UI plays when a button is pressed (its click bindings run) and when the keyboard or
// controller focus moves. The game sets these; empty means silent. Main thread only.
#include <functional>

namespace engine {

struct UiSounds {
    static inline std::function<void()> press;
    static inline std::function<void()> move;
};

}  // namespace engine
