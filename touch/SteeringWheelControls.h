#pragma once
// The steering control set: a wheel at the bottom left that the player turns by dragging a finger
// around its centre, throttle and brake pedals, a handbrake and NITRO at the bottom right. Let go,
// the wheel turns back to the centre. Past its limit the wheel stops but the finger's angle is
// remembered, so turning back first unwinds the overshoot and wheel and finger stay in step.
//
// Build it with create(); the race scene places one (object "ControlsSteering") and shows it when
// the stored control layout is the steering wheel.
#include <string>

#include "engine/scene/Ref.h"
#include "touch/TouchControlSet.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace touch {

class SteeringWheelControls : public TouchControlSet {
  public:
    static SteeringWheelControls& create(engine::Scene& scene,
                                         const std::string& name = "ControlsSteering",
                                         int sortOrder = 10);
    static SteeringWheelControls& create(engine::GameObject& parent,
                                         const std::string& name = "ControlsSteering");

    engine::Ref<engine::Button> wheel, throttle, brake, handbrake, nitro;
    engine::Ref<engine::Image> wheelImage;

    float maxWheelAngle =
        150.0f;  // wheel turn, degrees, for full lock either way (a thumb reaches 150)
    float returnSpeed = 540.0f;  // degrees per second back to the centre once released
    float grabRadius = 12.0f;    // canvas units around the centre where dragging does nothing

    // Degrees the wheel is turned, clockwise (to the right) positive.
    float wheelAngle() const { return angle_; }

    void update() override;
    void onDisable() override;
    AxisValues axes() const override;
    bool nitroHeld() const override;

  private:
    void buildWidgets();

    float angle_ = 0.0f;        // the wheel, within ±maxWheelAngle
    float fingerAngle_ = 0.0f;  // where the finger has turned it to, unclamped
    int grabbedBy_ = -1;        // pointer turning the wheel
    float lastPointerAngle_ = 0.0f;
};

}  // namespace touch
