#pragma once
// The tag of the player car's trigger collider: the only collider the track's volumes react to.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

inline constexpr const char* kPlayerColliderTag = "PlayerCollider";

inline bool isPlayerCollider(const engine::Collider& other) {
    return other.gameObject().tag == kPlayerColliderTag;
}

}  // namespace game
