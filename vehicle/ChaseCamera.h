#pragma once
// The race camera: follows the target car from behind and above, smoothed, looking along a blend
// of the car's heading and its direction of travel, so a car sliding sideways stays in the picture
// instead of the camera swinging round with its nose.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace vehicle {

class ChaseCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float distance = 6.5f;       // m behind
    float height = 2.4f;         // m above the car's origin
    float lookHeight = 1.0f;     // m above the car's origin the camera aims at
    float smoothing = 6.0f;      // 1/s: how quickly the camera closes on where it wants to be
    float travelWeight = 0.6f;   // 0 follows the heading, 1 the direction of travel

    // Jumps to the resting position behind the target (after a teleport or a scene start).
    void snap();

    void start() override;
    void lateUpdate() override;

private:
    engine::Vec3 desiredPosition(engine::Vec3& lookAt) const;
    engine::Vec3 followDir_{0.0f, 0.0f, -1.0f};
    bool placed_ = false;
};

}  // namespace vehicle
