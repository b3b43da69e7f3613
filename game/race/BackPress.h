#pragma once
// The player's "go back" this frame: Escape (Android's Back button arrives as Escape) or a
// gamepad's B or Back button.
#include "engine/input/Input.h"

namespace game {

inline bool backPressedThisFrame() {
    using engine::GamepadButton;
    using engine::Input;
    return Input::keyDown(engine::Key::Escape) || Input::gamepadButtonDown(GamepadButton::East) ||
           Input::gamepadButtonDown(GamepadButton::Back);
}

}  // namespace game
