#pragma once
// A lift volume: every rigid body inside it, the player car included, is pushed upwards with a
// steady 10 N each physics step. Despite the name it has nothing to do with scoring.
#include "engine/scene/Component.h"

namespace game {

class ActivateDriftPoints : public engine::Component {
  public:
    static constexpr float kLiftForce = 10.0f;  // newtons, along the world's up axis

    void onTriggerStay(engine::Collider& other) override;
};

}  // namespace game
