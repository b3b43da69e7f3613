/*
 * Turns controller buttons and axes into names and back with two tables whose positions are the
 * enum values. A lookup by name returns the matching index as the enum, and a lookup by value uses
 * it as the index.
 */
#include "engine/input/GamepadNames.h"

#include <array>

namespace engine {
namespace {

// Entries must follow the enum's order: DpadUp is 8, so entry 8 is "dpup".
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {
    "a",    "b",     "x",    "y",      "leftshoulder", "rightshoulder",
    "back", "start", "dpup", "dpdown", "dpleft",       "dpright"};
constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

template <typename Names>
std::string joined(const Names& names) {
    std::string out;
    for (std::string_view n : names) {
        if (!out.empty()) out += ' ';
        out += n;
    }
    return out;
}

}  // namespace

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kButtonNames.size(); ++i)
        if (kButtonNames[i] == name) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name) {
    for (size_t i = 0; i < kAxisNames.size(); ++i)
        if (kAxisNames[i] == name) return static_cast<GamepadAxis>(i);
    return std::nullopt;
}

std::string gamepadButtonName(GamepadButton button) {
    // Count has no entry and gives an empty string. A negative value becomes a huge size_t and
    // fails the same test.
    auto i = static_cast<size_t>(button);
    return i < kButtonNames.size() ? std::string(kButtonNames[i]) : "";
}

std::string gamepadAxisName(GamepadAxis axis) {
    auto i = static_cast<size_t>(axis);
    return i < kAxisNames.size() ? std::string(kAxisNames[i]) : "";
}

std::string gamepadButtonNames() { return joined(kButtonNames); }
std::string gamepadAxisNames() { return joined(kAxisNames); }

}  // namespace engine
