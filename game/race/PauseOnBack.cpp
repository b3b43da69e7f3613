#include "game/race/PauseOnBack.h"

#include "game/race/BackPress.h"
#include "touch/InputAxes.h"

namespace game {

void PauseOnBack::update() {
    // Back always pauses; so does whatever the player bound to pause.
    if (!backPressedThisFrame() && !touch::InputAxes::actionWentDown(touch::Action::Pause)) return;
    GameController& gc = *controller;
    if (gc.pauseGameCanvas->activeSelf())
        gc.continueGame();
    else if (gc.gameCanvas->activeSelf())
        gc.pauseGame();
}

}  // namespace game
