/*
 * Turns trigger callbacks into one shared stored flag, 1 on stay and 0 on exit.
 */
#include "game/driving/PuntosControl.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

namespace {
// Reads the tag of the collider's own object, not of its rigid body's.
bool isPlayer(const engine::Collider& other) { return other.gameObject().tag == "PlayerCollider"; }
}  // namespace

void PuntosControl::onTriggerStay(engine::Collider& other) {
    if (!isPlayer(other)) return;
    PrefsStore::WriteInt(keys::kDriftPointsReady, 1);
}

void PuntosControl::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    PrefsStore::WriteInt(keys::kDriftPointsReady, 0);
    gameObject().setActive(false);
}

}  // namespace game
