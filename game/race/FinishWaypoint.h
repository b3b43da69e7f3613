#pragma once
// The finish line: the player car entering it ends the run with the payout of the race controller.
// Every entry counts again; the controller's finish screen freezes the race after the first.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class FinishWaypoint : public engine::Component {
  public:
    engine::Ref<engine::GameObject> gameController;  // the object carrying the GameController

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
