/*
 * Counts real seconds since the last input and asks for the idle rate once a still screen has been
 * left alone.
 */
#include "game/display/IdleFrameRate.h"

#include "engine/input/Input.h"
#include "engine/render/quality/DisplaySettings.h"
#include "engine/scene/World.h"

namespace game {

void IdleFrameRate::update() {
    using engine::Input;
    const bool input = !Input::pointerEvents().empty() || Input::pointerHeld() ||
                       Input::anyKeyDown() || !Input::touches().empty();
    // Unscaled, because scaled time would add nothing during a pause.
    sinceInput_ = input ? 0.0f : sinceInput_ + engine::Time::unscaledDeltaTime();
    const bool still = menuScene || engine::Time::timeScale() == 0.0f;
    if (still && sinceInput_ >= kAwakeSeconds) engine::DisplaySettings::requestIdleRate();
}

}  // namespace game
