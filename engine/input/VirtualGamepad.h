#pragma once
// A game controller made of software, plugged into the same controller path a real one takes
// (device added, axis and button events, device removed), so scripted runs and tests reach the
// game exactly as a player's pad does. Works without a window: the controller subsystem is
// started on first use if the host has not started it.
#include <string>

#include "engine/input/Gamepad.h"

namespace engine {

class VirtualGamepad {
  public:
    // Each returns an empty string on success, else why not.
    // Plugs the pad in (nothing happens if it is already in).
    static std::string connect();
    // Unplugs it; the input layer sees the controller go away.
    static std::string disconnect();
    static bool connected();
    // Plugs the pad in first if needed. Sticks −1..1, triggers 0..1 (clamped).
    static std::string setButton(GamepadButton button, bool down);
    static std::string setAxis(GamepadAxis axis, float value);
};

}  // namespace engine
