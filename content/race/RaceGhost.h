#pragma once
// The ghost of a race: the best recorded run of the chosen track and car, driven as a translucent
// copy of the car's body (object "GhostCar") along that run's path. Only in a race the player
// drives, with the ghost setting on and a best run of this game's physics on file.
#include "content/car/RaceContent.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class RaceGhost {
  public:
    static constexpr const char* kObjectName = "GhostCar";
    // nullptr when this race has no ghost.
    static engine::GameObject* build(engine::Scene& scene, const RaceContent& content);
};

}  // namespace content
