#pragma once
// The arrow control set: left and right arrows at the bottom left, throttle and brake pedals and a
// handbrake at the bottom right. Each button feeds its axis while held.
//
// Build it with create(); the race scene places one (object "ControlsArrows") and shows it when the
// stored control layout is the arrows.
#include <string>

#include "engine/scene/Ref.h"
#include "touch/TouchControlSet.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace touch {

class ArrowControls : public TouchControlSet {
  public:
    // A root object with its own canvas (drawn above the race screen's canvas of sort order 0).
    static ArrowControls& create(engine::Scene& scene, const std::string& name = "ControlsArrows",
                                 int sortOrder = 10);
    // Inside an existing canvas object.
    static ArrowControls& create(engine::GameObject& parent,
                                 const std::string& name = "ControlsArrows");

    engine::Ref<engine::Button> left, right, throttle, brake, handbrake;

    AxisValues axes() const override;
    bool digitalSteering() const override { return true; }

  private:
    void buildWidgets();
};

}  // namespace touch
