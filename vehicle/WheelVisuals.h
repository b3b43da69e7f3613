#pragma once
// Puts the four wheel objects (children of the car) where the model's wheels are: suspension
// travel, steering and spin.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace vehicle {

class VehicleController;

class WheelVisuals : public engine::Component {
  public:
    // Front left, front right, rear left, rear right.
    std::array<engine::Ref<engine::GameObject>, 4> wheels;

    void onEnable() override;
    void lateUpdate() override;

  private:
    engine::Ref<VehicleController> m_vehicle;
};

}  // namespace vehicle
