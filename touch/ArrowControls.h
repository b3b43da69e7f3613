#pragma once
// The arrow control set: left and right arrows at the bottom left, throttle and brake pedals, a
// handbrake and NITRO at the bottom right. Each button feeds its axis while held; the arrows
// answer to the finger over them (a thumb slides from one to the other). HAND sits right
// above GAS: the thumb that holds GAS slides up onto it and keeps the throttle while it is there,
// since a drift is started with both.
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

    engine::Ref<engine::Button> left, right, throttle, brake, handbrake, nitro;

    AxisValues axes() const override;
    // Which way one thumb on the arrows steers (−1 left, 1 right, 0 none): `downOn` is the arrow
    // it went down on, `over` the arrow under it now (0 for neither or lifted). Each arrow answers
    // to the finger over it, so a thumb sliding from the left arrow onto the right one steers
    // right; in the gap between them it keeps the arrow it came from.
    static int thumbSteer(int downOn, int over) {
        if (downOn == 0) return 0;
        return over != 0 ? over : downOn;
    }
    bool digitalSteering() const override { return true; }
    bool nitroHeld() const override;

  private:
    void buildWidgets();
    bool throttleThumbOnHandbrake() const;
    float steering() const;
};

}  // namespace touch
