#pragma once
// Back during a race pauses it; Back on the pause screen resumes. The finish and game-over screens
// keep their own buttons: Back there does nothing, so a run's result is never skipped by accident.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/race/GameController.h"

namespace game {

class PauseOnBack : public engine::Component {
  public:
    engine::Ref<GameController> controller;

    void update() override;
};

}  // namespace game
