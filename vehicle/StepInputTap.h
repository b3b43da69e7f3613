#pragma once
// A look at (and a hand on) the controls the car's model takes in each physics step, after every
// ramp, assist and heading hold. A recording reads them here because this is the last point
// before the physics: the same controls fed back here give the same run. Playback writes them.
#include "vehicle/dynamics/VehicleModel.h"

namespace vehicle {

class VehicleController;

class StepInputTap {
  public:
    virtual ~StepInputTap() = default;
    // `controls` and `assists` are what this step will use; a tap may change them.
    virtual void stepControls(VehicleController& car, VehicleControls& controls, bool& assists) = 0;
};

}  // namespace vehicle
