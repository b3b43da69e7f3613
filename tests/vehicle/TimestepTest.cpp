// The car only moves in physics steps: frames of 1/30, 1/60 or 1/144 s with the same inputs per
// physics step end in the same state.
#include <gtest/gtest.h>

#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/TestCars.h"

namespace {

// Scripted inputs by physics step: a launch, a turn with the handbrake, a lift, a brake.
class ScriptedDriver : public engine::Component {
  public:
    vehicle::VehicleController* car = nullptr;
    void fixedUpdate() override {
        const uint64_t step = engine::World::current().clock.fixedSteps;
        car->throttleInput = step < 150 ? 1.0f : (step < 200 ? 0.3f : 0.0f);
        car->steerInput = step >= 90 && step < 170 ? 0.6f : 0.0f;
        car->handbrakeInput = step >= 110 && step < 125 ? 1.0f : 0.0f;
        car->brakeInput = step >= 200 ? 0.7f : 0.0f;
    }
};

struct Outcome {
    engine::Vec3 position, velocity;
    float rpm;
    int gear;
};

Outcome drive(float frameTime, uint64_t steps) {
    vehicle_test::EngineCarRig rig(vehicle_test::loadCar(vehicle_test::kSportsCar), frameTime);
    auto& driver = rig.car().addComponent<ScriptedDriver>();
    driver.car = &rig.controller();
    rig.world().runStarts();
    engine::GameLoop loop(rig.world());
    const uint64_t start = rig.physicsSteps();
    while (rig.physicsSteps() - start < steps) loop.frame(frameTime);
    EXPECT_EQ(rig.physicsSteps() - start, steps);
    auto s = rig.state();
    return {s.position, s.velocity, rig.model().drivetrain().engineRpm(),
            rig.model().drivetrain().gear()};
}

TEST(Timestep, FrameTimeDoesNotChangeTheDrive) {
    const uint64_t steps = 240;  // 4 s of game time
    const Outcome ref = drive(1.0f / 60.0f, steps);
    ASSERT_GT(glm::length(ref.position), 10.0f);  // the script did drive the car
    for (float frame : {1.0f / 30.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(frame);
        const Outcome o = drive(frame, steps);
        EXPECT_NEAR(glm::length(o.position - ref.position), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(o.velocity - ref.velocity), 0.0f, 1e-4f);
        EXPECT_NEAR(o.rpm, ref.rpm, 0.01f);
        EXPECT_EQ(o.gear, ref.gear);
    }
}

}  // namespace
