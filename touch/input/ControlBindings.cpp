/*
 * Keeps the table of keys, pad buttons and axes for each action, edits it by swapping, names its
 * entries for the player and converts it to and from JSON. The assign methods look up the present
 * holder with actionOfKey() or actionOfButton() and hand it the slot's old entry, which keeps each
 * key and button in one place. problem() checks the same rules over a whole table, and fromJson()
 * relies on it before accepting a file. The game reads one shared table through current(), which
 * load() and setCurrent() overwrite in place.
 */
#include "touch/input/ControlBindings.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/input/GamepadNames.h"
#include "engine/prefs/DataDirFile.h"
#include "touch/SettingsFile.h"

namespace touch {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;

constexpr const char* kFormat = "drift-controls";
constexpr int kVersion = 1;

// Indexed by Action, so both tables must follow the enum's order. A new action needs an entry in
// each: a missing one still compiles and leaves a null pointer at the end.
constexpr std::array<const char*, kActionCount> kLabels = {
    "steer left", "steer right", "throttle", "brake", "handbrake", "nitro", "pause", "camera"};
// These are the keys of the saved file. Changing one makes older files fail, because fromJson()
// requires each id.
constexpr std::array<const char*, kActionCount> kIds = {
    "steerleft", "steerright", "throttle", "brake", "handbrake", "nitro", "pause", "camera"};

ControlBindings& currentBindings() {
    static ControlBindings b = ControlBindings::defaults();
    return b;
}

std::string axisText(const AxisBinding& a) {
    return (a.positive ? "+" : "-") + engine::gamepadAxisName(a.axis);
}

// Reads back what axisText() writes: a sign for the half of the axis, then the engine's axis name.
// A lone sign, a missing sign or an unknown name gives nullopt.
std::optional<AxisBinding> axisFromText(const std::string& s) {
    if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
    auto axis = engine::gamepadAxisFromName(s.substr(1));
    if (!axis) return std::nullopt;
    return AxisBinding{*axis, s[0] == '+'};
}

}  // namespace

std::string actionLabel(Action a) {
    auto i = static_cast<size_t>(a);
    // Action::Count and anything beyond it give an empty text instead of reading past the table.
    return i < kLabels.size() ? kLabels[i] : "";
}

std::string keyCapName(engine::Key k) {
    std::string n(engine::keyName(k));
    // toupper() is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    if (!n.empty()) n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return n;
}

std::string ControlBindings::keysText(Action action) const {
    std::string out;
    for (engine::Key k : of(action).keys) {
        if (k == engine::Key::Unknown) continue;
        if (!out.empty()) out += "/";
        out += keyCapName(k);
    }
    return out.empty() ? "-" : out;
}

std::string padButtonCapName(engine::GamepadButton b) {
    // Ordered as engine::GamepadButton, since the button's value is the index.
    static constexpr std::array<const char*, engine::kGamepadButtonCount> kCaps = {
        "A",    "B",     "X",        "Y",          "LB",         "RB",
        "Back", "Start", "D-pad up", "D-pad down", "D-pad left", "D-pad right"};
    const auto i = static_cast<size_t>(b);
    return i < kCaps.size() ? kCaps[i] : "";
}

std::string axisCapName(const AxisBinding& a) {
    using engine::GamepadAxis;
    // The positive half of a vertical stick axis is down, not up. The triggers ignore the sign, as
    // they have one direction only.
    switch (a.axis) {
        case GamepadAxis::LeftX:
            return a.positive ? "Left stick right" : "Left stick left";
        case GamepadAxis::LeftY:
            return a.positive ? "Left stick down" : "Left stick up";
        case GamepadAxis::RightX:
            return a.positive ? "Right stick right" : "Right stick left";
        case GamepadAxis::RightY:
            return a.positive ? "Right stick down" : "Right stick up";
        case GamepadAxis::LeftTrigger:
            return "Left trigger";
        case GamepadAxis::RightTrigger:
            return "Right trigger";
        case GamepadAxis::Count:
            break;
    }
    return "";
}

// With the defaults, steering left reads "Left stick left/D-pad left": the axis, then the filled
// button slots in order.
std::string ControlBindings::padText(Action action) const {
    const ActionBinding& ab = of(action);
    std::string out = ab.axis ? axisCapName(*ab.axis) : "";
    for (const auto& b : ab.buttons) {
        if (!b) continue;
        if (!out.empty()) out += "/";
        out += padButtonCapName(*b);
    }
    return out.empty() ? "-" : out;
}

std::string actionId(Action a) {
    auto i = static_cast<size_t>(a);
    return i < kIds.size() ? kIds[i] : "";
}

ControlBindings ControlBindings::defaults() {
    ControlBindings b;
    // Fills one action's whole entry. Key::Unknown and nullopt mark an empty slot. Steering left
    // and right share the axis LeftX and differ only in the half they take.
    auto set = [&b](Action a, Key k1, Key k2, std::optional<GamepadButton> b1,
                    std::optional<GamepadButton> b2, std::optional<AxisBinding> axis) {
        ActionBinding& ab = b.actions_[index(a)];
        ab.keys = {k1, k2};
        ab.buttons = {b1, b2};
        ab.axis = axis;
    };
    set(Action::SteerLeft, Key::Left, Key::A, GamepadButton::DpadLeft, std::nullopt,
        AxisBinding{GamepadAxis::LeftX, false});
    set(Action::SteerRight, Key::Right, Key::D, GamepadButton::DpadRight, std::nullopt,
        AxisBinding{GamepadAxis::LeftX, true});
    set(Action::Throttle, Key::Up, Key::W, std::nullopt, std::nullopt,
        AxisBinding{GamepadAxis::RightTrigger, true});
    set(Action::Brake, Key::Down, Key::S, std::nullopt, std::nullopt,
        AxisBinding{GamepadAxis::LeftTrigger, true});
    set(Action::Handbrake, Key::Space, Key::Unknown, GamepadButton::South,
        GamepadButton::RightShoulder, std::nullopt);
    set(Action::Nitro, Key::N, Key::Unknown, GamepadButton::West, GamepadButton::LeftShoulder,
        std::nullopt);
    set(Action::Pause, Key::Escape, Key::P, GamepadButton::Start, std::nullopt, std::nullopt);
    set(Action::Camera, Key::C, Key::Unknown, GamepadButton::North, std::nullopt, std::nullopt);
    return b;
}

// Returns with changed false for a bad slot, for Key::Unknown and for a key already in that slot,
// so a key cannot be cleared through this method. Giving Nitro's first slot the key C under the
// defaults takes C from Camera, puts N in its place and reports Camera in swappedWith.
AssignResult ControlBindings::assignKey(Action action, int slot, Key key) {
    AssignResult r;
    if (slot < 0 || slot >= kSlotCount || key == Key::Unknown) return r;
    auto s = static_cast<size_t>(slot);
    ActionBinding& mine = actions_[index(action)];
    const Key old = mine.keys[s];
    if (old == key) return r;
    if (auto other = actionOfKey(key)) {
        ActionBinding& theirs = actions_[index(*other)];
        // The holder can be this same action, when the key sits in its other slot; theirs and mine
        // are then one entry.
        for (Key& k : theirs.keys)
            if (k == key) k = old;
        // An action must keep a key; when this slot had none to give, the other keeps its own.
        if (theirs.keys[0] == Key::Unknown && theirs.keys[1] == Key::Unknown) {
            // Undoes the swap. Under the defaults, putting N into Camera's empty second slot would
            // leave Nitro with no key at all, so N goes back to Nitro, Camera stays as it was and
            // changed remains false.
            for (Key& k : theirs.keys)
                if (k == Key::Unknown) {
                    k = key;
                    break;
                }
            return r;
        }
        // With throttle on Up and W, assigning W to the first slot gives W and Up. swappedWith
        // stays empty, since no other action was touched.
        if (*other == action) {
            // Moving a key between this action's own slots: the slots trade.
            mine.keys[s == 0 ? 1 : 0] = old;
        } else {
            r.swappedWith = other;
        }
    }
    mine.keys[s] = key;
    r.changed = true;
    return r;
}

// Works like assignKey() but lets the other action end up with no button, because only keys are
// compulsory. Giving West to throttle's empty first slot leaves Nitro with an empty first slot and
// LeftShoulder in its second.
AssignResult ControlBindings::assignButton(Action action, int slot, GamepadButton button) {
    AssignResult r;
    if (slot < 0 || slot >= kSlotCount || button == GamepadButton::Count) return r;
    auto s = static_cast<size_t>(slot);
    ActionBinding& mine = actions_[index(action)];
    const std::optional<GamepadButton> old = mine.buttons[s];
    if (old == button) return r;
    if (auto other = actionOfButton(button)) {
        ActionBinding& theirs = actions_[index(*other)];
        for (auto& b : theirs.buttons)
            if (b == button) b = old;
        if (*other == action)
            mine.buttons[s == 0 ? 1 : 0] = old;
        else
            r.swappedWith = other;
    }
    mine.buttons[s] = button;
    r.changed = true;
    return r;
}

std::optional<Action> ControlBindings::actionOfKey(Key key) const {
    // Unknown fills the empty slots of several actions, so without this test it would be reported
    // as the key of the first action that has a free slot.
    if (key == Key::Unknown) return std::nullopt;
    for (int a = 0; a < kActionCount; ++a)
        for (Key k : actions_[static_cast<size_t>(a)].keys)
            if (k == key) return static_cast<Action>(a);
    return std::nullopt;
}

std::optional<Action> ControlBindings::actionOfButton(GamepadButton button) const {
    for (int a = 0; a < kActionCount; ++a)
        for (auto b : actions_[static_cast<size_t>(a)].buttons)
            if (b == button) return static_cast<Action>(a);
    return std::nullopt;
}

// Stops at the first problem, going through the actions in enum order. Axes are not compared, so
// two actions may read the same one.
std::string ControlBindings::problem() const {
    std::array<int, engine::kKeyCount> keyUses{};
    std::array<int, engine::kGamepadButtonCount> buttonUses{};
    for (int a = 0; a < kActionCount; ++a) {
        const ActionBinding& ab = actions_[static_cast<size_t>(a)];
        bool anyKey = false;
        for (Key k : ab.keys) {
            // Empty slots are left out of the count; otherwise Handbrake and Nitro, which both
            // have a free second slot by default, would count as a key bound twice.
            if (k == Key::Unknown) continue;
            anyKey = true;
            // The counts run across all actions and both slots, so this also catches one key
            // placed in both slots of a single action.
            if (++keyUses[static_cast<size_t>(k)] > 1)
                return "key \"" + std::string(engine::keyName(k)) + "\" is bound twice";
        }
        if (!anyKey) return "\"" + actionLabel(static_cast<Action>(a)) + "\" has no key";
        // An action without pad buttons is fine: throttle and brake have none by default and use a
        // trigger.
        for (auto b : ab.buttons)
            if (b && ++buttonUses[static_cast<size_t>(*b)] > 1)
                return "pad button \"" + engine::gamepadButtonName(*b) + "\" is bound twice";
    }
    return {};
}

std::string ControlBindings::toJson() const {
    nlohmann::json actions = nlohmann::json::object();
    for (int a = 0; a < kActionCount; ++a) {
        const ActionBinding& ab = actions_[static_cast<size_t>(a)];
        nlohmann::json keys = nlohmann::json::array(), buttons = nlohmann::json::array();
        for (Key k : ab.keys) keys.push_back(k == Key::Unknown ? "" : engine::keyName(k));
        for (auto b : ab.buttons) buttons.push_back(b ? engine::gamepadButtonName(*b) : "");
        nlohmann::json entry{{"keys", keys}, {"buttons", buttons}};
        // The entry is left out when the action has no axis, and fromJson() takes its absence to
        // mean none.
        if (ab.axis) entry["axis"] = axisText(*ab.axis);
        actions[actionId(static_cast<Action>(a))] = entry;
    }
    nlohmann::json doc{{"format", kFormat}, {"version", kVersion}, {"actions", actions}};
    return doc.dump(2) + "\n";
}

// A file must name each action with exactly two key and two button entries. The first fault throws
// SettingsFileError out of the lambda, so the partly filled table is never returned.
std::optional<ControlBindings> ControlBindings::fromJson(const std::string& text,
                                                         std::string& error) {
    return parseSettingsJson(
        text, kFormat, kVersion, "controls", error, [](const nlohmann::json& doc) {
            const nlohmann::json& actions = doc.at("actions");
            if (!actions.is_object()) throw SettingsFileError{"\"actions\" is not an object"};
            ControlBindings b = defaults();
            for (int a = 0; a < kActionCount; ++a) {
                const std::string id = actionId(static_cast<Action>(a));
                if (!actions.contains(id)) throw SettingsFileError{"\"" + id + "\" is missing"};
                const nlohmann::json& e = actions[id];
                // Starts empty rather than from the defaults, so a slot left blank or an axis left
                // out in the file stays that way and does not fall back to the default one.
                ActionBinding ab;
                const nlohmann::json& keys = e.at("keys");
                const nlohmann::json& buttons = e.at("buttons");
                if (!keys.is_array() || keys.size() != kSlotCount || !buttons.is_array() ||
                    buttons.size() != kSlotCount)
                    throw SettingsFileError{"\"" + id + "\" wants two keys and two buttons"};
                for (size_t s = 0; s < kSlotCount; ++s) {
                    const std::string k = keys[s].get<std::string>();
                    // An empty name leaves the slot empty, while a name the engine does not know
                    // is an error.
                    if (!k.empty()) {
                        auto key = engine::keyFromName(k);
                        if (!key) throw SettingsFileError{"unknown key \"" + k + "\""};
                        ab.keys[s] = *key;
                    }
                    const std::string bn = buttons[s].get<std::string>();
                    if (!bn.empty()) {
                        auto button = engine::gamepadButtonFromName(bn);
                        if (!button) throw SettingsFileError{"unknown pad button \"" + bn + "\""};
                        ab.buttons[s] = *button;
                    }
                }
                if (e.contains("axis")) {
                    auto axis = axisFromText(e["axis"].get<std::string>());
                    if (!axis) throw SettingsFileError{"\"" + id + "\" has an unknown axis"};
                    ab.axis = axis;
                }
                b.actions_[static_cast<size_t>(a)] = ab;
            }
            // Has to wait until all actions are read, because a key bound twice may sit in two
            // different entries.
            if (auto why = b.problem(); !why.empty()) throw SettingsFileError{why};
            return b;
        });
}

const ControlBindings& ControlBindings::current() { return currentBindings(); }
// Assigns into the shared table, so references from current() stay valid and show the new bindings
// at once.
void ControlBindings::setCurrent(const ControlBindings& b) { currentBindings() = b; }

void ControlBindings::load(const std::string& dataDir) {
    auto loaded = readSettingsFile(dataDir, kFileName, "the default controls", fromJson);
    // The table is replaced in either case, so bindings in use before the call do not survive a
    // failed read.
    setCurrent(loaded ? *loaded : defaults());
}

// Writes the shared table, not a particular object: an edited copy must go through setCurrent()
// first to be saved.
std::string ControlBindings::save(const std::string& dataDir) {
    return engine::saveDataDirFile(dataDir, kFileName, "the key bindings", current().toJson());
}

}  // namespace touch
