#pragma once
// Points the race camera (and the race controller's speed read-out) at whichever car the race
// controller switched on. The choice is made when the controller becomes active, so it is looked
// up rather than set in the scene; a restart builds a fresh scene and looks again.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {
class GameController;
}
namespace vehicle {
class ChaseCamera;
}

namespace content {

class ActiveCarFollower : public engine::Component {
  public:
    engine::RefArray<engine::GameObject> cars;
    engine::Ref<vehicle::ChaseCamera> camera;
    engine::Ref<game::GameController> controller;

    // The car being followed (empty until one is active).
    engine::GameObject* followed() const { return followed_.get(); }

    void start() override { follow(); }
    void update() override { follow(); }

  private:
    void follow();
    engine::Ref<engine::GameObject> followed_;
};

}  // namespace content
