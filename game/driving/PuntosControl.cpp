/*
 * Arms and disarms drift scoring through one stored flag shared by the zones, so the last write
 * wins.
 */
#include "game/driving/PuntosControl.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/PlayerTag.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

void PuntosControl::onTriggerStay(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    PrefsStore::WriteInt(keys::kDriftPointsReady, 1);
}

void PuntosControl::onTriggerExit(engine::Collider& other) {
    // Other colliders leaving the zone neither disarm scoring nor switch it off.
    if (!isPlayerCollider(other)) return;
    PrefsStore::WriteInt(keys::kDriftPointsReady, 0);
    gameObject().setActive(false);
}

}  // namespace game
