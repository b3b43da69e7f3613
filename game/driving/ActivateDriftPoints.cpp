/*
 * Pushes the body behind each reported collider; a collider without an attached body is skipped,
 * having nothing to push.
 */
#include "game/driving/ActivateDriftPoints.h"

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ActivateDriftPoints::onTriggerStay(engine::Collider& other) {
    if (engine::Rigidbody* body = other.attachedRigidbody())
        body->addForce(engine::kUp * kLiftForce, engine::ForceMode::Force);
}

}  // namespace game
