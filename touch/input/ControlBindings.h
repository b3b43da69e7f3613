#pragma once
// Which keys and controller parts drive each action. Every action has two key slots and two pad
// button slots; the pedals and steering also read a controller axis (a stick half or a trigger).
// A key or button drives one action only: assigning one that another action holds swaps the two,
// so nothing is ever bound twice and no action is left without a way to reach it.
//
// Stored beside saved progress as "controls.json"; a damaged or foreign file is ignored with one
// warning and the defaults drive.
#include <array>
#include <optional>
#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace touch {

enum class Action {
    SteerLeft,
    SteerRight,
    Throttle,
    Brake,
    Handbrake,
    Nitro,
    Pause,
    Camera,
    Count
};
inline constexpr int kActionCount = static_cast<int>(Action::Count);
inline constexpr int kSlotCount = 2;

// "steer left", "throttle", ... as the controls page shows them.
std::string actionLabel(Action action);
// "steerleft", "throttle", ... as the file stores them.
std::string actionId(Action action);

struct AxisBinding {
    engine::GamepadAxis axis = engine::GamepadAxis::LeftX;
    bool positive = true;  // which half of a stick; a trigger is positive
    bool operator==(const AxisBinding&) const = default;
};

struct ActionBinding {
    std::array<engine::Key, kSlotCount> keys{engine::Key::Unknown, engine::Key::Unknown};
    std::array<std::optional<engine::GamepadButton>, kSlotCount> buttons{};
    std::optional<AxisBinding> axis;
    bool operator==(const ActionBinding&) const = default;
};

// Names as printed on the key caps and pads, as the controls pages show them: "W", "Escape";
// face buttons by their letters, "LB", "D-pad left"; "Left stick left", "Right trigger".
std::string keyCapName(engine::Key key);
std::string padButtonCapName(engine::GamepadButton button);
std::string axisCapName(const AxisBinding& axis);

// What an assignment did to another action (shown on the controls page).
struct AssignResult {
    bool changed = false;
    std::optional<Action> swappedWith;  // the action that held the key or button before
};

class ControlBindings {
  public:
    static ControlBindings defaults();

    const ActionBinding& of(Action action) const { return actions_[index(action)]; }

    // Puts `key` into the action's slot; another action holding it gets this slot's old key in
    // its place.
    AssignResult assignKey(Action action, int slot, engine::Key key);
    AssignResult assignButton(Action action, int slot, engine::GamepadButton button);

    // The action's keys as a player reads them on a hint, "Up/W" ("-" when it has none).
    std::string keysText(Action action) const;
    // The action's controller parts the same way, axis first: "Right trigger", "A/RB".
    std::string padText(Action action) const;

    // The action a key or button drives, if any.
    std::optional<Action> actionOfKey(engine::Key key) const;
    std::optional<Action> actionOfButton(engine::GamepadButton button) const;

    // Every action has a key (the keyboard always reaches everything) and no key or button is
    // bound twice. Empty when sound, else what is wrong.
    std::string problem() const;

    std::string toJson() const;
    // nullopt with `error` set when the text is damaged, foreign or leaves a control unreachable.
    static std::optional<ControlBindings> fromJson(const std::string& text, std::string& error);

    // --- the bindings the game drives with ---------------------------------------------------
    static const ControlBindings& current();
    static void setCurrent(const ControlBindings& bindings);
    // Reads "controls.json" from `dataDir`: missing gives the defaults quietly, damaged gives
    // the defaults and one warning.
    static void load(const std::string& dataDir);
    // Writes the current bindings to `dataDir` atomically, private to the player; a second copy
    // of the game on the same data dir writes nothing. Empty on success, else why not in a few
    // words (the first failure is logged).
    static std::string save(const std::string& dataDir);
    static constexpr const char* kFileName = "controls.json";

    bool operator==(const ControlBindings&) const = default;

  private:
    static size_t index(Action a) { return static_cast<size_t>(a); }
    std::array<ActionBinding, kActionCount> actions_{};
};

}  // namespace touch
