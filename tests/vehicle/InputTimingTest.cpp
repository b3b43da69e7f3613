// The player's input reaches the car in the physics step of the same frame: a pedal pressed in a
// frame is what that frame's step drives with, not the next one's (a frame of delay is felt on
// keys and makes a slide harder to catch).
#include <gtest/gtest.h>

#include <vector>

#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/TestCars.h"
#include "touch/InputAxes.h"
#include "vehicle/StepInputTap.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace {

struct Recorder : vehicle::StepInputTap {
    std::vector<vehicle::VehicleControls> steps;
    void stepControls(vehicle::VehicleController&, vehicle::VehicleControls& controls,
                      bool&) override {
        steps.push_back(controls);
    }
};

TEST(InputTiming, TheStepOfAFrameUsesThatFramesInput) {
    vehicle_test::EngineCarRig rig(vehicle_test::loadCar(vehicle_test::kSportsCar));
    rig.car().getComponent<vehicle::VehicleInput>()->enabledByBot = false;
    Recorder tap;
    rig.controller().inputTap = &tap;
    touch::AxisValues pressed;
    pressed.throttle = 1.0f;
    pressed.brake = 0.5f;
    const struct {
        const char* what;
        touch::AxisValues input;
    } frames[] = {{"nothing held", {}}, {"pedals pressed", pressed}, {"released", {}}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        touch::InputAxes::setOverride(f.input);
        tap.steps.clear();
        rig.step();
        ASSERT_EQ(tap.steps.size(), 1u);
        EXPECT_FLOAT_EQ(tap.steps[0].throttle, f.input.throttle);
        EXPECT_FLOAT_EQ(tap.steps[0].brake, f.input.brake);
    }
    touch::InputAxes::reset();
    rig.controller().inputTap = nullptr;
}

}  // namespace
