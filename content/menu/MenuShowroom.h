#pragma once
// The garage's 3D side of the menu: a lit showroom floor, the camera, and the turntable with the
// eight car models (the race's body meshes and the very same paint materials, so a colour chosen
// here is the colour of the car in the race while the game runs).
#include <vector>

#include "content/car/RaceContent.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct MenuShowroom {
    engine::GameObject* turntable = nullptr;
    std::vector<engine::GameObject*> cars;  // garage order, all active as built

    static MenuShowroom build(engine::Scene& scene, const RaceContent& content);
    // "ShowroomCar01" for car index 0.
    static std::string carObjectName(int index);
};

}  // namespace content
