/*
 * Pins the sign rules of the travel read-out: speed is the signed forward part of the velocity,
 * and the angle is measured from the car's nose, positive to the right. One table of cases is used
 * twice, first on the bare function and then through a whole model step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/vehicle/SimpleCarRig.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace {

struct SignCase {
    float forward, right;
    float speed, angle;  // expected; angle 180 accepts ±180
};

// Pure sideways travel has speed 0 at 90 degrees, and reversing gives a negative speed at 180.
const SignCase kCases[] = {
    {10.0f, 0.0f, 10.0f, 0.0f},
    {0.0f, 10.0f, 0.0f, 90.0f},
    {-10.0f, 0.0f, -10.0f, 180.0f},
    {10.0f, -10.0f, 10.0f, -45.0f},
};

void expectAngle(float got, float want) {
    // Straight backwards lies where the angle wraps, so rounding may give either sign.
    if (std::fabs(want) == 180.0f)
        EXPECT_NEAR(std::fabs(got), 180.0f, 0.1f);
    else
        EXPECT_NEAR(got, want, 0.1f);
}

TEST(TravelReadout, SignsFromForwardAndRight) {
    for (const SignCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "(" << c.forward << ", " << c.right << ")");
        const auto r = vehicle::TravelReadout::of(c.forward, c.right);
        EXPECT_NEAR(r.speed, c.speed, 1e-4f);
        expectAngle(r.angle, c.angle);
    }
}

TEST(TravelReadout, StandstillReadsZeroAngle) {
    EXPECT_EQ(vehicle::TravelReadout::of(0.0f, 0.0f).angle, 0.0f);
    // This crawl of about 0.02 m/s has a direction of some 117 degrees, yet it must read as zero.
    EXPECT_EQ(vehicle::TravelReadout::of(-0.01f, 0.02f).angle, 0.0f);
}

// The same table through the model on a car turned to a compass heading of 30 degrees, in the
// air and without gravity so nothing but its velocity decides the read-out.
TEST(TravelReadout, ModelReadsVelocityInTheCarsOwnAxes) {
    for (const SignCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "(" << c.forward << ", " << c.right << ")");
        vehicle_test::SimpleCarRig rig{vehicle::CarSetup{}};
        rig.place(engine::Vec3(0.0f, 50.0f, 0.0f), 30.0f, 0.0f);
        vehicle::ChassisState s = rig.state();
        // Building the velocity from the car's own axes makes the 30 degree heading cancel out, so
        // the table's figures still apply.
        s.velocity =
            s.rotation * engine::kForward * c.forward + s.rotation * engine::kRight * c.right;
        s.gravity = engine::Vec3(0.0f);
        vehicle_test::PlaneProbe ground;
        rig.model().step(s, ground, 1.0f / 60.0f);
        // The tolerance is wider than for the bare function, since a whole model step has run.
        EXPECT_NEAR(rig.model().speed(), c.speed, 0.05f);
        expectAngle(rig.model().speedAngle(), c.angle);
    }
}

}  // namespace
