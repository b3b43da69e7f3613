#include "engine/input/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Virtual button i is GamepadButton i and virtual axis i is GamepadAxis i. A trigger spans its
// axis's whole range, released at the low end, as SDL maps triggers of its own virtual pads.
constexpr const char* kMapping =
    ",Script pad,a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,back:b6,start:b7,dpup:b8,"
    "dpdown:b9,dpleft:b10,dpright:b11,leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,"
    "righttrigger:a5";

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
    desc.naxes = static_cast<Uint16>(kGamepadAxisCount);
    desc.nbuttons = static_cast<Uint16>(kGamepadButtonCount);
    desc.name = "Script pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return sdlError("cannot plug in the virtual pad");
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    if (SDL_GameControllerAddMapping((std::string(guid) + kMapping).c_str()) < 0) {
        SDL_JoystickDetachVirtual(index);
        return sdlError("cannot map the virtual pad");
    }
    g_joystick = SDL_JoystickOpen(index);
    if (!g_joystick) {
        SDL_JoystickDetachVirtual(index);
        return sdlError("cannot open the virtual pad");
    }
    // The mapping came after SDL announced the device, so the announcement may have said "not a
    // controller"; tell the input layer again (it ignores a second one).
    for (GamepadAxis trigger : {GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
        SDL_JoystickSetVirtualAxis(g_joystick, static_cast<int>(trigger), rawAxis(trigger, 0.0f));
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
    if (SDL_JoystickSetVirtualButton(g_joystick, static_cast<int>(button), down ? 1 : 0) != 0)
        return sdlError("cannot press the virtual pad's button");
    pump();
    return {};
}

std::string VirtualGamepad::setAxis(GamepadAxis axis, float value) {
    if (auto err = connect(); !err.empty()) return err;
    if (SDL_JoystickSetVirtualAxis(g_joystick, static_cast<int>(axis), rawAxis(axis, value)) != 0)
        return sdlError("cannot move the virtual pad's axis");
    pump();
    return {};
}

}  // namespace engine
