/*
 * Activates the linked object when the player's collider enters, and ignores other colliders.
 */
#include "game/race/ActivarFinalLap.h"

#include "game/core/PlayerTag.h"

namespace game {

void ActivarFinalLap::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    finalLapObject->setActive(true);
}

}  // namespace game
