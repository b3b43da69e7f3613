// The two reference set-ups on the engine's physics world, with scripted drivers. Each scenario is
// a few seconds of game time run headless.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/Scenarios.h"
#include "tests/vehicle/TestCars.h"

namespace {

using vehicle_test::EngineCarRig;
using vehicle_test::loadCar;

// Accepted bands for one car; a result above the top of a band fails just as one below the bottom
// does. The starter car's 0.75 to 0.85 g on the 30 m circle means about 14.9 to 15.8 m/s, from v =
// sqrt(g * 9.81 * 30).
struct Ranges {
    const char* name;
    int car;
    float skidLo, skidHi;    // g
    float accelLo, accelHi;  // s
};

class CarScenario : public testing::TestWithParam<Ranges> {};

TEST_P(CarScenario, SkidpadThirtyMetres) {
    EngineCarRig rig(loadCar(GetParam().car));
    const auto r = vehicle_test::skidpad(rig, 30.0f);
    RecordProperty("lateral_g", std::to_string(r.lateralG));
    EXPECT_GE(r.lateralG, GetParam().skidLo);
    EXPECT_LE(r.lateralG, GetParam().skidHi);
}

TEST_P(CarScenario, ZeroToHundredWithUpshiftsOnly) {
    const auto setup = loadCar(GetParam().car);
    EngineCarRig rig(setup);
    const auto r = vehicle_test::zeroTo100(rig);
    RecordProperty("seconds", std::to_string(r.seconds));
    EXPECT_GE(r.seconds, GetParam().accelLo);
    EXPECT_LE(r.seconds, GetParam().accelHi);
    EXPECT_TRUE(r.upshiftsOnly);
    // front() on an empty vector is undefined, so the test stops here if no gear change was
    // recorded.
    ASSERT_FALSE(r.gears.empty());
    EXPECT_EQ(r.gears.front(), 1);
    // With a 7000 rpm redline each change must come between 6650 and 7350 rpm; the maxRpm check
    // below narrows the top to 7050.
    for (float rpm : r.shiftRpms)
        EXPECT_NEAR(rpm, setup.engine.redlineRpm, 0.05f * setup.engine.redlineRpm);
    EXPECT_LE(r.maxRpm, setup.engine.redlineRpm + 50.0f);
}

TEST_P(CarScenario, BrakingFromHundred) {
    EngineCarRig rig(loadCar(GetParam().car));
    const auto r = vehicle_test::brake100To0(rig);
    RecordProperty("metres", std::to_string(r.distance));
    // From 27.8 m/s, stopping in 33 m is a mean deceleration of about 11.7 m/s², and in 45 m about
    // 8.6 m/s² (v² / 2d).
    EXPECT_GE(r.distance, 33.0f);
    EXPECT_LE(r.distance, 45.0f);
}

TEST_P(CarScenario, SustainedDriftOnThrottleAndCounterSteer) {
    EngineCarRig rig(loadCar(GetParam().car));
    const auto r = vehicle_test::sustainedDrift(rig, 35.0f, 55.0f, /*assists=*/false);
    RecordProperty("held_seconds", std::to_string(r.heldSeconds));
    EXPECT_GE(r.heldSeconds, 5.0f);
    // sustainedDrift counts time only between 25 and 45 degrees and 40 and 80 km/h, so these
    // limits mirror its band; change them together.
    EXPECT_GE(r.minAngle, 25.0f);
    EXPECT_LE(r.maxAngle, 45.0f);
    EXPECT_GE(r.meanKmh, 40.0f);
    EXPECT_LE(r.meanKmh, 80.0f);
    EXPECT_TRUE(r.counterSteered);
    EXPECT_LT(r.meanSteer, -10.0f);   // clearly out of this right-hand turn
    EXPECT_GT(r.meanRearSlip, 0.1f);  // held on wheelspin, not sliding rubber
    EXPECT_FALSE(r.spun);
}

TEST_P(CarScenario, HandbrakeStartsASlideAndAssistsRecoverIt) {
    EngineCarRig rig(loadCar(GetParam().car));
    const auto r = vehicle_test::handbrakeTurn(rig);
    RecordProperty("peak_angle", std::to_string(r.peakAngle));
    EXPECT_GT(r.peakAngle, 15.0f);
    // handbrakeTurn reports -1 when the car is still sliding at the end of its run, and this lower
    // bound rejects that.
    EXPECT_GE(r.recoverySeconds, 0.0f);
    EXPECT_LE(r.recoverySeconds, 3.0f);
}

TEST_P(CarScenario, StaysPutAtIdle) {
    const auto setup = loadCar(GetParam().car);
    EngineCarRig rig(setup);
    const auto r = vehicle_test::restAtIdle(rig);
    EXPECT_LT(r.creep, 0.01f);
    EXPECT_NEAR(r.rpmMin, setup.engine.idleRpm, 50.0f);
    EXPECT_NEAR(r.rpmMax, setup.engine.idleRpm, 50.0f);
    EXPECT_EQ(rig.model().drivetrain().gear(), 0);
}

// The generated name becomes part of the test's name, so each must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cars, CarScenario,
    testing::Values(Ranges{"Starter", vehicle_test::kStarterCar, 0.75f, 0.85f, 9.0f, 13.0f},
                    Ranges{"Sports", vehicle_test::kSportsCar, 0.85f, 1.00f, 5.5f, 7.5f}),
    [](const testing::TestParamInfo<Ranges>& i) { return std::string(i.param.name); });

}  // namespace
