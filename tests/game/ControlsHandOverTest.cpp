// Whoever drives decides whether the on-screen controls show: keys and a plugged-in controller
// hide them, a touch or click brings them back, pulling the controller out pauses the run, and
// resuming from the pause keeps them hidden where they belong.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/race/OnScreenControlsHandOver.h"
#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

using engine::Input;

class ControlsHandOver : public RaceTestBase {
  protected:
    void start() {
        startRace(
            {.cars = 8, .tracks = 7, .tweak = [](engine::Scene& s, game::GameController& c) {
                 auto& h =
                     s.createObject("HandOver").addComponent<game::OnScreenControlsHandOver>();
                 h.controller = &c;
                 h.pauseReason = &s.createObject("TextPauseReason").addComponent<engine::Text>("");
             }});
        frame();
    }
    bool shown() { return active("ControlsArrows"); }
    void key(engine::Key k) {
        Input::injectKey(k, true);
        frame();
        Input::injectKey(k, false);
        frame();
    }
    void click() {
        Input::injectPointer(640, 360, true);
        frame();
        Input::injectPointer(640, 360, false);
        frame();
    }
    ~ControlsHandOver() override {
        if (uiAdded) app.world.removeSubsystem(&ui);
        engine::VirtualGamepad::disconnect();
        Input::reset();
    }
    engine::UiSystem ui;  // buttons hear clicks only where a test adds it
    bool uiAdded = false;
};

TEST_F(ControlsHandOver, KeysHideThemAndATouchOrClickBringsThemBack) {
    start();
    EXPECT_TRUE(shown());
    key(engine::Key::Up);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(active("ControlsSteering"));
    frames(10);
    EXPECT_FALSE(shown()) << "stays hidden after the key is let go";
    click();
    EXPECT_TRUE(shown());
    key(engine::Key::N);  // the nitro key drives too
    EXPECT_FALSE(shown());
    Input::injectFingerDown(1, 100, 100);
    frame();
    EXPECT_TRUE(shown());
}

TEST_F(ControlsHandOver, AKeyThatDrivesNothingLeavesThemShown) {
    start();
    key(engine::Key::F5);
    EXPECT_TRUE(shown());
}

TEST_F(ControlsHandOver, ResumingKeepsThemHiddenWhileAControllerDrives) {
    start();
    ASSERT_EQ(engine::VirtualGamepad::connect(), "");
    frame();
    EXPECT_FALSE(shown());
    controller().pauseGame();
    controller().continueGame();
    frame();
    EXPECT_FALSE(shown());
    click();  // a touch does not take over from a plugged-in controller
    EXPECT_FALSE(shown());
    engine::VirtualGamepad::disconnect();
    frame();
    EXPECT_TRUE(active("PauseCanvas"));
    controller().continueGame();
    frame();
    EXPECT_TRUE(shown());
}

TEST_F(ControlsHandOver, APauseForAPulledOutControllerSaysWhyAndOnlyThatPause) {
    start();
    auto reason = [this] { return label("TextPauseReason").text; };
    controller().pauseGame();  // the player's own pause has no reason line
    frame();
    EXPECT_EQ(reason(), "");
    controller().continueGame();
    ASSERT_EQ(engine::VirtualGamepad::connect(), "");
    frame();
    engine::VirtualGamepad::disconnect();
    frame();
    ASSERT_TRUE(active("PauseCanvas"));
    EXPECT_EQ(reason(), game::OnScreenControlsHandOver::kControllerGone);
    controller().continueGame();
    frame();
    EXPECT_EQ(reason(), "");
    // Pulled out while already paused: that pause was the player's, so no reason is added.
    ASSERT_EQ(engine::VirtualGamepad::connect(), "");
    frame();
    controller().pauseGame();
    engine::VirtualGamepad::disconnect();
    frame();
    EXPECT_EQ(reason(), "");
}

TEST_F(ControlsHandOver, ContinueClickedWithTheMouseKeepsAKeyboardPlayersRoadClear) {
    // The pause screen's Continue button at the centre of the screen, as the game's has it.
    app.world.addSubsystem(&ui);
    uiAdded = true;
    startRace({.cars = 8, .tracks = 7, .tweak = [](engine::Scene& s, game::GameController& c) {
                   auto& h =
                       s.createObject("HandOver").addComponent<game::OnScreenControlsHandOver>();
                   h.controller = &c;
                   engine::GameObject& buttons =
                       engine::UiFactory::canvas(s, "PauseButtons", 20).gameObject();
                   buttons.transform().setParent(&c.pauseGameCanvas->transform(), false);
                   engine::UiFactory::button(buttons, "ButtonContinue", "Continue", {0.5f, 0.5f},
                                             {0, 0}, {300, 80})
                       .onClick.add(c, &game::GameController::continueGame);
               }});
    frame();
    key(engine::Key::Up);
    ASSERT_FALSE(shown());
    controller().pauseGame();
    frame();
    click();
    ASSERT_TRUE(active("GameCanvas")) << "the click reached Continue";
    frames(3);
    EXPECT_FALSE(shown());
    click();  // the run goes on and no button is under the pointer: the player reaches for them
    EXPECT_TRUE(shown());
}

TEST_F(ControlsHandOver, KeysDuringThePauseHideThemOnResume) {
    start();
    controller().pauseGame();
    key(engine::Key::Left);
    controller().continueGame();
    frame();
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace gametest
