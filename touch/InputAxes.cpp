/*
 * Merges touch sets, keyboard and gamepad into one set of driving axes, sampled at most once per
 * input frame. The combined values, the steering parts and nitro are read after refresh(), which
 * polls the sources and stores the result in the single State behind st(); later calls in the same
 * frame reuse it. On/off steering goes through a ramp kept in State, while analog steering
 * bypasses it. An override hides the merged values, but sampling goes on underneath. The action
 * queries read Input directly and ignore both the stored sample and the override.
 */
#include "touch/InputAxes.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "touch/TouchControlSet.h"
#include "touch/input/ControlBindings.h"

namespace touch {
namespace {

using engine::Input;
using engine::Key;

struct State {
    std::optional<AxisValues> override;
    // Starts at the current frame, so after creation or reset() the axes read zero until the input
    // frame advances.
    uint64_t frame = Input::frame();  // input frame of `current`
    float rampedSteer = 0.0f;
    AxisValues current;
    bool nitro = false, nitroBefore = false;
    float analog = 0.0f;
    float digitalHeld = 0.0f;  // the on/off steering before its ramp
};

State& st() {
    static State s;
    return s;
}

// Rescales what lies beyond the dead zone to 0..1, so the output starts from zero at its edge
// instead of jumping: with dz 0.15, 0.575 gives 0.425 / 0.85 = 0.5.
float deadZone(float v, float dz) {
    float a = std::fabs(v);
    if (a <= dz) return 0.0f;
    return std::copysign(std::min(1.0f, (a - dz) / (1.0f - dz)), v);
}

// Unscaled time keeps the ramp independent of the game's time scale; without a world or a positive
// delta, a 60 Hz frame is assumed.
float frameSeconds() {
    if (engine::World::exists()) {
        float dt = engine::World::current().clock.unscaledDeltaTime;
        if (dt > 0.0f) return dt;
    }
    return 1.0f / 60.0f;
}

float rampTowards(float value, float target, float seconds) {
    // Moving away from the centre is slower than coming back; a reversal first returns.
    bool outward = target != 0.0f &&
                   (value == 0.0f || std::signbit(value) == std::signbit(target)) &&
                   std::fabs(target) > std::fabs(value);
    float rate = outward ? InputAxes::kRampUpPerSecond : InputAxes::kRampDownPerSecond;
    float step = rate * seconds;
    // Landing on a target within one step prevents overshoot and jitter around it. At 1/60 s a
    // step is about 0.083 outward and 0.133 back.
    if (std::fabs(target - value) <= step) return target;
    return value + std::copysign(step, target - value);
}

const ActionBinding& bound(Action a) { return ControlBindings::current().of(a); }

float keysHeld(Action a) {
    for (Key k : bound(a).keys)
        if (k != Key::Unknown && Input::keyHeld(k)) return 1.0f;
    return 0.0f;
}

float buttonsHeld(Action a) {
    for (auto b : bound(a).buttons)
        if (b && Input::gamepadButtonHeld(*b)) return 1.0f;
    return 0.0f;
}

// The action's half of its axis, past the dead zone (a trigger's is smaller than a stick's).
float axisPart(Action a) {
    const auto& axis = bound(a).axis;
    if (!axis) return 0.0f;
    float v = Input::gamepadAxis(axis->axis);
    // Flipping a negative half lets the max() below keep just the bound direction: a stick at -0.5
    // counts for the negative binding and gives 0 for the positive one.
    if (!axis->positive) v = -v;
    bool trigger = axis->axis == engine::GamepadAxis::LeftTrigger ||
                   axis->axis == engine::GamepadAxis::RightTrigger;
    return deadZone(std::max(v, 0.0f),
                    trigger ? InputAxes::kTriggerDeadZone : InputAxes::kStickDeadZone);
}

}  // namespace

AxisValues InputAxes::keyboard() {
    AxisValues v;
    v.steer = keysHeld(Action::SteerRight) - keysHeld(Action::SteerLeft);
    v.throttle = keysHeld(Action::Throttle);
    v.brake = keysHeld(Action::Brake);
    v.handbrake = keysHeld(Action::Handbrake);
    return v;
}

AxisValues InputAxes::gamepad() {
    // The axes only; buttons bound to steering steer on/off like keys (see refresh()).
    AxisValues v;
    v.steer = std::clamp(axisPart(Action::SteerRight) - axisPart(Action::SteerLeft), -1.0f, 1.0f);
    v.throttle = std::max(axisPart(Action::Throttle), buttonsHeld(Action::Throttle));
    v.brake = std::max(axisPart(Action::Brake), buttonsHeld(Action::Brake));
    v.handbrake = std::max(axisPart(Action::Handbrake), buttonsHeld(Action::Handbrake));
    return v;
}

AxisValues InputAxes::controlSets() {
    AxisValues sum;
    // Unlike refresh(), this adds on/off and analog steering together, without the ramp.
    for (const TouchControlSet* set : TouchControlSet::all()) {
        if (!set->isActiveAndEnabled()) continue;
        AxisValues a = set->axes();
        sum.steer += a.steer;
        sum.throttle = std::max(sum.throttle, a.throttle);
        sum.brake = std::max(sum.brake, a.brake);
        sum.handbrake = std::max(sum.handbrake, a.handbrake);
    }
    sum.steer = std::clamp(sum.steer, -1.0f, 1.0f);
    return sum;
}

void InputAxes::refresh() {
    State& s = st();
    uint64_t frame = Input::frame();
    if (frame == s.frame) return;
    // Frames in which nobody asked still count towards the ramp.
    uint64_t elapsed = frame - s.frame;
    s.frame = frame;

    float digital = 0.0f, analog = 0.0f;
    AxisValues out;
    auto pedals = [&out](const AxisValues& a) {
        out.throttle = std::max(out.throttle, a.throttle);
        out.brake = std::max(out.brake, a.brake);
        out.handbrake = std::max(out.handbrake, a.handbrake);
    };
    for (const TouchControlSet* set : TouchControlSet::all()) {
        if (!set->isActiveAndEnabled()) continue;
        AxisValues a = set->axes();
        (set->digitalSteering() ? digital : analog) += a.steer;
        pedals(a);
    }
    AxisValues keys = keyboard();
    digital += keys.steer + buttonsHeld(Action::SteerRight) - buttonsHeld(Action::SteerLeft);
    pedals(keys);
    AxisValues pad = gamepad();
    analog += pad.steer;
    pedals(pad);

    bool nitro = buttonsHeld(Action::Nitro) > 0.0f;
    for (const TouchControlSet* set : TouchControlSet::all())
        if (set->isActiveAndEnabled()) nitro = nitro || set->nitroHeld();
    // The previous state is known only if the last frame was sampled; after a gap, a button still
    // held reads as newly pressed.
    s.nitroBefore = elapsed == 1 ? s.nitro : false;
    s.nitro = nitro;

    // Clamped before the ramp: a key and a screen arrow held together sum to 2, and the ramp would
    // otherwise climb past full lock.
    digital = std::clamp(digital, -1.0f, 1.0f);
    s.digitalHeld = digital;
    s.rampedSteer =
        rampTowards(s.rampedSteer, digital, frameSeconds() * static_cast<float>(elapsed));
    out.steer = std::clamp(s.rampedSteer + analog, -1.0f, 1.0f);
    s.analog = analog;
    s.current = out;
}

AxisValues InputAxes::values() {
    refresh();
    const State& s = st();
    return s.override ? *s.override : s.current;
}

// An override counts as purely analog steering, so this is 0 and the two parts still add up to
// steer().
float InputAxes::digitalSteer() {
    refresh();
    return st().override ? 0.0f : st().rampedSteer;
}

float InputAxes::digitalHeld() {
    refresh();
    return st().override ? 0.0f : st().digitalHeld;
}

float InputAxes::analogSteer() {
    refresh();
    return st().override ? st().override->steer : st().analog;
}

bool InputAxes::nitro() {
    refresh();
    return !st().override && st().nitro;
}

bool InputAxes::nitroWentDown() {
    refresh();
    return !st().override && st().nitro && !st().nitroBefore;
}

bool InputAxes::actionWentDown(Action action) {
    for (Key k : bound(action).keys)
        if (k != Key::Unknown && Input::keyDown(k)) return true;
    for (auto b : bound(action).buttons)
        if (b && Input::gamepadButtonDown(*b)) return true;
    return false;
}

bool InputAxes::actionKeysHeld(Action action) { return keysHeld(action) > 0.0f; }

bool InputAxes::actionKeysWentDown(Action action) {
    for (Key k : bound(action).keys)
        if (k != Key::Unknown && Input::keyDown(k)) return true;
    return false;
}

// Clamping here keeps values() in range, since it returns the override untouched. The override
// stays until clearOverride() or reset().
void InputAxes::setOverride(const AxisValues& v) {
    AxisValues c = v;
    c.steer = std::clamp(c.steer, -1.0f, 1.0f);
    c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    c.brake = std::clamp(c.brake, 0.0f, 1.0f);
    c.handbrake = std::clamp(c.handbrake, 0.0f, 1.0f);
    st().override = c;
}

void InputAxes::clearOverride() { st().override.reset(); }
bool InputAxes::hasOverride() { return st().override.has_value(); }

void InputAxes::reset() { st() = State{}; }

}  // namespace touch
