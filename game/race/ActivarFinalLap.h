#pragma once
// Reveals one scene object (the final-lap sign) when the player car passes through the volume.
// It never hides it again.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class ActivarFinalLap : public engine::Component {
  public:
    engine::Ref<engine::GameObject> finalLapObject;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
