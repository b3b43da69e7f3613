/*
 * Calls FinishLevel on the linked object's GameController when the player's collider enters; other
 * colliders are ignored.
 */
#include "game/race/FinishWaypoint.h"

#include "game/core/PlayerTag.h"
#include "game/race/GameController.h"

namespace game {

void FinishWaypoint::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    engine::Ref<GameController> controller(gameController->getComponent<GameController>());
    controller->FinishLevel();
}

}  // namespace game
