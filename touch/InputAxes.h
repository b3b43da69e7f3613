#pragma once
// The virtual driving axes the car's input reads. Every source adds in: the active on-screen
// control set, the keyboard and a game controller, each through the player's bindings
// (ControlBindings; by default arrows or WASD, Space for the handbrake, the left stick, right
// trigger throttle, left trigger brake, A or right shoulder handbrake). Steering sources are
// summed and clamped; pedals and handbrake take the largest value.
//
// On/off steering (keys, arrow buttons) ramps towards full lock over a fraction of a second, and
// back faster, so a car is drivable on keys. Values change once per input frame.
//
// The driving bot takes over with setOverride(): then the axes report exactly its values.
#include <optional>

#include "touch/AxisValues.h"
#include "touch/input/ControlBindings.h"

namespace touch {

class InputAxes {
  public:
    static float steer() { return values().steer; }
    static float throttle() { return values().throttle; }
    static float brake() { return values().brake; }
    static float handbrake() { return values().handbrake; }
    static AxisValues values();
    // The nitro buttons of a game controller (bound; X/West or the left shoulder by default) or
    // of the on-screen control set; the nitro keys are the nitro component's own.
    // The steering's on/off part (keys, arrow buttons) after its ramp, and its analog part (stick,
    // wheel); steer() is their clamped sum. The drift assist only reinterprets the on/off part.
    static float digitalSteer();
    // The on/off part as held this frame, before the ramp (whether a key is down at all).
    static float digitalHeld();
    static float analogSteer();
    static bool nitro();
    static bool nitroWentDown();

    // A key or pad button bound to the action went down this frame (pause, camera).
    static bool actionWentDown(Action action);
    // Only the keys bound to the action: held now, went down this frame (nitro's keys, which
    // work under the bot's override too).
    static bool actionKeysHeld(Action action);
    static bool actionKeysWentDown(Action action);

    static void setOverride(const AxisValues& values);
    static void clearOverride();
    static bool hasOverride();

    // The sources on their own (before combining), for diagnostics and tests.
    static AxisValues keyboard();
    static AxisValues gamepad();
    static AxisValues controlSets();

    // Forgets the ramp and the override (tests; a new race).
    static void reset();

    static constexpr float kRampUpPerSecond = 5.0f;    // 0 -> full lock in 0.2 s
    static constexpr float kRampDownPerSecond = 8.0f;  // back to the centre faster
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerDeadZone = 0.05f;

  private:
    static void refresh();
};

}  // namespace touch
