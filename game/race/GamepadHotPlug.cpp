/*
 * Acts on the frame where the gamepad's connected state flips: arrival hides both on-screen
 * control sets, removal pauses a running race.
 */
#include "game/race/GamepadHotPlug.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

void GamepadHotPlug::update() {
    const bool now = engine::Input::gamepadConnected();
    if (now == connected_) return;
    connected_ = now;
    GameController& gc = *controller;
    if (now) {
        gc.mobileControlArrows->setActive(false);
        gc.mobileControlSteering->setActive(false);
    } else {
        gc.pauseIfRunning();
    }
}

}  // namespace game
