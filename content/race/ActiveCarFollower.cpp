/*
 * Keeps the followed car for as long as it stays active, and otherwise gives the camera and
 * controller the first active car in list order.
 */
#include "content/race/ActiveCarFollower.h"

#include "game/race/GameController.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace content {

void ActiveCarFollower::follow() {
    engine::GameObject* current = followed_.get();
    if (current && current->activeInHierarchy()) return;
    for (const auto& ref : cars) {
        engine::GameObject* car = ref.get();
        // With no active car nothing changes, and the next update looks again.
        if (!car || !car->activeInHierarchy()) continue;
        followed_ = car;
        if (controller) controller->target = car->getComponent<vehicle::VehicleController>();
        camera->target = car;
        camera->snap();
        return;
    }
}

}  // namespace content
