#pragma once
// The eight cars of the race scene, all waiting on the start line (every track's start is at the
// origin facing north) and all inactive until the race controller switches on the chosen one.
// Each is the vehicle layer's car with this game's body shape and shared paint, the player's
// trigger collider (tag "PlayerCollider") that the track's volumes react to, the driving display
// wired to the in-race screen, and the scene's smoke emitter.
#include <cstdint>
#include <vector>

#include "content/car/RaceContent.h"
#include "content/race/RaceHud.h"
#include "game/core/PlayerTag.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class RaceCars {
  public:
    static constexpr const char* kPlayerColliderTag = game::kPlayerColliderTag;

    static std::vector<engine::GameObject*> build(engine::Scene& scene, const RaceContent& content,
                                                  const RaceHud& hud,
                                                  engine::GameObject& smokeEmitter);
    // Gives a car built by the vehicle layer this game's body (mesh, shared paint, brake glow).
    static void dress(engine::GameObject& car, int carIndex, const vehicle::CarSetup& setup,
                      const CarBodyStyle& style);
    // "Car01" for car index 0.
    static std::string objectName(int index);
    // Names a car's set-up in its recordings: a set-up changed since is seen.
    static uint64_t setupHash(const vehicle::CarSetup& setup);
    // Nitro on the car: the boost (N, controller X or left shoulder, the NITRO buttons), its tank,
    // the exhaust flame, the roar and the HUD gauge.
    static void addNitro(engine::GameObject& car, const vehicle::CarSetup& setup,
                         const RaceHud& hud);
};

}  // namespace content
