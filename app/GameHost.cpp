/*
 * Answers a script's questions from the engine's current state and turns its commands into
 * injected input. Scene, UI and audio queries give an empty result when there is nothing to ask,
 * while the actions that return a string return the reason they failed, or an empty string. Taps,
 * pointer buttons and fingers are injected and then delivered at once, so the script's next line
 * sees their effect; plain pointer moves and keys are only injected. Finger positions are kept
 * between calls, because the lift command carries no coordinates of its own.
 */
#include "app/GameHost.h"

#include "app/DrivingBot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/GamepadNames.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace app {

std::string GameHost::sceneName() {
    auto* s = engine_.world().activeScene();
    return s ? s->name() : "";
}

bool GameHost::objectActive(const std::string& name) {
    return engine_.world().findActive(name) != nullptr;
}

std::optional<bool> GameHost::buttonInteractable(const std::string& name) {
    // No value means there is no UI or no such button, which is a different answer from a button
    // that exists but is disabled. Passing false to findButton, where tap passes true, lets the
    // disabled one be found.
    auto* ui = engine::UiSystem::current();
    if (auto* b = ui ? ui->findButton(name, false) : nullptr) return b->interactable;
    return std::nullopt;
}

std::optional<std::string> GameHost::labelText(const std::string& name) {
    auto* ui = engine::UiSystem::current();
    return ui ? ui->findLabelText(name) : std::nullopt;
}

// An absent key reads as 0, so a script cannot tell it from a stored 0.
int32_t GameHost::pref(const std::string& key) { return engine::Prefs::current().readInt(key, 0); }

float GameHost::timeScale() { return engine_.world().clock.timeScale; }

std::vector<std::string> GameHost::playingSounds() {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    return audio ? audio->playingSounds() : std::vector<std::string>{};
}

// The button is looked up before anything is injected, so a wrong name or a disabled button leaves
// the input untouched and returns the reason.
std::string GameHost::tap(const std::string& nameOrLabel) {
    auto* ui = engine::UiSystem::current();
    engine::Button* target = ui ? ui->findButton(nameOrLabel, true) : nullptr;
    if (!target) return "no active, interactable button \"" + nameOrLabel + "\"";
    engine::Vec2 c = engine::UiSystem::buttonCenterTopLeft(*target);
    // Press and release go in at the same point and in this order, which makes the pair a click on
    // the button's centre.
    engine::Input::injectPointer(c.x, c.y, true);
    engine::Input::injectPointer(c.x, c.y, false);
    // The click runs now, so the script's next line sees what it did.
    engine_.deliverInputNow();
    return {};
}

void GameHost::pointerMove(int x, int y) { engine::Input::injectPointerMove(float(x), float(y)); }

void GameHost::pointerButton(bool down) {
    engine::Input::injectPointerButton(down);
    engine_.deliverInputNow();
}

// Fingers go to the input layer as fingers, and like pointer presses they take effect within the
// command. Script finger IDs are offset so they never meet a real device's finger numbers.
constexpr int64_t kScriptFingerBase = 1000;

void GameHost::fingerDown(int finger, int x, int y) {
    fingerAt_[finger] = engine::Vec2(float(x), float(y));
    // Script finger 2 reaches the input layer as 1002; move and up must add the same base, or they
    // would speak of another finger.
    engine::Input::injectFingerDown(kScriptFingerBase + finger, float(x), float(y));
    engine_.deliverInputNow();
}

void GameHost::fingerMove(int finger, int x, int y) {
    fingerAt_[finger] = engine::Vec2(float(x), float(y));
    engine::Input::injectFingerMove(kScriptFingerBase + finger, float(x), float(y));
    engine_.deliverInputNow();
}

void GameHost::fingerUp(int finger) {
    // The position is copied before the entry is erased. A finger that was never put down, or is
    // already lifted, has no entry and is released at (0, 0).
    const engine::Vec2 at = fingerAt_.count(finger) ? fingerAt_[finger] : engine::Vec2(0.0f);
    fingerAt_.erase(finger);
    engine::Input::injectFingerUp(kScriptFingerBase + finger, at.x, at.y);
    engine_.deliverInputNow();
}

// An unknown key name is ignored without a message, unlike the pad commands, which return one.
void GameHost::key(const std::string& name, bool down) {
    if (auto k = engine::keyFromName(name)) engine::Input::injectKey(*k, down);
}

std::string GameHost::padButton(const std::string& name, bool down) {
    auto button = engine::gamepadButtonFromName(name);
    if (!button) return "unknown pad button \"" + name + "\"";
    return engine::VirtualGamepad::setButton(*button, down);
}

std::string GameHost::padAxis(const std::string& name, float value) {
    auto axis = engine::gamepadAxisFromName(name);
    if (!axis) return "unknown pad axis \"" + name + "\"";
    return engine::VirtualGamepad::setAxis(*axis, value);
}

std::string GameHost::padConnect(bool connected) {
    return connected ? engine::VirtualGamepad::connect() : engine::VirtualGamepad::disconnect();
}

std::string GameHost::autodrive(bool on) {
    DrivingBot::setEnabled(on);
    return {};
}

std::string GameHost::screenshot(const std::string& path) {
    if (engine_.config().headless) return "a screenshot needs a window (not --headless)";
    return engine_.screenshot(path);
}

}  // namespace app
