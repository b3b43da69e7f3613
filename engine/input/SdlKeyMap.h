#pragma once
// Translation of SDL key codes and controller parts to the engine's own enums.
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine::sdl {

Key keyFromKeycode(int sdlKeycode);
// Count when SDL names an axis or button the game does not use.
GamepadAxis axisFromSdl(int sdlAxis);
GamepadButton buttonFromSdl(int sdlButton);
// The other way; -1 for Count.
int sdlAxisFrom(GamepadAxis axis);
int sdlButtonFrom(GamepadButton button);

}  // namespace engine::sdl
