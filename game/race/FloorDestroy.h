#pragma once
// The fall-off volume under and around the track: the player car entering it ends the run as a
// game over, without payout.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class FloorDestroy : public engine::Component {
  public:
    engine::Ref<engine::GameObject> gameController;  // the object carrying the GameController

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
