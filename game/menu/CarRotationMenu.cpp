#include "game/menu/CarRotationMenu.h"

#include "engine/scene/World.h"

namespace game {

void CarRotationMenu::RotateCar() {
    thisCar = &gameObject();
    engine::Transform& t = thisCar->transform();
    // A compass turn about the object's own up axis: applied on the local side of its rotation.
    t.localRotation =
        t.localRotation * engine::yawRotation(rotateSpeed * engine::Time::deltaTime());
}

}  // namespace game
