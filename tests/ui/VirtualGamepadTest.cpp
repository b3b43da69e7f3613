// The virtual controller goes through SDL's controller path into the input layer: its stick steers
// in proportion, its triggers are analog pedals, and unplugging it is seen.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "touch/InputAxes.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::VirtualGamepad;
using touch::InputAxes;

namespace {

// The world member is built before SetUp and destroyed after TearDown, so its input resets happen
// with no pad connected by this fixture. The pad calls return an empty string on success and a
// message otherwise; a failed connect in SetUp makes gtest skip the test body.
struct PadFixture : ::testing::Test {
    void SetUp() override { ASSERT_EQ(VirtualGamepad::connect(), ""); }
    void TearDown() override { VirtualGamepad::disconnect(); }
    uitest::UiTestWorld w;
};

struct AxisCase {
    const char* name;
    GamepadAxis axis;
    float value;
    float read;  // what the input layer reads after SDL's round trip
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class VirtualPadAxis : public PadFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(VirtualPadAxis, ReachesTheInputLayer) {
    const AxisCase& c = GetParam();
    ASSERT_EQ(VirtualGamepad::setAxis(c.axis, c.value), "");
    w.frame();
    EXPECT_TRUE(Input::gamepadConnected());
    // SDL carries axes as 16-bit integers, so 0.5 comes back slightly off and needs a tolerance.
    EXPECT_NEAR(Input::gamepadAxis(c.axis), c.read, 1e-3f);
}

// Triggers read back as plain fractions here: 0.25 stays 0.25, since dead zones are applied later,
// in InputAxes.
INSTANTIATE_TEST_SUITE_P(
    Pad, VirtualPadAxis,
    ::testing::Values(AxisCase{"StickHalfRight", GamepadAxis::LeftX, 0.5f, 0.5f},
                      AxisCase{"StickFullLeft", GamepadAxis::LeftX, -1.0f, -1.0f},
                      AxisCase{"StickPastEndClamped", GamepadAxis::LeftX, 3.0f, 1.0f},
                      AxisCase{"RightTriggerHalf", GamepadAxis::RightTrigger, 0.5f, 0.5f},
                      AxisCase{"LeftTriggerQuarter", GamepadAxis::LeftTrigger, 0.25f, 0.25f},
                      AxisCase{"TriggerReleased", GamepadAxis::RightTrigger, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadFixture, StickSteersInProportionAndTriggersAreAnalogPedals) {
    const float dz = InputAxes::kStickDeadZone;
    // Starting from zero makes the first reading strictly positive, which needs a stick dead zone
    // below 0.3.
    float last = 0.0f;
    for (float stick : {0.3f, 0.5f, 0.7f, 0.9f}) {
        ASSERT_EQ(VirtualGamepad::setAxis(GamepadAxis::LeftX, stick), "");
        w.frame();
        // Travel beyond the dead zone is stretched back to the full range, so steering starts from
        // zero at its edge. With a dead zone of 0.2, for example, a stick at 0.5 would give 0.3 /
        // 0.8 = 0.375.
        EXPECT_NEAR(InputAxes::steer(), (stick - dz) / (1.0f - dz), 2e-3f) << stick;
        EXPECT_GT(InputAxes::steer(), last);
        last = InputAxes::steer();
    }
    const float tdz = InputAxes::kTriggerDeadZone;
    ASSERT_EQ(VirtualGamepad::setAxis(GamepadAxis::RightTrigger, 0.5f), "");
    // Both triggers are held in the same frame, so throttle and brake must be read independently
    // and not cancel out.
    ASSERT_EQ(VirtualGamepad::setAxis(GamepadAxis::LeftTrigger, 0.8f), "");
    w.frame();
    EXPECT_NEAR(InputAxes::throttle(), (0.5f - tdz) / (1.0f - tdz), 2e-3f);
    EXPECT_NEAR(InputAxes::brake(), (0.8f - tdz) / (1.0f - tdz), 2e-3f);
    ASSERT_EQ(VirtualGamepad::setAxis(GamepadAxis::RightTrigger, 0.0f), "");
    w.frame();
    // The brake trigger is still at 0.8 here, and the throttle must be exactly zero, not a
    // negative value from the dead-zone formula.
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 0.0f);
}

TEST_F(PadFixture, ButtonsPressAndUnpluggingIsSeen) {
    ASSERT_EQ(VirtualGamepad::setButton(GamepadButton::South, true), "");
    w.frame();
    EXPECT_TRUE(Input::gamepadButtonDown(GamepadButton::South));
    EXPECT_FLOAT_EQ(InputAxes::handbrake(), 1.0f);
    ASSERT_EQ(VirtualGamepad::setButton(GamepadButton::South, false), "");
    w.frame();
    EXPECT_FALSE(Input::gamepadButtonHeld(GamepadButton::South));
    // The state is read after another frame. TearDown disconnects again afterwards and ignores the
    // result.
    ASSERT_EQ(VirtualGamepad::disconnect(), "");
    w.frame();
    EXPECT_FALSE(Input::gamepadConnected());
}

}  // namespace
