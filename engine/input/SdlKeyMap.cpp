/*
 * Maps SDL's numbers to the engine's enums, and controller parts back again. The forward functions
 * are pure lookups with a fixed answer for what they don't know (Unknown or Count), and the
 * reverse ones search through the forward ones, so a new part needs adding in one switch only.
 */
#include "engine/input/SdlKeyMap.h"

#include <SDL.h>

namespace engine::sdl {

Key keyFromKeycode(int code) {
    // Letters, digits and function keys are mapped by offset, so both SDL's codes and the Key
    // values must be consecutive in these runs: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        // Both enter keys give the same Key, so the game cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // Android's back button acts as escape
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

GamepadAxis axisFromSdl(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            // Count doubles as "no such axis"; callers must test for it before using the result as
            // an index.
            return GamepadAxis::Count;
    }
}

GamepadButton buttonFromSdl(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return GamepadButton::Count;
    }
}

// Tries each SDL axis until the forward mapping gives the wanted one, so the two directions cannot
// disagree.
int sdlAxisFrom(GamepadAxis axis) {
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        if (axisFromSdl(a) == axis && axis != GamepadAxis::Count) return a;
    return -1;
}

// The test against Count matters here: SDL's guide button maps to Count, so without it asking for
// Count would return that button instead of -1.
int sdlButtonFrom(GamepadButton button) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (buttonFromSdl(b) == button && button != GamepadButton::Count) return b;
    return -1;
}

}  // namespace engine::sdl
