#pragma once
// A drift zone. While the player car's trigger collider is inside, drift scoring is armed (written
// again every physics step, so it re-arms after an overlapping zone disarmed it); when the car
// leaves, scoring is disarmed and the zone switches itself off for the rest of the scene.
#include "engine/scene/Component.h"

namespace game {

class PuntosControl : public engine::Component {
  public:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
