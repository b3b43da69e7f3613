// Back in a race pauses and resumes; the first race's controls hint goes on the first input and
// stays gone in every later race.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/race/ControlsHint.h"
#include "game/race/PauseOnBack.h"
#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

// Builds races through startRace, using its tweak callback to add the one component under test,
// then injects input, steps frames and reads back which objects are active, the time scale and the
// stored values. RaceBack and FirstRaceHint hold the scene setup and helpers. Their parameterised
// subclasses run one test body per input or per race ending, so a new case needs just a new entry
// in the value list.
class RaceBack : public RaceTestBase {
  protected:
    void startWithBack() {
        startRace({.cars = 8, .tracks = 7, .tweak = [](engine::Scene& s, game::GameController& c) {
                       s.createObject("Back").addComponent<game::PauseOnBack>().controller = &c;
                   }});
    }
    // The release gets a frame of its own, so a second call starts with the button up and counts
    // as a new press.
    void pressBack(std::function<void(bool)> press) {
        press(true);
        frame();
        press(false);
        frame();
    }
    // Has the signature pressBack expects, so it can be passed by name.
    static void escape(bool down) { engine::Input::injectKey(engine::Key::Escape, down); }
};

struct BackInput {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold letters,
    // digits or underscores.
    std::string name;
    // Called with true to push the input down and false to let it go.
    std::function<void(bool)> press;
};

class RaceBackInputs : public RaceBack, public ::testing::WithParamInterface<BackInput> {};

TEST_P(RaceBackInputs, PausesAndResumes) {
    startWithBack();
    pressBack(GetParam().press);
    EXPECT_TRUE(active("PauseCanvas"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::paused());
    // This press arrives while the time scale is 0, so noticing it must not depend on game time
    // passing.
    pressBack(GetParam().press);
    EXPECT_FALSE(active("PauseCanvas"));
    EXPECT_TRUE(active("GameCanvas"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::paused());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RaceBackInputs,
    ::testing::Values(
        BackInput{"Escape", [](bool d) { engine::Input::injectKey(engine::Key::Escape, d); }},
        BackInput{
            "GamepadB",
            [](bool d) { engine::Input::injectGamepadButton(engine::GamepadButton::East, d); }},
        BackInput{
            "GamepadBack",
            [](bool d) { engine::Input::injectGamepadButton(engine::GamepadButton::Back, d); }}),
    [](const auto& info) { return info.param.name; });

struct EndCase {
    std::string name;
    // A member pointer lets one test body end the race either way; GetParam() supplies the method
    // and controller() the object.
    void (game::GameController::*end)();
    std::string screen;
};

class RaceBackAtTheEnd : public RaceBack, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RaceBackAtTheEnd, LeavesTheResultScreenUp) {
    startWithBack();
    (controller().*GetParam().end)();
    pressBack(escape);
    EXPECT_TRUE(active(GetParam().screen));
    EXPECT_FALSE(active("PauseCanvas"));
    // Resuming would set the scale to 1, as PausesAndResumes shows, so 0 proves Back did not
    // restart the run behind the result screen.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RaceBackAtTheEnd,
    ::testing::Values(EndCase{"Finish", &game::GameController::FinishLevel, "FinishCanvas"},
                      EndCase{"GameOver", &game::GameController::SueloDestroy, "GameOverCanvas"}),
    [](const auto& info) { return info.param.name; });

class FirstRaceHint : public RaceTestBase {
  protected:
    // The component sits on HintHost and not on the hint it controls, so hiding the hint leaves
    // the component's own object active. Both texts are children of the hint. The component is
    // returned so that a tweak can adjust it.
    static game::ControlsHint& addHint(engine::Scene& s, game::GameController&) {
        auto& h = s.createObject("HintHost").addComponent<game::ControlsHint>();
        h.hint = &s.createObject("ControlsHint");
        h.keysText = &s.createObject("KeysText", h.hint.get());
        h.touchText = &s.createObject("TouchText", h.hint.get());
        return h;
    }
    void start() {
        startRace({.cars = 8, .tracks = 7, .tweak = [](engine::Scene& s, game::GameController& c) {
                       addHint(s, c);
                   }});
    }
};

struct FirstInput {
    std::string name;
    // Injects just the press, without a release: going down is enough to dismiss the hint.
    std::function<void()> give;
};

class FirstRaceHintInputs : public FirstRaceHint,
                            public ::testing::WithParamInterface<FirstInput> {};

TEST_P(FirstRaceHintInputs, GoesOnTheFirstInputAndIsNotShownAgain) {
    start();
    EXPECT_TRUE(active("ControlsHint"));
    EXPECT_TRUE(active("KeysText"));
    EXPECT_FALSE(active("TouchText"));
    frames(30);  // no input: it stays
    EXPECT_TRUE(active("ControlsHint"));
    // Showing the hint stores nothing; the flag is written once an input arrives.
    EXPECT_FALSE(isStored(keys::kControlsHintShown));
    GetParam().give();
    frame();
    EXPECT_FALSE(active("ControlsHint"));
    EXPECT_EQ(stored(keys::kControlsHintShown), 1);
    // The second race has its own ControlsHint object, so the last check is about a new hint and
    // not the one hidden above.
    app.world.loadScene(raceIndex);
    frame();
    frame();
    EXPECT_FALSE(active("ControlsHint"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FirstRaceHintInputs,
    ::testing::Values(FirstInput{"Key", [] { engine::Input::injectKey(engine::Key::Up, true); }},
                      FirstInput{"Pointer", [] { engine::Input::injectPointer(100, 100, true); }},
                      FirstInput{"Finger", [] { engine::Input::injectFingerDown(1, 50, 50); }},
                      FirstInput{"Gamepad",
                                 [] {
                                     engine::Input::injectGamepadButton(
                                         engine::GamepadButton::South, true);
                                 }}),
    [](const auto& info) { return info.param.name; });

TEST_F(FirstRaceHint, OnATouchScreenItNamesTheButtons) {
    startRace({.cars = 8, .tracks = 7, .tweak = [](engine::Scene& s, game::GameController& c) {
                   // The flag is set after addComponent has returned, so the component must choose
                   // its text later than that.
                   addHint(s, c).touchDevice = true;
               }});
    EXPECT_TRUE(active("TouchText"));
    EXPECT_FALSE(active("KeysText"));
}

}  // namespace
}  // namespace gametest
