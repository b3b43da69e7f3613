/*
 * Builds the table of slot buttons once and then rebinds controls through a small state machine
 * held in listening_. A slot's button calls listen, which records what is awaited; update polls
 * the input each frame until something goes down, changes a copy of the bindings, makes it current
 * and calls finish. That ends the wait, words the status line and, if anything changed, saves and
 * redraws the captions. Opening, closing and restoring the defaults also drop a pending wait.
 */
#include "content/menu/ControlsRemapPage.h"

#include "content/base/MenuWidgets.h"
#include "engine/input/GamepadNames.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {
namespace {

using engine::GamepadButton;
using engine::Key;
using touch::Action;
using touch::ControlBindings;
using namespace menuui;

// The names the controls help page uses, not the file's ("LB", not "leftshoulder").
std::string keyCaption(Key k) { return k == Key::Unknown ? "-" : touch::keyCapName(k); }

std::string padCaption(const std::optional<GamepadButton>& b) {
    return b ? touch::padButtonCapName(*b) : "-";
}

// An action without an axis gets an empty cell rather than "-", since the axis column is only
// shown and has no slot to fill.
std::string axisCaption(const std::optional<touch::AxisBinding>& a) {
    return a ? touch::axisCapName(*a) : "";
}

// The button's caption, named after the button so scripts can read it ("TextBindKey_...").
engine::Text* captionOf(engine::Button& b) {
    // Null when the button has no text under it; refresh checks for that before it writes.
    engine::Text* t = b.gameObject().getComponentInChildren<engine::Text>(true);
    if (t) t->gameObject().name = "Text" + b.gameObject().name;
    return t;
}

}  // namespace

ControlsRemapPage& ControlsRemapPage::build(engine::Scene& scene, const std::string& dataDir) {
    using engine::GameObject;
    using engine::UiFactory;
    GameObject& root = UiFactory::canvas(scene, "ControlsRemapCanvas", 35).gameObject();
    auto& page = root.addComponent<ControlsRemapPage>();
    page.dataDir_ = dataDir;
    // Opaque: the settings page under it would show its buttons through the gaps of the table.
    dimmer(root, 1.0f);
    GameObject& p =
        panel(root, "ControlsRemapPanel", kCentre, {0, 0}, {1180, 690}, kDialog).gameObject();
    label(p, "Title", "Keys and pad", kTop, {0, -12}, {600, 56}, 42.0f);
    const float xs[] = {-300.0f, -160.0f, 20.0f, 200.0f};
    const char* heads[] = {"Key", "Key", "Pad", "Pad"};
    for (int c = 0; c < 4; ++c)
        label(p, std::string("Head") + std::to_string(c), heads[c], kTop, {xs[c], -70}, {160, 30},
              22.0f, kAccent);
    label(p, "HeadAxis", "Pad axis", kTop, {390, -70}, {200, 30}, 22.0f, kAccent);
    for (int a = 0; a < touch::kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        // Rows are 56 apart and the buttons 48 high, which leaves a gap of 8. Action 3 sits at
        // -110 - 168 = -278.
        const float y = -110.0f - 56.0f * static_cast<float>(a);
        const std::string id = touch::actionId(action);
        label(p, "Action_" + id, touch::actionLabel(action), kTopLeft, {40, y}, {220, 48}, 26.0f,
              kDim, engine::TextAnchor::MiddleLeft);
        for (int s = 0; s < touch::kSlotCount; ++s) {
            // Object names count slots from 1 while listen takes them from 0, so
            // "BindKey_throttle_1" listens for slot 0.
            const std::string n = "_" + id + "_" + std::to_string(s + 1);
            engine::Button& k =
                button(p, "BindKey" + n, "-", kTop, {xs[s], y}, {130, 48}, kButton, 24.0f);
            k.onClick.add(page, &ControlsRemapPage::listen, a, s, false);
            page.rows_[static_cast<size_t>(a)].keys[static_cast<size_t>(s)] = captionOf(k);
            // The first two entries of xs are the key columns and the last two the pad columns,
            // hence 2 + s.
            engine::Button& b =
                button(p, "BindPad" + n, "-", kTop, {xs[2 + s], y}, {170, 48}, kButton, 22.0f);
            b.onClick.add(page, &ControlsRemapPage::listen, a, s, true);
            page.rows_[static_cast<size_t>(a)].pads[static_cast<size_t>(s)] = captionOf(b);
        }
        // Written once here; refresh updates the key and button captions but not this label.
        label(p, "Axis_" + id, axisCaption(ControlBindings::current().of(action).axis), kTop,
              {390, y}, {200, 48}, 20.0f, kDim);
    }
    page.status_ = &label(p, "TextControlsStatus", "Tap a slot, then press a key or pad button",
                          kBottom, {0, 84}, {1000, 36}, 24.0f, kWhite);
    button(p, "ButtonRestoreControls", "Defaults", kBottomLeft, {40, 18}, {240, 56})
        .onClick.add(page, &ControlsRemapPage::restoreDefaults);
    button(p, "ButtonCloseControlsRemap", "Back", kBottomRight, {-40, 18}, {240, 56})
        .onClick.add(page, &ControlsRemapPage::close);
    // Replaces the "-" placeholders, which needs the captions stored in rows_ by the loop above.
    page.refresh();
    root.setActive(false);
    return page;
}

void ControlsRemapPage::open() {
    listening_.reset();
    refresh();
    gameObject().setActive(true);
}

void ControlsRemapPage::close() {
    // Without this a slot left waiting would still be waiting in listening_ after the page is
    // hidden.
    listening_.reset();
    gameObject().setActive(false);
}

void ControlsRemapPage::restoreDefaults() {
    listening_.reset();
    // Has to come before withSaved, whose save is handed only the folder and not the bindings.
    ControlBindings::setCurrent(ControlBindings::defaults());
    status_->text = withSaved("Default keys and buttons restored");
    refresh();
}

void ControlsRemapPage::listen(int action, int slot, bool pad) {
    // Overwrites any earlier wait, so pressing a second slot's button simply moves the wait there.
    // The frame number lets update tell the starting press from a later one.
    listening_ = Listening{static_cast<Action>(action), slot, pad,
                           engine::FocusNavigation::pressedThisFrame(), engine::Input::frame()};
    const std::string label = touch::actionLabel(static_cast<Action>(action));
    // Waiting for a button no controller can press would look like a page that hangs.
    if (pad && !engine::Input::gamepadConnected())
        status_->text = "Connect a controller, then press a button for " + label;
    else
        status_->text = std::string("Press a ") + (pad ? "pad button" : "key") + " for " + label;
}

void ControlsRemapPage::update() {
    if (!listening_) return;
    const Listening l = *listening_;
    // The arrows and Enter are the key to bind now, not a move of the menu's focus.
    engine::FocusNavigation::claimKeysForPlay();
    // Only a wait started by focus skips its first frame; one started by a tap can bind at once.
    // The claim above is made in either case.
    if (l.byFocus && l.frame == engine::Input::frame()) return;
    if (!l.pad) {
        // The scan takes the first key that went down, by index; if two go down in the same frame,
        // the higher one is ignored.
        for (int k = 1; k < engine::kKeyCount; ++k) {
            const auto key = static_cast<Key>(k);
            if (!engine::Input::keyDown(key)) continue;
            ControlBindings b = ControlBindings::current();
            // Asked before assignKey, because afterwards the key may already belong to the new
            // action and the old holder would be lost to the status line.
            const auto heldBy = b.actionOfKey(key);
            auto r = b.assignKey(l.action, l.slot, key);
            ControlBindings::setCurrent(b);
            finish(r, keyCaption(key), heldBy);
            return;
        }
    } else {
        // Same steps as for keys, but the scan starts at 0, so button index 0 can be bound.
        for (int i = 0; i < engine::kGamepadButtonCount; ++i) {
            const auto button = static_cast<GamepadButton>(i);
            if (!engine::Input::gamepadButtonDown(button)) continue;
            ControlBindings b = ControlBindings::current();
            const auto heldBy = b.actionOfButton(button);
            auto r = b.assignButton(l.action, l.slot, button);
            ControlBindings::setCurrent(b);
            finish(r, touch::padButtonCapName(button), heldBy);
            return;
        }
    }
}

void ControlsRemapPage::finish(const touch::AssignResult& r, const std::string& what,
                               std::optional<Action> heldBy) {
    // Read before the reset, which empties listening_. Callers must therefore still be listening
    // when they call this.
    const Action action = listening_->action;
    listening_.reset();
    // A refusal has two causes: the action already holds this key, or another action would be left
    // without one. The second message reads *heldBy, so it relies on a refused key having a
    // holder. Nothing is saved or redrawn.
    if (!r.changed) {
        status_->text = heldBy == action ? touch::actionLabel(action) + " already has " + what
                                         : what + " stays with " + touch::actionLabel(*heldBy) +
                                               ": it is its only key";
        return;
    }
    if (r.swappedWith)
        status_->text = withSaved(what + " now " + touch::actionLabel(action) + "; " +
                                  touch::actionLabel(*r.swappedWith) + " took the old one");
    else
        status_->text = withSaved(what + " now " + touch::actionLabel(action));
    refresh();
}

// The page's one place that saves, so each path that changes a binding must word its status
// through here. An empty result from save means success; otherwise it is the reason shown in
// brackets.
std::string ControlsRemapPage::withSaved(const std::string& status) const {
    // The change drives this session either way; the player learns it will not outlast it.
    const std::string why = ControlBindings::save(dataDir_);
    return why.empty() ? status : status + " (not saved: " + why + ")";
}

// Reads the captions afresh from the current bindings instead of patching single slots, so a swap
// that touched two rows shows correctly in both.
void ControlsRemapPage::refresh() {
    const ControlBindings& b = ControlBindings::current();
    for (int a = 0; a < touch::kActionCount; ++a) {
        const touch::ActionBinding& ab = b.of(static_cast<Action>(a));
        Row& row = rows_[static_cast<size_t>(a)];
        for (size_t s = 0; s < touch::kSlotCount; ++s) {
            if (engine::Text* t = row.keys[s].get()) t->text = keyCaption(ab.keys[s]);
            if (engine::Text* t = row.pads[s].get()) t->text = padCaption(ab.buttons[s]);
        }
    }
}

}  // namespace content
