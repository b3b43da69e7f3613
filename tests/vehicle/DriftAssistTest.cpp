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
    // The handbrake asked for the slide; then a second of the same.
    assist.apply(c.level, tune, r, {0.0f, c.throttle, 1.0f});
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
    assist.apply(L::Normal, tune, {15.0f, 40.0f, 1.0f / 60.0f}, {0.0f, 1.0f, 1.0f});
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
    fade.apply(L::Normal, tune, {15.0f, 35.0f, 1.0f / 60.0f}, {0.0f, 1.0f, 1.0f});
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

// The arrow away from the slide takes angle off at once and in proportion to how far its ramp
// has come: a short tap about a third, held the whole of it.
TEST(DriftAssist, AwayTakesAngleOffInProportion) {
    const vehicle::CarAssists tune;
    const DriftAssist::Reading r{15.0f, 30.0f, 1.0f / 60.0f};  // a steady left-hand slide
    const struct {
        float arrow;      // ramped, away from the slide
        float low, high;  // share of the no-arrow angle still wanted
    } cases[] = {{0.0f, 1.0f, 1.0f}, {0.35f, 0.55f, 0.75f}, {0.7f, 0.2f, 0.4f}, {1.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        DriftAssist assist;
        assist.apply(L::Normal, tune, r, {0.0f, 1.0f, 1.0f});
        const DriftAssist::Controls out = assist.apply(L::Normal, tune, r, {c.arrow, 1.0f});
        ASSERT_TRUE(assist.sliding());
        EXPECT_GE(assist.target(), c.low * tune.driftHoldAngle - 1e-3f);
        EXPECT_LE(assist.target(), c.high * tune.driftHoldAngle + 1e-3f);
        if (c.arrow > 0.0f) {
            EXPECT_GT(out.steer, 0.0f);  // towards the velocity: less angle
        }
    }
}

// With the road ahead known, the angle held follows the bend: as the slide's path, the car's own
// hold angle; tighter asks for more, wider for less, a bend the other way for less still.
TEST(DriftAssist, TheHeldAngleFollowsTheRoadAhead) {
    const vehicle::CarAssists tune;
    // A left-hand slide at 15 m/s on a path of radius 40 m to the left.
    DriftAssist::Reading r{15.0f, 30.0f, 1.0f / 60.0f};
    r.yawRate = -15.0f / 40.0f;
    r.road = true;
    const auto held = [&](float roadCurvature) {
        DriftAssist assist;
        r.roadCurvature = roadCurvature;
        assist.apply(L::Normal, tune, r, {0.0f, 1.0f, 1.0f});
        for (int i = 0; i < 30; ++i) assist.apply(L::Normal, tune, r, {0.0f, 1.0f});
        return assist.target();
    };
    const float asPath = held(-1.0f / 40.0f), tighter = held(-1.0f / 30.0f),
                wider = held(-1.0f / 60.0f), otherWay = held(1.0f / 40.0f);
    EXPECT_NEAR(asPath, tune.driftHoldAngle, 1.0f);
    EXPECT_GT(tighter, asPath + 1.0f);
    EXPECT_LT(wider, asPath - 1.0f);
    EXPECT_LT(otherWay, wider - 1.0f);
    EXPECT_LE(tighter, DriftAssist::kMaxAngle);
}

// A slide nobody asked for (no handbrake): up to a wide angle the arrows steer the road as they
// are, and while the tail keeps stepping out the throttle is eased.
TEST(DriftAssist, AnUnaskedWiggleStaysPlainSteeringWithTheThrottleEased) {
    const vehicle::CarAssists tune;
    DriftAssist assist;
    DriftAssist::Controls out{};
    for (float angle = 6.0f; angle < 20.0f; angle += 0.5f)
        out = assist.apply(L::Normal, tune, {20.0f, angle, 1.0f / 60.0f}, {-0.6f, 1.0f});
    EXPECT_FALSE(assist.sliding());
    EXPECT_FLOAT_EQ(out.steer, -0.6f);
    EXPECT_LT(out.throttle, 0.6f);
    // Past the wide angle it is a slide all the same, and the arrows ask for angle.
    for (int i = 0; i < 5; ++i)
        assist.apply(L::Normal, tune, {20.0f, 30.0f, 1.0f / 60.0f}, {0.0f, 1.0f});
    EXPECT_TRUE(assist.sliding());
}

// Driven out with the arrow still held, the arrow steers again within half a second (nothing
// holds the car straight while it stays down).
TEST(DriftAssist, AfterADriveOutTheHeldArrowSteers) {
    const vehicle::CarAssists tune;
    DriftAssist assist;
    assist.apply(L::Normal, tune, {15.0f, 30.0f, 1.0f / 60.0f}, {0.0f, 1.0f, 1.0f});
    for (float angle = 30.0f; angle > 0.0f; angle -= 2.0f)
        assist.apply(L::Normal, tune, {15.0f, angle, 1.0f / 60.0f}, {1.0f, 1.0f});
    ASSERT_FALSE(assist.sliding());
    DriftAssist::Controls out{};
    for (int i = 0; i < 30; ++i)
        out = assist.apply(L::Normal, tune, {15.0f, 0.0f, 1.0f / 60.0f}, {1.0f, 1.0f});
    EXPECT_FLOAT_EQ(out.steer, 1.0f);
}

// On the car: a handbrake slide to the left held with no arrow, then the right arrow held to drive
// out. The car comes out without swinging into a slide the other way, and the held arrow steers.
class DriftAssistOnCar : public testing::TestWithParam<int> {};

TEST_P(DriftAssistOnCar, NoArrowHoldsTheSlideAndTheArrowAwayDrivesOutWithoutAFlip) {
    vehicle_test::SimpleCarRig rig(vehicle_test::loadCar(GetParam()));
    rig.place(engine::Vec3(0.0f), 0.0f, 60.0f / 3.6f);
    DriftAssist assist;
    const vehicle::CarAssists& tune = rig.model().setup().assists;
    auto drive = [&](float seconds, float arrow, float handbrake, float* lowest, float* highest) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            DriftAssist::Reading r{rig.model().speed(), rig.model().speedAngle(), 1.0f / 60.0f};
            r.yawRate = rig.model().yawRate();
            const DriftAssist::Controls c =
                assist.apply(L::Normal, tune, r, {arrow, 1.0f, handbrake});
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
    drive(3.0f, 1.0f, 0.0f, &low, nullptr);  // the arrow away from it, held on
    // Driven out without a slide the other way (a swing is caught well short of one), and the
    // arrow still held steers the car: it turns right, as plain steering.
    EXPECT_GT(low, -15.0f) << "swung into a slide the other way";
    EXPECT_LT(std::fabs(rig.model().speedAngle()), 10.0f);
    EXPECT_GT(rig.model().yawRate(), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Cars, DriftAssistOnCar,
                         testing::Values(vehicle_test::kStarterCar, vehicle_test::kSportsCar),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Car" + std::to_string(i.param);
                         });

}  // namespace
