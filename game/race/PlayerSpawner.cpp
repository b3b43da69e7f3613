#include "game/race/PlayerSpawner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/race/PlayerStorage.h"

namespace game {

PlayerSpawner::PlayerSpawner() {
    registerMethod("spawnHome", [this](const engine::MessageArg&) { spawnHome(); });
}

void PlayerSpawner::start() { spawnHome(); }

void PlayerSpawner::spawnHome() {
    // A copy: building the car may run code that hands the holder a new template.
    const engine::Prefab prefab = PlayerStorage::playerPrefab;
    if (!prefab) return;
    engine::instantiate(prefab, transform().position(), transform().rotation());
}

}  // namespace game
