// Nitro on every shipped car: from standstill at full throttle, holding N gives more speed after
// 3 s than the throttle alone, and the tank drains while boosting, stops the boost when dry and
// refills at rest.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/NitroTank.h"
#include "game/driving/VehicleNitro.h"
#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/TestCars.h"

namespace {

using vehicle_test::EngineCarRig;

float speedAfterLaunch(int car, bool nitro, game::NitroTank** tankOut, EngineCarRig** rigOut,
                       std::unique_ptr<EngineCarRig>& keep) {
    keep = std::make_unique<EngineCarRig>(vehicle_test::loadCar(car));
    EngineCarRig& rig = *keep;
    rig.car().addComponent<game::VehicleNitro>();
    game::NitroTank& tank = rig.car().addComponent<game::NitroTank>();
    rig.place(engine::Vec3(0.0f), 0.0f, 0.0f);
    rig.run(0.5f);  // settle on the springs
    engine::Input::reset();
    if (nitro) engine::Input::injectKey(engine::Key::N, true);
    engine::Input::beginFrame();
    rig.controls().throttle = 1.0f;
    rig.run(3.0f);
    if (tankOut) *tankOut = &tank;
    if (rigOut) *rigOut = &rig;
    return rig.model().speed();
}

class NitroOnEveryCar : public testing::TestWithParam<int> {
  protected:
    ~NitroOnEveryCar() override { engine::Input::reset(); }
};

TEST_P(NitroOnEveryCar, BoostsPastTheThrottleAloneAndTheTankDrainsAndRefills) {
    std::unique_ptr<EngineCarRig> plain, boosted;
    const float without = speedAfterLaunch(GetParam(), false, nullptr, nullptr, plain);
    plain.reset();  // one world at a time
    game::NitroTank* tank = nullptr;
    EngineCarRig* rig = nullptr;
    const float with = speedAfterLaunch(GetParam(), true, &tank, &rig, boosted);
    EXPECT_GT(with, without + 5.0f) << without << " m/s without, " << with << " with";

    // Below the 50 m/s cap all 3 s came out of the 4 s tank; a car that reached the cap used less.
    EXPECT_LT(tank->charge, 0.9f);
    EXPECT_GE(tank->charge, 0.25f - 0.01f);
    auto* nitro = rig->car().getComponent<game::VehicleNitro>();
    rig->controls().throttle = 0.0f;  // coast below the cap, N still held, until the tank is dry
    for (int i = 0; i < 60 * 20 && tank->charge > 0.0f; ++i) rig->step();
    EXPECT_FLOAT_EQ(tank->charge, 0.0f);
    rig->step();
    EXPECT_FALSE(nitro->boosting());  // dry, though N is still held
    engine::Input::reset();
    engine::Input::beginFrame();
    rig->run(7.0f);  // 1 s of delay, then 6 s of the 12 s refill
    EXPECT_NEAR(tank->charge, 0.5f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cars, NitroOnEveryCar, testing::Range(1, 9),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Car" + std::to_string(i.param);
                         });

}  // namespace
