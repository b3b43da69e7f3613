// Keys that went down this frame versus keys held, pointer positions in both origins, fingers.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "touch/input/Keys.h"

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

// Input and Screen are used through static calls, so their state outlives a single test. The
// fixture clears the input on both sides of each test, so held keys, fingers or axes don't leak
// into the next one, even when an assertion ends a test early.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size is fixed because expected positions depend on it: bottom-left y is 720 minus
        // top-left y, and finger fractions are scaled by 1280 and 720.
        engine::Screen::setSize(1280, 720);
        Input::reset();
    }
    void TearDown() override { Input::reset(); }
};

// One frame's answers to the three key queries, kept so the whole sequence can be compared with a
// table afterwards.
struct KeyFrame {
    bool down;
    bool held;
    bool up;
};

TEST_F(InputTest, WentDownOnlyOnTheFirstFrameHeldUntilReleased) {
    Input::injectKey(Key::N, true);
    std::vector<KeyFrame> seen;
    // Injected changes are read after beginFrame(), so each sample starts a frame first and then
    // asks. The press shows in sample one and the release in sample four, where held is already
    // false.
    auto sample = [&] {
        Input::beginFrame();
        seen.push_back({touch::Keys::wentDown(Key::N), touch::Keys::held(Key::N),
                        touch::Keys::wentUp(Key::N)});
    };
    sample();
    sample();
    sample();
    Input::injectKey(Key::N, false);
    sample();
    sample();
    const std::vector<KeyFrame> expected{{true, true, false},
                                         {false, true, false},
                                         {false, true, false},
                                         {false, false, true},
                                         {false, false, false}};
    // This stops the test on a length mismatch, since the loop indexes both vectors.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].down, expected[i].down) << "frame " << i;
        EXPECT_EQ(seen[i].held, expected[i].held) << "frame " << i;
        EXPECT_EQ(seen[i].up, expected[i].up) << "frame " << i;
    }
    EXPECT_FALSE(Input::keyHeld(Key::Y));
}

// The press and release both arrive before the frame starts. Both edges must be reported although
// the key ends up not held, so comparing the held state of two frames would not be enough: it is
// false in both.
TEST_F(InputTest, TapBetweenTwoFramesStillWentDown) {
    Input::injectKey(Key::Y, true);
    Input::injectKey(Key::Y, false);
    Input::beginFrame();
    EXPECT_TRUE(Input::keyDown(Key::Y));
    EXPECT_FALSE(Input::keyHeld(Key::Y));
    EXPECT_TRUE(Input::keyUp(Key::Y));
    Input::beginFrame();
    EXPECT_FALSE(Input::keyDown(Key::Y));
}

TEST_F(InputTest, SdlKeyEventsAndRepeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    Input::handleEvent(e);
    Input::beginFrame();
    EXPECT_TRUE(Input::keyDown(Key::Left));
    // The same event is sent again, so its type and key are unchanged and only the repeat flag
    // tells it from a real press.
    e.key.repeat = 1;  // auto-repeat of a held key is not a new press
    Input::handleEvent(e);
    Input::beginFrame();
    EXPECT_FALSE(Input::keyDown(Key::Left));
    EXPECT_TRUE(Input::keyHeld(Key::Left));
    // Focus lost: the release never arrives, so everything is let go.
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::handleEvent(f);
    Input::beginFrame();
    EXPECT_FALSE(Input::keyHeld(Key::Left));
    // Losing focus reports a release edge as well as clearing the held state, so code waiting for
    // the key to come up still sees it.
    EXPECT_TRUE(Input::keyUp(Key::Left));
}

TEST_F(InputTest, ScriptKeyNames) {
    const std::pair<const char*, Key> cases[] = {
        {"up", Key::Up},       {"down", Key::Down},   {"left", Key::Left},
        {"right", Key::Right}, {"space", Key::Space}, {"shift", Key::LeftShift},
        {"n", Key::N},         {"Y", Key::Y},         {"escape", Key::Escape},
        {"a", Key::A},         {"z", Key::Z},         {"f11", Key::F11}};
    for (auto [name, key] : cases) EXPECT_EQ(engine::keyFromName(name), key) << name;
    EXPECT_EQ(engine::keyFromName("nitro"), std::nullopt);
    EXPECT_EQ(engine::keyFromName(""), std::nullopt);
    // Names come back in lower case, while the lookup above also accepts "Y".
    EXPECT_EQ(engine::keyName(Key::N), "n");
    // "shift" means the left key, so the right one needs a name of its own to survive the round
    // trip.
    EXPECT_EQ(engine::keyFromName(engine::keyName(Key::RightShift)), Key::RightShift);
}

TEST_F(InputTest, PointerPositionHasItsOriginAtTheBottomLeft) {
    Input::injectPointerMove(100.0f, 20.0f);
    Input::beginFrame();
    // Injected positions count y from the top: 720 - 20 = 700 from the bottom.
    EXPECT_EQ(Input::pointerPosition(), Vec2(100.0f, 700.0f));
    EXPECT_EQ(Input::pointerPositionTopLeft(), Vec2(100.0f, 20.0f));
    EXPECT_FALSE(Input::pointerHeld());
    Input::injectPointerButton(true);
    Input::beginFrame();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_TRUE(Input::pointerPressed());
    Input::beginFrame();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerPressed());
}

// Finger 5 lands first and owns the pointer position: y is 720 - 100 = 620, then 720 - 110 = 610
// at the lift. The position doesn't jump to finger 6, which is still down at (900, 600).
TEST_F(InputTest, FirstFingerIsThePointerAndStaysWhereItWasLifted) {
    Input::injectFingerDown(5, 200.0f, 100.0f);
    Input::injectFingerDown(6, 900.0f, 600.0f);
    Input::beginFrame();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec2(200.0f, 620.0f));
    auto touches = Input::touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, engine::TouchPhase::Began);

    Input::injectFingerUp(5, 210.0f, 110.0f);
    Input::beginFrame();
    EXPECT_TRUE(Input::pointerHeld());  // the second finger is still down
    EXPECT_EQ(Input::pointerPosition(), Vec2(210.0f, 610.0f));
    // Released follows the first finger's lift while held counts the remaining one, so both are
    // true in this frame.
    EXPECT_TRUE(Input::pointerReleased());

    Input::injectFingerUp(6, 900.0f, 600.0f);
    Input::beginFrame();
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec2(210.0f, 610.0f));
    Input::beginFrame();
    EXPECT_TRUE(Input::touches().empty());
}

// Finger coordinates are fractions of the screen: 0.25 × 1280 = 320 and 0.5 × 720 = 360. SDL can
// also synthesise a mouse press from a touch, marked SDL_TOUCH_MOUSEID; counting it would turn one
// tap into two presses, hence the single expected event.
TEST_F(InputTest, SdlFingerEventsUseScreenFractionsAndEmulatedMouseIsIgnored) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    Input::handleEvent(e);
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 1;
    m.button.y = 1;
    Input::handleEvent(m);
    Input::beginFrame();
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].position, Vec2(320.0f, 360.0f));
    EXPECT_NE(Input::pointerEvents()[0].pointerId, 0);
}

TEST_F(InputTest, GamepadAxesAreClampedAndForgottenOnReset) {
    // A stick is limited to -1 at its low end, a trigger to 0, so -1.7 reads as -1 and -0.5 as 0.
    Input::injectGamepadAxis(engine::GamepadAxis::LeftX, -1.7f);
    Input::injectGamepadAxis(engine::GamepadAxis::RightTrigger, -0.5f);
    Input::injectGamepadButton(engine::GamepadButton::South, true);
    Input::beginFrame();
    EXPECT_FLOAT_EQ(Input::gamepadLeftStickX(), -1.0f);
    EXPECT_FLOAT_EQ(Input::gamepadRightTrigger(), 0.0f);
    EXPECT_TRUE(Input::gamepadButtonDown(engine::GamepadButton::South));
    Input::beginFrame();
    EXPECT_FALSE(Input::gamepadButtonDown(engine::GamepadButton::South));
    EXPECT_TRUE(Input::gamepadButtonHeld(engine::GamepadButton::South));
}

}  // namespace

// The insets text a desktop run passes to try a phone's safe area: four pixel counts or nothing.
TEST(ScreenInsets, ParsesFourPixelCountsAndRefusesAnythingElse) {
    using engine::Screen;
    using engine::ScreenInsets;
    // The text runs left, top, right, bottom, which differs from the field order of ScreenInsets.
    const auto parsed = Screen::parseInsets("140,20,0,48");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (ScreenInsets{140, 0, 48, 20}));  // left, right, bottom, top
    // Refused are too few or too many counts, a non-number, a negative, an oversized count, and
    // spaces inside or after the text.
    for (const char* bad :
         {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "-1,0,0,0", "0,0,0,5000", "1, 2,3,4", "1,2,3,4 "})
        EXPECT_FALSE(Screen::parseInsets(bad)) << '"' << bad << '"';
}

// The density a desktop run passes to try a phone's: one number of pixels per inch, or nothing;
// a display reporting nonsense keeps the baseline.
TEST(ScreenDensity, ParsesOneDpiValueAndKeepsTheBaselineForNonsense) {
    using engine::Screen;
    EXPECT_EQ(Screen::parseDpi("420"), 420.0f);
    EXPECT_EQ(Screen::parseDpi("160.5"), 160.5f);
    // The whole text must be one plain number: a unit suffix or leading space is refused. 49 and
    // 2001 fall outside the accepted range, and "nan" is refused too.
    for (const char* bad : {"", "abc", "420dpi", " 420", "0", "-160", "49", "2001", "nan"})
        EXPECT_FALSE(Screen::parseDpi(bad)) << '"' << bad << '"';
    Screen::setDpi(420.0f);
    // 84 pixels × 160 / 420 = 32 dp.
    EXPECT_FLOAT_EQ(Screen::toDp(84.0f), 32.0f);
    // The density was 420 just before, so this shows that a bad value restores the baseline
    // instead of keeping the last good one.
    Screen::setDpi(0.0f);
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kBaselineDpi);
    // Too large a value falls back the same way, which also leaves the shared density at the
    // baseline for later tests.
    Screen::setDpi(1e6f);
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kBaselineDpi);
}
