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

class ShowroomCameraFit;

struct MenuShowroom {
    // The turntable's first heading, degrees: the car faces the camera at three-quarters.
    static constexpr float kFirstYaw = 145.0f;

    engine::GameObject* turntable = nullptr;
    std::vector<engine::GameObject*> cars;  // garage order, all active as built
    // Frames the car on show; the menu tells it which panels to keep the car clear of.
    ShowroomCameraFit* cameraFit = nullptr;

    static MenuShowroom build(engine::Scene& scene, const RaceContent& content);
    // "ShowroomCar01" for car index 0.
    static std::string carObjectName(int index);
};

}  // namespace content
