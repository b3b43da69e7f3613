/*
 * Shows a one-time hint with the wording for the device, then hides it and records that on the
 * first input.
 */
#include "game/race/ControlsHint.h"

#include "engine/input/Input.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

namespace {
bool anyInputThisFrame() {
    using engine::Input;
    // Touches count for as long as they are held, not only when they begin.
    if (Input::anyKeyDown() || Input::pointerPressed() || !Input::touches().empty()) return true;
    for (int b = 0; b < static_cast<int>(engine::GamepadButton::Count); ++b)
        if (Input::gamepadButtonDown(static_cast<engine::GamepadButton>(b))) return true;
    return false;
}
}  // namespace

void ControlsHint::start() {
    m_showing = PrefsStore::ReadInt(keys::kControlsHintShown) == 0;
    hint->setActive(m_showing);
    if (!m_showing) return;
    keysText->setActive(!touchDevice);
    touchText->setActive(touchDevice);
}

void ControlsHint::update() {
    if (!m_showing || !anyInputThisFrame()) return;
    m_showing = false;
    // Saved on dismissal, not in start(), so a race left without any input shows the hint again.
    PrefsStore::WriteInt(keys::kControlsHintShown, 1);
    hint->setActive(false);
}

}  // namespace game
