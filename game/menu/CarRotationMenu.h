#pragma once
// Turns the garage's car slowly on its stand: about its own up axis, `rotateSpeed` degrees per
// second of game time (clockwise seen from above), so the turn does not depend on the frame rate
// and stops while time is frozen.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class CarRotationMenu : public engine::Component {
  public:
    engine::Ref<engine::GameObject> thisCar;
    float rotateSpeed = 25.0f;

    void update() override { RotateCar(); }
    void RotateCar();
};

}  // namespace game
