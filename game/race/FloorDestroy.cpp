/*
 * On entry by the tagged player collider, looks up the GameController on the referenced object and
 * calls SueloDestroy.
 */
#include "game/race/FloorDestroy.h"

#include "game/race/GameController.h"
#include "game/race/PlayerTag.h"

namespace game {

void FloorDestroy::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    engine::Ref<GameController> controller(gameController->getComponent<GameController>());
    controller->SueloDestroy();
}

}  // namespace game
