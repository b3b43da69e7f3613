/*
 * Hands a player collider's entry into this trigger on to the race controller's SueloDestroy;
 * other colliders change nothing.
 */
#include "game/race/FloorDestroy.h"

#include "game/core/PlayerTag.h"
#include "game/race/GameController.h"

namespace game {

void FloorDestroy::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    engine::Ref<GameController> controller(gameController->getComponent<GameController>());
    controller->SueloDestroy();
}

}  // namespace game
