/*
 * Turns the current bindings into two blocks of text, one line per action with the bound keys or
 * buttons first. Only the pad's steering line is reshaped: its left and right texts are split at
 * the slashes and joined again pair by pair.
 */
#include "content/menu/ControlsHelpText.h"

#include <algorithm>
#include <vector>

namespace content {

using touch::Action;

namespace {
std::vector<std::string> parts(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find('/', from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    // What follows the last slash counts too, so "A/Left" gives two parts and an empty text gives
    // one empty part, never an empty list.
    out.push_back(text.substr(from));
    return out;
}

// Steering as a player says it: "Left stick left" with "Left stick right" is the "Left stick",
// "D-pad left" with "D-pad right" the "D-pad"; anything else pairs up as "left, right".
std::string steerText(const std::string& left, const std::string& right) {
    const std::vector<std::string> l = parts(left), r = parts(right);
    std::string out;
    for (size_t i = 0; i < std::max(l.size(), r.size()); ++i) {
        // The shorter side is filled up with "-": "D-pad left/LB" against "D-pad right" becomes
        // "D-pad / LB, -".
        const std::string a = i < l.size() ? l[i] : "-", b = i < r.size() ? r[i] : "-";
        std::string pair = a + ", " + b;
        const std::string suffix = " left";
        // The size must be greater, not equal, or a bare " left" would shrink to an empty name.
        if (a.size() > suffix.size() && a.ends_with(suffix) &&
            b == a.substr(0, a.size() - suffix.size()) + " right")
            pair = a.substr(0, a.size() - suffix.size());
        if (!out.empty()) out += " / ";
        out += pair;
    }
    return out;
}
}  // namespace

// Escape is fixed text here, as B / Back is for the pad; neither is read from the bindings.
std::string keyboardHelpLines(const touch::ControlBindings& b) {
    return b.keysText(Action::Throttle) + "  throttle\n" + b.keysText(Action::Brake) +
           "  brake, reverse\n" + b.keysText(Action::SteerLeft) + ", " +
           b.keysText(Action::SteerRight) + "  steer\n" + b.keysText(Action::Handbrake) +
           "  handbrake\n" + b.keysText(Action::Nitro) + "  nitro\n" + b.keysText(Action::Pause) +
           "  pause\n" + b.keysText(Action::Camera) + "  camera\nEscape  back";
}

std::string gamepadHelpLines(const touch::ControlBindings& b) {
    return b.padText(Action::Throttle) + "  throttle\n" + b.padText(Action::Brake) + "  brake\n" +
           steerText(b.padText(Action::SteerLeft), b.padText(Action::SteerRight)) + "  steer\n" +
           b.padText(Action::Handbrake) + "  handbrake\n" + b.padText(Action::Nitro) + "  nitro\n" +
           b.padText(Action::Pause) + "  pause\n" + b.padText(Action::Camera) +
           "  camera\nB / Back  back";
}

void ControlsHelpText::onEnable() {
    const touch::ControlBindings& b = touch::ControlBindings::current();
    keyboard->text = keyboardHelpLines(b);
    gamepad->text = gamepadHelpLines(b);
}

}  // namespace content
