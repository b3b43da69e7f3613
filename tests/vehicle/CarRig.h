#pragma once
// A car on a flat test pad, stepped one physics step at a time: what the driving scenarios need,
// whichever body integrates it (the engine's physics world, or the bare integrator).
#include "engine/core/Math.h"
#include "vehicle/dynamics/ChassisState.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace vehicle_test {

class CarRig {
  public:
    virtual ~CarRig() = default;
    // Puts the car at rest on its wheels at `position` (ground level), heading `yaw` degrees,
    // rolling forward at `speed` m/s.
    virtual void place(const engine::Vec3& position, float yaw, float speed) = 0;
    virtual void step() = 0;  // one physics step of 1/60 s with the model's current controls
    virtual vehicle::VehicleModel& model() = 0;
    virtual vehicle::ChassisState state() const = 0;
    virtual double time() const = 0;

    vehicle::VehicleControls& controls() { return model().controls; }
    void run(float seconds) {
        int steps = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < steps; ++i) step();
    }
};

}  // namespace vehicle_test
