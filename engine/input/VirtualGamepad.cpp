#include "engine/input/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/SdlKeyMap.h"

namespace engine {
namespace {

// The pad has SDL's own controller layout (virtual button i is SDL controller button i, likewise
// the axes), which SDL maps as a controller by itself. A trigger spans its axis's whole range,
// released at the low end.
SDL_Joystick* g_joystick = nullptr;

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

std::string ensureSubsystem() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return {};
    // No window is needed for controllers; the event queue carries their events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        return sdlError("cannot start the game controller subsystem");
    return {};
}

// Lets SDL turn the pad's new state into controller events and hands those to the input layer
// now, so a run without a window (which polls no events) sees them too. Raw joystick events have
// no reader in the game; they are dropped so they do not pile up.
void pump() {
    SDL_JoystickUpdate();
    SDL_Event events[64];
    int n;
    while ((n = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                               SDL_CONTROLLERDEVICEREMAPPED)) > 0)
        for (int i = 0; i < n; ++i) Input::handleEvent(events[i]);
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

int deviceIndexOf(SDL_JoystickID instance) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
    return -1;
}

int16_t rawAxis(GamepadAxis axis, float value) {
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    if (trigger)
        return static_cast<int16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f) - 32768);
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::string VirtualGamepad::connect() {
    if (g_joystick) return {};
    if (auto err = ensureSubsystem(); !err.empty()) return err;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Script pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return sdlError("cannot plug in the virtual pad");
    if (!SDL_IsGameController(index)) {
        SDL_JoystickDetachVirtual(index);
        return "this SDL does not map its virtual pad as a game controller";
    }
    g_joystick = SDL_JoystickOpen(index);
    if (!g_joystick) {
        SDL_JoystickDetachVirtual(index);
        return sdlError("cannot open the virtual pad");
    }
    // Announced here too, in case SDL's own announcement is not in the queue (the input layer
    // ignores a second one).
    for (GamepadAxis trigger : {GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
        SDL_JoystickSetVirtualAxis(g_joystick, sdl::sdlAxisFrom(trigger), rawAxis(trigger, 0.0f));
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = index;
    pump();
    Input::handleEvent(added);
    return {};
}

std::string VirtualGamepad::disconnect() {
    if (!g_joystick) return {};
    SDL_JoystickID instance = SDL_JoystickInstanceID(g_joystick);
    SDL_JoystickClose(g_joystick);
    g_joystick = nullptr;
    int index = deviceIndexOf(instance);
    if (index >= 0 && SDL_JoystickDetachVirtual(index) != 0)
        return sdlError("cannot unplug the virtual pad");
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = instance;
    pump();
    Input::handleEvent(removed);
    return {};
}

bool VirtualGamepad::connected() { return g_joystick != nullptr; }

std::string VirtualGamepad::setButton(GamepadButton button, bool down) {
    if (auto err = connect(); !err.empty()) return err;
    const int sdlButton = sdl::sdlButtonFrom(button);
    if (sdlButton < 0 || SDL_JoystickSetVirtualButton(g_joystick, sdlButton, down ? 1 : 0) != 0)
        return sdlError("cannot press the virtual pad's button");
    pump();
    return {};
}

std::string VirtualGamepad::setAxis(GamepadAxis axis, float value) {
    if (auto err = connect(); !err.empty()) return err;
    const int sdlAxis = sdl::sdlAxisFrom(axis);
    if (sdlAxis < 0 || SDL_JoystickSetVirtualAxis(g_joystick, sdlAxis, rawAxis(axis, value)) != 0)
        return sdlError("cannot move the virtual pad's axis");
    pump();
    return {};
}

}  // namespace engine
