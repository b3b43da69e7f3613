// The virtual driving axes from each source: the arrow set, the steering-wheel set, the keyboard,
// a game controller, and the driving bot's override.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "touch/ArrowControls.h"
#include "touch/InputAxes.h"
#include "touch/SteeringWheelControls.h"
#include "touch/TouchLayoutStore.h"

using engine::Input;
using engine::Key;
using engine::Vec2;
using touch::InputAxes;

namespace {

// Centre of a button in top-left pixels, where a finger goes.
Vec2 centreOf(const engine::Ref<engine::Button>& b) {
    return engine::UiSystem::buttonCenterTopLeft(*b);
}

TEST(InputAxes, ArrowButtonsFeedTheirAxesWhileHeld) {
    uitest::UiTestWorld w;
    touch::ArrowControls& arrows = touch::ArrowControls::create(w.scene());
    w.frame();

    Vec2 left = centreOf(arrows.left), gas = centreOf(arrows.throttle),
         hand = centreOf(arrows.handbrake);
    Input::injectFingerDown(1, left.x, left.y);
    Input::injectFingerDown(2, gas.x, gas.y);
    w.frame();
    EXPECT_LT(InputAxes::steer(), 0.0f);
    EXPECT_GT(InputAxes::steer(), -1.0f);  // on/off steering ramps in
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 1.0f);
    EXPECT_FLOAT_EQ(InputAxes::brake(), 0.0f);
    w.frames(15);  // a quarter of a second
    EXPECT_FLOAT_EQ(InputAxes::steer(), -1.0f);

    Input::injectFingerUp(1, left.x, left.y);
    Input::injectFingerDown(3, hand.x, hand.y);
    w.frames(15);
    EXPECT_FLOAT_EQ(InputAxes::steer(), 0.0f);
    EXPECT_FLOAT_EQ(InputAxes::handbrake(), 1.0f);
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 1.0f);  // the other finger is still on the pedal

    // A deactivated set feeds nothing, even with a finger still on it.
    arrows.gameObject().setActive(false);
    w.frame();
    EXPECT_EQ(InputAxes::values(), touch::AxisValues{});
}

// Each arrow answers to the finger over it: a thumb that went down on the left arrow and slides
// onto the right one steers right; in the gap between them it keeps the arrow it came from.
TEST(InputAxes, AThumbSlidingFromArrowToArrowSteersByTheArrowUnderIt) {
    uitest::UiTestWorld w;
    touch::ArrowControls& arrows = touch::ArrowControls::create(w.scene());
    w.frame();
    const Vec2 left = centreOf(arrows.left), right = centreOf(arrows.right);
    const Vec2 gap = (left + right) * 0.5f;
    Input::injectFingerDown(1, left.x, left.y);
    w.frames(15);
    EXPECT_FLOAT_EQ(InputAxes::steer(), -1.0f);
    Input::injectFingerMove(1, gap.x, gap.y);
    w.frame();
    EXPECT_LT(InputAxes::steer(), 0.0f);
    Input::injectFingerMove(1, right.x, right.y);
    w.frames(30);
    EXPECT_FLOAT_EQ(InputAxes::steer(), 1.0f);
    Input::injectFingerUp(1, right.x, right.y);
    w.frames(15);
    EXPECT_FLOAT_EQ(InputAxes::steer(), 0.0f);
}

TEST(InputAxes, DraggingTheWheelSteers) {
    uitest::UiTestWorld w;
    touch::SteeringWheelControls& set = touch::SteeringWheelControls::create(w.scene());
    w.frame();
    const engine::RectPlacement place =
        set.wheelImage->gameObject().getComponent<engine::RectTransform>()->placement();
    const Vec2 centre(place.pivot.x, 720.0f - place.pivot.y);  // top-left pixels
    const float r = 100.0f;

    // Grab the wheel at its right side and move the finger a quarter turn clockwise, to the bottom.
    Input::injectFingerDown(9, centre.x + r, centre.y);
    w.frame();
    for (int step = 1; step <= 9; ++step) {
        float a = glm::radians(10.0f * static_cast<float>(step));
        Input::injectFingerMove(9, centre.x + r * std::cos(a),
                                centre.y + r * std::sin(a));  // y down
        w.frame();
    }
    EXPECT_NEAR(set.wheelAngle(), 90.0f, 0.01f);
    EXPECT_NEAR(InputAxes::steer(), 90.0f / set.maxWheelAngle, 1e-4f);
    EXPECT_NEAR(set.wheelImage->rotationZ(), -90.0f, 0.01f);  // drawn turned clockwise

    // Pressing the brake with a second finger leaves the steering alone.
    Vec2 brake = centreOf(set.brake);
    Input::injectFingerDown(10, brake.x, brake.y);
    w.frame();
    EXPECT_FLOAT_EQ(InputAxes::brake(), 1.0f);
    EXPECT_NEAR(InputAxes::steer(), 90.0f / set.maxWheelAngle, 1e-4f);

    // Further than full lock stops there; let go, the wheel returns to the centre.
    for (int step = 10; step <= 40; ++step) {
        float a = glm::radians(10.0f * static_cast<float>(step));
        Input::injectFingerMove(9, centre.x + r * std::cos(a), centre.y + r * std::sin(a));
        w.frame();
    }
    EXPECT_FLOAT_EQ(InputAxes::steer(), 1.0f);
    Input::injectFingerUp(9, centre.x, centre.y + r);
    w.frames(30);
    EXPECT_FLOAT_EQ(set.wheelAngle(), 0.0f);
    EXPECT_FLOAT_EQ(InputAxes::steer(), 0.0f);
}

TEST(InputAxes, TheWheelStaysInStepWithTheFingerPastItsLimit) {
    uitest::UiTestWorld w;
    touch::SteeringWheelControls& set = touch::SteeringWheelControls::create(w.scene());
    w.frame();
    const engine::RectPlacement place =
        set.wheelImage->gameObject().getComponent<engine::RectTransform>()->placement();
    const Vec2 centre(place.pivot.x, 720.0f - place.pivot.y);
    const float r = 100.0f;
    auto fingerAt = [&](float deg) {
        float a = glm::radians(deg);
        Input::injectFingerMove(4, centre.x + r * std::cos(a), centre.y + r * std::sin(a));
        w.frame();
    };
    Input::injectFingerDown(4, centre.x + r, centre.y);
    w.frame();
    // Clockwise to 270 degrees: the wheel stops at its limit.
    for (int deg = 10; deg <= 270; deg += 10) fingerAt(static_cast<float>(deg));
    EXPECT_FLOAT_EQ(set.wheelAngle(), set.maxWheelAngle);
    // Back to 90: the turn past the limit unwinds first, then the wheel turns with the finger.
    for (int deg = 260; deg >= 90; deg -= 10) fingerAt(static_cast<float>(deg));
    EXPECT_NEAR(set.wheelAngle(), 90.0f, 0.01f);
    EXPECT_NEAR(InputAxes::steer(), 90.0f / set.maxWheelAngle, 1e-4f);
    Input::injectFingerUp(4, centre.x, centre.y + r);
    w.frames(30);
    EXPECT_FLOAT_EQ(set.wheelAngle(), 0.0f);
    // A new grab starts from where the wheel stands, not from the old overshoot.
    Input::injectFingerDown(5, centre.x + r, centre.y);
    w.frame();
    Input::injectFingerMove(5, centre.x + r * std::cos(0.5f), centre.y + r * std::sin(0.5f));
    w.frame();
    EXPECT_NEAR(set.wheelAngle(), glm::degrees(0.5f), 0.01f);
}

// The layout editor lets a player shrink the wheel to a thumb's width and set the largest dead
// zone; together they must not leave a wheel that ignores every finger.
TEST(InputAxes, ASmallWheelWithTheLargestDeadZoneStillSteers) {
    uitest::UiTestWorld w;
    touch::SteeringWheelControls& set = touch::SteeringWheelControls::create(w.scene());
    w.frame();  // the stored layout is applied first; this shrinks the wheel over it
    set.grabRadius = touch::TouchLayoutSettings::kMaxWheelDeadZone;
    auto* rt = set.wheelImage->gameObject().getComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = Vec2(0.2f, 0.3f);
    rt->sizeDelta = Vec2(64.0f);
    w.frame();
    const engine::RectPlacement place = rt->placement();
    ASSERT_NEAR(place.rect.width, 64.0f * place.scale, 1e-3f);
    const Vec2 centre(place.pivot.x, 720.0f - place.pivot.y);
    const float r = 28.0f * place.scale;  // near the rim
    Input::injectFingerDown(3, centre.x + r, centre.y);
    w.frame();
    for (int step = 1; step <= 6; ++step) {
        const float a = glm::radians(10.0f * static_cast<float>(step));
        Input::injectFingerMove(3, centre.x + r * std::cos(a), centre.y + r * std::sin(a));
        w.frame();
    }
    EXPECT_NEAR(set.wheelAngle(), 60.0f, 0.01f);
    EXPECT_GT(InputAxes::steer(), 0.0f);
    Input::injectFingerUp(3, centre.x, centre.y + r);
    w.frames(30);
}

TEST(InputAxes, TheGasThumbReachesHandAndBothSetsHaveNitro) {
    uitest::UiTestWorld w;
    touch::ArrowControls& arrows = touch::ArrowControls::create(w.scene());
    w.frame();
    Vec2 gas = centreOf(arrows.throttle), hand = centreOf(arrows.handbrake);
    Input::injectFingerDown(1, gas.x, gas.y);
    w.frame();
    EXPECT_FLOAT_EQ(InputAxes::handbrake(), 0.0f);
    // The thumb slides up onto HAND without lifting: throttle and handbrake together.
    Input::injectFingerMove(1, hand.x, hand.y);
    w.frame();
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 1.0f);
    EXPECT_FLOAT_EQ(InputAxes::handbrake(), 1.0f);
    Input::injectFingerMove(1, gas.x, gas.y);
    w.frame();
    EXPECT_FLOAT_EQ(InputAxes::handbrake(), 0.0f);
    // HAND sits straight above GAS, within a thumb's reach.
    EXPECT_NEAR(hand.x, gas.x, 1.0f);
    EXPECT_LT(gas.y - hand.y, 200.0f);
    Input::injectFingerUp(1, gas.x, gas.y);

    EXPECT_FALSE(InputAxes::nitro());
    Vec2 nitro = centreOf(arrows.nitro);
    Input::injectFingerDown(2, nitro.x, nitro.y);
    w.frame();
    EXPECT_TRUE(InputAxes::nitro());
    EXPECT_TRUE(InputAxes::nitroWentDown());
    w.frame();
    EXPECT_TRUE(InputAxes::nitro());
    EXPECT_FALSE(InputAxes::nitroWentDown());
    Input::injectFingerUp(2, nitro.x, nitro.y);
    arrows.gameObject().setActive(false);

    touch::SteeringWheelControls& wheel = touch::SteeringWheelControls::create(w.scene());
    w.frame();
    ASSERT_NE(wheel.nitro.get(), nullptr);
    Vec2 n2 = centreOf(wheel.nitro);
    Input::injectFingerDown(3, n2.x, n2.y);
    w.frame();
    EXPECT_TRUE(InputAxes::nitro());
}

TEST(InputAxes, KeyboardRampsSteeringAndDrivesThePedals) {
    uitest::UiTestWorld w;
    Input::injectKey(Key::D, true);
    Input::injectKey(Key::W, true);
    Input::injectKey(Key::Space, true);
    std::vector<float> steer;
    for (int i = 0; i < 15; ++i) {
        w.frame();
        steer.push_back(InputAxes::steer());
    }
    EXPECT_NEAR(steer[0], InputAxes::kRampUpPerSecond / 60.0f, 1e-5f);
    for (size_t i = 1; i < steer.size(); ++i) EXPECT_GE(steer[i], steer[i - 1]);
    EXPECT_FLOAT_EQ(steer.back(), 1.0f);
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 1.0f);
    EXPECT_FLOAT_EQ(InputAxes::handbrake(), 1.0f);

    // Reversing: back through the centre first, faster than it went out.
    Input::injectKey(Key::D, false);
    Input::injectKey(Key::Left, true);
    w.frame();
    EXPECT_NEAR(InputAxes::steer(), 1.0f - InputAxes::kRampDownPerSecond / 60.0f, 1e-5f);
    w.frames(30);
    EXPECT_FLOAT_EQ(InputAxes::steer(), -1.0f);
    Input::injectKey(Key::Down, true);
    w.frame();
    EXPECT_FLOAT_EQ(InputAxes::brake(), 1.0f);
}

TEST(InputAxes, GamepadStickHasADeadZone) {
    uitest::UiTestWorld w;
    const std::pair<float, float> cases[] = {{0.1f, 0.0f},   {-0.15f, 0.0f}, {1.0f, 1.0f},
                                             {-1.0f, -1.0f}, {0.575f, 0.5f}, {-0.575f, -0.5f}};
    for (auto [stick, steer] : cases) {
        Input::injectGamepadAxis(engine::GamepadAxis::LeftX, stick);
        w.frame();
        EXPECT_NEAR(InputAxes::steer(), steer, 1e-5f) << stick;
    }
    Input::injectGamepadAxis(engine::GamepadAxis::LeftTrigger, 0.6f);
    Input::injectGamepadAxis(engine::GamepadAxis::RightTrigger, 1.0f);
    w.frame();
    EXPECT_NEAR(InputAxes::brake(),
                (0.6f - InputAxes::kTriggerDeadZone) / (1.0f - InputAxes::kTriggerDeadZone), 1e-5f);
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 1.0f);
}

TEST(InputAxes, OverrideReplacesEverySource) {
    uitest::UiTestWorld w;
    Input::injectKey(Key::Left, true);
    Input::injectKey(Key::Up, true);
    w.frames(20);
    InputAxes::setOverride({0.25f, 0.0f, 0.75f, 0.0f});
    EXPECT_EQ(InputAxes::values(), (touch::AxisValues{0.25f, 0.0f, 0.75f, 0.0f}));
    InputAxes::setOverride({3.0f, -1.0f, 2.0f, 0.5f});  // out of range: clamped
    EXPECT_EQ(InputAxes::values(), (touch::AxisValues{1.0f, 0.0f, 1.0f, 0.5f}));
    InputAxes::clearOverride();
    EXPECT_FALSE(InputAxes::hasOverride());
    EXPECT_FLOAT_EQ(InputAxes::steer(), -1.0f);
    EXPECT_FLOAT_EQ(InputAxes::throttle(), 1.0f);
}

}  // namespace
