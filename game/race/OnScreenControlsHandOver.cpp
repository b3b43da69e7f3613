#include "game/race/OnScreenControlsHandOver.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/replay/ReplaySession.h"
#include "touch/InputAxes.h"

namespace game {

namespace {
bool drivingKeysHeld() {
    const touch::AxisValues k = touch::InputAxes::keyboard();
    return k.steer != 0.0f || k.throttle > 0.0f || k.brake > 0.0f || k.handbrake > 0.0f ||
           touch::InputAxes::actionKeysHeld(touch::Action::Nitro);
}
}  // namespace

void OnScreenControlsHandOver::update() {
    // A replay shows no controls at all: nobody drives it.
    if (ReplaySession::playing()) return;
    GameController& gc = *controller;
    const bool pad = engine::Input::gamepadConnected();
    const bool wasRunning = gc.gameCanvas->activeInHierarchy();
    if (pad != padConnected_) {
        padConnected_ = pad;
        if (!pad) {
            gc.pauseIfRunning();
            if (wasRunning && pauseReason) pauseReason->text = kControllerGone;
        }
    }
    // The reason belongs to that one pause: gone once the run goes on.
    if (pauseReason && !pauseReason->text.empty() && !gc.pauseGameCanvas->activeInHierarchy())
        pauseReason->text.clear();
    if (drivingKeysHeld()) keyboardDriving_ = true;
    const bool clicked = reachesForControls(wasRunning);
    if (clicked || !engine::Input::touches().empty()) keyboardDriving_ = false;

    const bool hide = padConnected_ || keyboardDriving_;
    if (!gc.gameCanvas->activeInHierarchy()) {
        hidden_ = hide;
        return;
    }
    if (hide) {
        gc.mobileControlArrows->setActive(false);
        gc.mobileControlSteering->setActive(false);
    } else if (hidden_) {
        gc.applyControlLayout();
    }
    hidden_ = hide;
}

bool OnScreenControlsHandOver::reachesForControls(bool running) {
    const bool wasRunning = runningLastFrame_;
    runningLastFrame_ = running;
    if (!engine::Input::pointerPressed()) return false;
    // A click that resumed the run (Continue, pressed on the pause screen) or one on a button of
    // the race screen (pause) is the mouse working the menus, not a player reaching for the pedals.
    if (!running || !wasRunning) return false;
    engine::UiSystem* ui = engine::UiSystem::current();
    return !ui || !ui->buttonAt(engine::Input::pointerPosition());
}

}  // namespace game
