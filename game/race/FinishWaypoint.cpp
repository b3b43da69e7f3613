/*
 * On entry by the tagged player collider, looks up the GameController on the referenced object and
 * calls FinishLevel.
 */
#include "game/race/FinishWaypoint.h"

#include "game/race/GameController.h"
#include "game/race/PlayerTag.h"

namespace game {

void FinishWaypoint::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    engine::Ref<GameController> controller(gameController->getComponent<GameController>());
    controller->FinishLevel();
}

}  // namespace game
