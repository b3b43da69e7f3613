#pragma once
// The names scripts, stored bindings and the controls page use for a controller's parts: the
// face buttons by their usual letters (a = south, b = east, x = west, y = north), the rest as
// controller mapping strings spell them.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Gamepad.h"

namespace engine {

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);
std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name);
std::string gamepadButtonName(GamepadButton button);
std::string gamepadAxisName(GamepadAxis axis);
// Every name, space-separated (for messages).
std::string gamepadButtonNames();
std::string gamepadAxisNames();

}  // namespace engine
