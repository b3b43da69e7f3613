#include "game/race/PauseOnBack.h"

#include "game/race/BackPress.h"

namespace game {

void PauseOnBack::update() {
    if (!backPressedThisFrame()) return;
    GameController& gc = *controller;
    if (gc.pauseGameCanvas->activeSelf())
        gc.continueGame();
    else if (gc.gameCanvas->activeSelf())
        gc.pauseGame();
}

}  // namespace game
