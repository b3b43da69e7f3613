/*
 * Steps through lesson cards on game time, one visible at a time. start() decides from saved
 * progress whether the lesson runs, update() opens the first card and times the rest, and both
 * running out of cards and skipping end in finish(), which records the lesson as shown.
 */
#include "game/race/DriftGuide.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

namespace {
bool skipPressed() {
    using engine::Input;
    return Input::keyDown(engine::Key::Return) ||
           Input::gamepadButtonDown(engine::GamepadButton::East) ||
           Input::gamepadButtonDown(engine::GamepadButton::Back);
}
}  // namespace

void DriftGuide::start() {
    // With no cards the lesson stays inactive and is not recorded as shown.
    m_active = PrefsStore::ReadInt(keys::kDriftGuideShown) == 0 && !cards.empty();
    m_card = -1;
    guide->setActive(false);
}

void DriftGuide::update() {
    if (!m_active) return;
    // A frozen race (pause, finish, game over) holds the lesson where it is; its keys are the
    // frozen screen's.
    if (engine::Time::timeScale() <= 0.0f) return;
    if (m_card < 0) {
        // The card timer has not started yet, so time spent waiting here does not shorten the
        // first card.
        if (waitFor && waitFor->activeInHierarchy()) return;
        show(0);
        return;
    }
    if (skipPressed()) {
        skip();
        return;
    }
    m_shownFor += engine::Time::deltaTime();
    if (m_shownFor < cardSeconds) return;
    if (m_card + 1 < static_cast<int>(cards.size()))
        show(m_card + 1);
    else
        finish();
}

void DriftGuide::skip() {
    // The check makes a repeated skip, or one after the last card, do nothing.
    if (m_active) finish();
}

void DriftGuide::show(int card) {
    m_card = card;
    m_shownFor = 0.0f;
    guide->setActive(true);
    for (size_t i = 0; i < cards.size(); ++i) cards.at(i)->setActive(static_cast<int>(i) == card);
}

void DriftGuide::finish() {
    m_active = false;
    m_card = -1;
    PrefsStore::WriteInt(keys::kDriftGuideShown, 1);
    guide->setActive(false);
}

}  // namespace game
