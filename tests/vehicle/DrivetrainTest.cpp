#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/dynamics/DrivelineSolver.h"
#include "vehicle/dynamics/Drivetrain.h"
#include "vehicle/dynamics/EngineModel.h"
#include "vehicle/dynamics/Gearbox.h"

namespace {

using vehicle::DrivelineSolver;

// A brake that can hold the torque holds the wheel still; one that cannot lets it turn, slowed by
// exactly its capacity.
TEST(DrivelineSolver, TorqueLimitedCouplingHoldsOrSlips) {
    struct Case {
        float torque, capacity;
        bool holds;
    } cases[] = {{100.0f, 500.0f, true}, {800.0f, 500.0f, false}, {-800.0f, 500.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.torque);
        DrivelineSolver s;
        s.reset(1);
        s.setBody(0, 1.0f, 0.0f);
        s.addTorque(0, c.torque);
        int brake = s.addCoupling({0, 0, 0}, {1, 0, 0}, 1, 2e5f, c.capacity);
        const float h = 1.0f / 480.0f;
        s.solve(h);
        if (c.holds) {
            EXPECT_NEAR(s.omega(0), 0.0f, 1e-3f);
            EXPECT_NEAR(s.couplingTorque(brake), c.torque, 1.0f);
        } else {
            const float expected = (c.torque - (c.torque > 0 ? 1 : -1) * c.capacity) * h;
            EXPECT_NEAR(s.omega(0), expected, 1e-4f);
            EXPECT_NEAR(std::fabs(s.couplingTorque(brake)), c.capacity, 1e-3f);
        }
    }
}

TEST(DrivelineSolver, StiffTyreSpringIsStableAtAnyStiffness) {
    // A wheel 1 rad/s off free rolling against a tyre far stiffer than I/h: implicit, it settles
    // without overshoot.
    DrivelineSolver s;
    s.reset(1);
    s.setBody(0, 1.2f, 11.0f);
    s.addSpring(0, 1e6f, 10.0f);
    s.solve(1.0f / 480.0f);
    EXPECT_GE(s.omega(0), 10.0f);
    EXPECT_LT(s.omega(0), 10.01f);
}

TEST(EngineModel, IdleGovernorAndLimiter) {
    vehicle::EngineParams p;
    p.idleRpm = 900.0f;
    p.redlineRpm = 7000.0f;
    vehicle::EngineModel e(p);
    EXPECT_NEAR(e.netTorque(900.0f, 0.0f), 0.0f, 0.5f);  // balanced at idle
    EXPECT_GT(e.netTorque(700.0f, 0.0f), 20.0f);         // pulls back up
    EXPECT_LT(e.netTorque(3000.0f, 0.0f), 0.0f);         // engine braking off throttle
    EXPECT_NEAR(e.netTorque(4000.0f, 1.0f), e.curveTorque(4000.0f), 1e-3f);
    EXPECT_LT(e.netTorque(7001.0f, 1.0f), 0.0f);  // fuel cut at the redline
}

TEST(Gearbox, ShiftsUpNearRedlineAndDownLowInTheBand) {
    vehicle::CarDrivetrain d;
    vehicle::Gearbox box(d, 7000.0f);
    box.setGear(2);
    vehicle::ShiftInputs in;
    in.throttle = 1.0f;
    in.forwardSpeed = 20.0f;
    in.clutchRpm = 6000.0f;
    box.update(0.01f, in);
    EXPECT_EQ(box.gear(), 2);
    in.clutchRpm = box.upshiftRpm() + 10.0f;
    box.update(0.01f, in);
    EXPECT_EQ(box.gear(), 3);
    EXPECT_TRUE(box.throttleCut());
    // Straight after an upshift a dip in rpm (wheelspin settling) does not shift back down.
    in.clutchRpm = box.downshiftRpm(3) - 100.0f;
    for (int i = 0; i < 50; ++i) box.update(0.01f, in);
    EXPECT_EQ(box.gear(), 3);
    for (int i = 0; i < 100; ++i) box.update(0.01f, in);
    EXPECT_EQ(box.gear(), 2);
    EXPECT_NEAR(box.downshiftRpm(3), 0.7f * 7000.0f * d.gears[2] / d.gears[1], 1e-2f);
}

TEST(Gearbox, ReverseFromHoldingTheBrakeAtAStandstill) {
    vehicle::Gearbox box;
    vehicle::ShiftInputs in;
    in.brake = 1.0f;
    box.update(0.1f, in);
    EXPECT_EQ(box.gear(), 0);  // a tap at a standstill is only a brake
    for (int i = 0; i < 5; ++i) box.update(0.1f, in);
    EXPECT_EQ(box.gear(), -1);
    EXPECT_LT(box.ratio(), 0.0f);
    in.brake = 0.0f;
    in.throttle = 1.0f;
    box.update(0.1f, in);
    EXPECT_EQ(box.gear(), 1);
}

TEST(Drivetrain, LockedDifferentialAndClutchDriveBothRearWheels) {
    vehicle::CarSetup setup;
    vehicle::Drivetrain dt(setup);
    dt.gearbox().setGear(1);
    dt.setEngineRpm(5000.0f);
    dt.setClutchEngagement(1.0f);
    vehicle::ShiftInputs in;
    in.throttle = 1.0f;
    in.clutchRpm = 5000.0f;
    in.forwardSpeed = 10.0f;
    dt.updateControls(1.0f / 60.0f, 1.0f, in);
    std::array<vehicle::WheelSpin, 4> w{};
    const float omega = 5000.0f / 9.5493f / dt.gearbox().ratio();
    for (auto& s : w) s.omega = omega;
    // The left rear on ice, the right rear gripping: the limited-slip lock keeps them together.
    w[3].tyreStiffness = 2000.0f;
    w[3].freeRollOmega = omega;
    for (int i = 0; i < 8; ++i) dt.solve(1.0f / 480.0f, w);
    EXPECT_NEAR(w[2].omega, w[3].omega, 0.05f * omega);
    EXPECT_GT(dt.clutchTorque(), 0.0f);
    EXPECT_NEAR(dt.engineRpm(), (w[2].omega + w[3].omega) * 0.5f * dt.gearbox().ratio() * 9.5493f,
                30.0f);
}

}  // namespace
