#pragma once
// Places a copy of the held car template at this object's position and rotation: once on its
// first frame, and again each time spawnHome is called. Copies are left to their scene; earlier
// ones are not removed.
#include "engine/scene/Component.h"

namespace game {

class PlayerSpawner : public engine::Component {
  public:
    PlayerSpawner();

    void start() override;
    // Does nothing while no template is held (no garage has run since the game started).
    void spawnHome();
};

}  // namespace game
