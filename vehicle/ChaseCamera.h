#pragma once
// The race camera: follows the target car from behind and above, smoothed, looking along a blend
// of the car's heading and its direction of travel, so a car sliding sideways stays in the picture
// instead of the camera swinging round with its nose.
//
// Two limits keep the picture watchable: the direction the camera follows turns at most
// `maxTurnRate` degrees a second (60: a spinning car turns past it rather than whipping the whole
// world round), and a sphere cast from the car to the camera pulls the camera in at once when a
// wall, prop or gantry would come between them, easing back out when the view is clear.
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
    float distance = 6.5f;      // m behind
    float height = 2.4f;        // m above the car's origin
    float lookHeight = 1.0f;    // m above the car's origin the camera aims at
    float smoothing = 6.0f;     // 1/s: how quickly the camera closes on where it wants to be
    float travelWeight = 0.6f;  // 0 follows the heading, 1 the direction of travel
    float maxTurnRate = 60.0f;  // degrees/s the followed direction may turn
    float clearance = 0.35f;    // m: radius of the camera's collision sphere
    float nearest = 1.2f;       // m: the camera is never pulled closer to the look point
    float releaseRate = 4.0f;   // m/s the camera eases back out once the view is clear

    // Jumps to the resting position behind the target (after a teleport or a scene start).
    void snap();

    void start() override;
    void lateUpdate() override;

  private:
    engine::Vec3 desiredPosition(engine::Vec3& lookAt) const;
    // The camera's place between the look point and where it would be, after the sphere cast.
    engine::Vec3 unobstructed(const engine::Vec3& look, const engine::Vec3& want);
    engine::Vec3 followDir_{0.0f, 0.0f, -1.0f};
    engine::Vec3 free_{0.0f};  // the smoothed position before any pull-in
    float reach_ = 1e9f;       // how far from the look point the camera may be right now
    bool placed_ = false;
};

}  // namespace vehicle
