// The drift assist for on/off steering: what the arrows mean while the car slides, and that it
// lets go when it should (off, not sliding, slow, throttle released).
#include <gtest/gtest.h>

#include "tests/vehicle/SimpleCarRig.h"
#include "tests/vehicle/TestCars.h"
#include "vehicle/DriftAssist.h"

namespace {

using vehicle::DriftAssist;

struct AssistCase {
    const char* name;
    DriftAssist::Level level;
    float speedAngle;  // deg, steady (the previous call saw the same)
    float arrow;       // ramped on/off steering
    float throttle;
    int steerSign;     // of the steering the car receives: −1, 0 (small), +1
    bool passThrough;  // the arrows reach the car untouched
};

class DriftAssistCases : public testing::TestWithParam<AssistCase> {};

TEST_P(DriftAssistCases, SteersTowardsTheAngleTheArrowsAskFor) {
    const AssistCase& c = GetParam();
    DriftAssist assist;
    const vehicle::CarAssists tune;
    DriftAssist::Reading r{15.0f, c.speedAngle, 1.0f / 60.0f};
    DriftAssist::Controls out{};
    // A second of the same: long enough for an arrow held away from the slide to mean "out".
    for (int i = 0; i < 60; ++i) out = assist.apply(c.level, tune, r, {c.arrow, c.throttle});
    if (c.passThrough) {
        EXPECT_FLOAT_EQ(out.steer, c.arrow);
        EXPECT_FLOAT_EQ(out.throttle, c.throttle);
        return;
    }
    if (c.steerSign == 0)
        EXPECT_NEAR(out.steer, 0.0f, 0.1f);
    else
        EXPECT_GT(out.steer * static_cast<float>(c.steerSign), 0.1f) << out.steer;
    EXPECT_LE(out.throttle, c.throttle);
}

using L = DriftAssist::Level;
INSTANTIATE_TEST_SUITE_P(
    Arrows, DriftAssistCases,
    testing::Values(
        AssistCase{"OffPassesThrough", L::Off, 30.0f, -1.0f, 1.0f, 0, true},
        AssistCase{"GrippingPassesThrough", L::Normal, 5.0f, 1.0f, 1.0f, 0, true},
        // A left-hand slide: the velocity points to the car's right (+).
        AssistCase{"NoArrowHoldsItsAngle", L::Normal, 36.0f, 0.0f, 1.0f, 0, false},
        AssistCase{"NoArrowPastItCountersIt", L::Normal, 47.0f, 0.0f, 1.0f, +1, false},
        AssistCase{"NoArrowBelowItLetsItGrow", L::Normal, 20.0f, 0.0f, 1.0f, -1, false},
        AssistCase{"IntoTheSlideAsksForMore", L::Normal, 36.0f, -1.0f, 1.0f, -1, false},
        AssistCase{"AwayFromTheSlideStraightens", L::Normal, 30.0f, +1.0f, 1.0f, +1, false},
        AssistCase{"RightHandSlideMirrors", L::Normal, -45.0f, 0.0f, 1.0f, -1, false},
        AssistCase{"RightHandAwayStraightens", L::Strong, -30.0f, -1.0f, 1.0f, -1, false}),
    [](const testing::TestParamInfo<AssistCase>& i) { return std::string(i.param.name); });

TEST(DriftAssist, AwayNeverFlipsTheSlideAndThrottleOffFadesItOut) {
    DriftAssist assist;
    const vehicle::CarAssists tune;
    // Held away from the slide, the angle wanted is none: at any steady angle the steering points
    // the way that takes the angle off.
    for (int i = 0; i < 60; ++i)
        assist.apply(L::Normal, tune, {15.0f, 40.0f, 1.0f / 60.0f}, {1.0f, 1.0f});
    for (float angle = 40.0f; angle > 8.0f; angle -= 4.0f) {
        DriftAssist::Controls out{};
        for (int i = 0; i < 3; ++i)
            out = assist.apply(L::Normal, tune, {15.0f, angle, 1.0f / 60.0f}, {1.0f, 1.0f});
        EXPECT_GT(out.steer, 0.0f) << angle;
    }
    // Off the throttle, the help is gone within two seconds and the arrows steer as they are.
    DriftAssist fade;
    fade.apply(L::Normal, tune, {15.0f, 35.0f, 1.0f / 60.0f}, {0.0f, 1.0f});
    EXPECT_FLOAT_EQ(fade.weight(), 1.0f);
    DriftAssist::Controls out{};
    for (int i = 0; i < 121; ++i)
        out = fade.apply(L::Normal, tune, {15.0f, 35.0f, 1.0f / 60.0f}, {-0.5f, 0.0f});
    EXPECT_FLOAT_EQ(fade.weight(), 0.0f);
    EXPECT_FLOAT_EQ(out.steer, -0.5f);
    // Too slow to drift: plain steering.
    DriftAssist slow;
    out = slow.apply(L::Strong, tune, {3.0f, 35.0f, 1.0f / 60.0f}, {-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(out.steer, -1.0f);
}

TEST(DriftAssist, QuickTapsAwayTrimTheSlideAndOnlyAHeldArrowEndsIt) {
    const vehicle::CarAssists tune;
    const DriftAssist::Reading r{15.0f, 30.0f, 1.0f / 60.0f};  // a steady left-hand slide
    // Taps away in a quick rhythm: the ramped arrow swings between a fifth and nearly full lock.
    // The angle wanted stays most of the hold angle, so at 30 degrees the steering still asks for
    // a little more, never for straight and out.
    DriftAssist taps;
    for (int i = 0; i < 120; ++i) {
        const float arrow = (i / 12) % 2 ? 0.2f : 0.9f;
        const DriftAssist::Controls out = taps.apply(L::Normal, tune, r, {arrow, 1.0f});
        EXPECT_LT(out.steer, 0.05f) << "step " << i;
    }
    // The same arrow held at full lock drives it out.
    DriftAssist held;
    DriftAssist::Controls out{};
    for (int i = 0; i < 60; ++i) out = held.apply(L::Normal, tune, r, {1.0f, 1.0f});
    EXPECT_GT(out.steer, 0.5f);
}

// On the car: a handbrake slide to the left held with no arrow, then the right arrow held to drive
// out. The car comes back straight and does not swing into a slide the other way.
class DriftAssistOnCar : public testing::TestWithParam<int> {};

TEST_P(DriftAssistOnCar, NoArrowHoldsTheSlideAndTheArrowAwayDrivesOutWithoutAFlip) {
    vehicle_test::SimpleCarRig rig(vehicle_test::loadCar(GetParam()));
    rig.place(engine::Vec3(0.0f), 0.0f, 60.0f / 3.6f);
    DriftAssist assist;
    const vehicle::CarAssists& tune = rig.model().setup().assists;
    auto drive = [&](float seconds, float arrow, float handbrake, float* lowest, float* highest) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            const DriftAssist::Reading r{rig.model().speed(), rig.model().speedAngle(),
                                         1.0f / 60.0f};
            const DriftAssist::Controls c = assist.apply(L::Normal, tune, r, {arrow, 1.0f});
            rig.controls().steer = c.steer;
            rig.controls().throttle = c.throttle;
            rig.controls().handbrake = handbrake;
            rig.step();
            if (lowest) *lowest = std::min(*lowest, rig.model().speedAngle());
            if (highest) *highest = std::max(*highest, rig.model().speedAngle());
        }
    };
    drive(0.5f, -1.0f, 1.0f, nullptr, nullptr);
    float low = 180.0f, high = -180.0f;
    drive(1.0f, 0.0f, 0.0f, nullptr, nullptr);
    drive(3.0f, 0.0f, 0.0f, &low, &high);  // no arrow: the slide is held, not spun, not lost
    EXPECT_GT(low, 15.0f);
    EXPECT_LT(high, 60.0f);
    low = 180.0f;
    drive(3.0f, 1.0f, 0.0f, &low, nullptr);  // the arrow away from it
    EXPECT_GT(low, -10.0f) << "swung into a slide the other way";
    EXPECT_LT(std::fabs(rig.model().speedAngle()), 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Cars, DriftAssistOnCar,
                         testing::Values(vehicle_test::kStarterCar, vehicle_test::kSportsCar),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Car" + std::to_string(i.param);
                         });

}  // namespace
