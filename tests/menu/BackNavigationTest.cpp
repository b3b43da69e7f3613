// Back (Escape, a gamepad's B or Back) in the menu: one screen up from wherever the player is,
// and on the main menu the quit question, never a quit without asking.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "game/core/PrefsKeys.h"
#include "tests/menu/MenuTestBase.h"

namespace menutest {
namespace {

namespace keys = game::keys;

// Drives the menu's back handling through injected Escape and gamepad input and through direct
// calls to goBack, askQuit and the quit answers. The parameterised suites put the menu in a
// starting state, press one key or button and compare which named objects are active afterwards.
// The tests that expect the main menu first store the smoke-question flag as 1, since otherwise
// the menu opens on that question. Canvases are looked up by object name, so a renamed object in
// the menu scene has to be renamed in these tables too.
struct BackCase {
    std::string name;
    // Brings the menu to the screen under test before Escape is pressed; an empty body leaves it
    // on the main menu.
    std::function<void(game::MenuManager&, game::MenuBackNavigation&)> open;
    std::vector<std::string> shownAfter;
    // Lists only the objects that matter to the case; an active object named in neither list goes
    // unnoticed.
    std::vector<std::string> hiddenAfter;
};

class BackKey : public MenuTestBase, public ::testing::WithParamInterface<BackCase> {
  protected:
    game::MenuBackNavigation& back() {
        return *find("MenuBackNavigation").getComponent<game::MenuBackNavigation>();
    }
};

TEST_P(BackKey, GoesUpOneScreen) {
    const BackCase& c = GetParam();
    // Marks the smoke question as already shown, so the menu opens on the main canvas and each
    // case starts from there.
    store(keys::kSmokeCanvasInt, 1);
    openMenu();
    c.open(menu(), back());
    // Press and release each get a frame of their own, so the menu sees one complete key stroke.
    // The checks come after the release, so a second reaction to it would show up too, such as the
    // quit dialog opening and closing again.
    engine::Input::injectKey(engine::Key::Escape, true);
    frame();
    engine::Input::injectKey(engine::Key::Escape, false);
    frame();
    for (const std::string& n : c.shownAfter) EXPECT_TRUE(active(n)) << n;
    for (const std::string& n : c.hiddenAfter) EXPECT_FALSE(active(n)) << n;
    // Holds for every case, including the one that opens the quit dialog: Escape may ask the
    // question but not answer it.
    EXPECT_FALSE(app.world.quitRequested);
}

using M = game::MenuManager;
using B = game::MenuBackNavigation;

// Each case moves one level. From the controls page Escape must land on the settings with the main
// menu still hidden, and an open quit dialog closes instead of being confirmed. The loading screen
// is the exception, where Escape changes nothing.
INSTANTIATE_TEST_SUITE_P(Screens, BackKey,
                         ::testing::Values(BackCase{"MainMenuAsksToQuit",
                                                    [](M&, B&) {},
                                                    {"QuitDialog", "MainMenuCanvas"},
                                                    {}},
                                           BackCase{"QuitQuestionCloses",
                                                    [](M&, B& b) { b.askQuit(); },
                                                    {"MainMenuCanvas"},
                                                    {"QuitDialog"}},
                                           BackCase{"SettingsToMain",
                                                    [](M& m, B&) { m.openSettingsCanvas(); },
                                                    {"MainMenuCanvas"},
                                                    {"SettingsCanvas", "QuitDialog"}},
                                           BackCase{"TracksToMain",
                                                    [](M& m, B&) { m.openLevelSelectCanvas(); },
                                                    {"MainMenuCanvas"},
                                                    {"LevelSelectCanvas", "QuitDialog"}},
                                           BackCase{"ControlsPageToSettings",
                                                    [](M& m, B& b) {
                                                        // The controls page is opened over the settings, so
                                                        // there are two levels to go up and a jump straight
                                                        // to the main menu would fail.
                                                        m.openSettingsCanvas();
                                                        b.openControlsHelp();
                                                    },
                                                    {"SettingsCanvas"},
                                                    {"ControlsHelpCanvas", "MainMenuCanvas"}},
                                           BackCase{"PaintPanelFolds",
                                                    [](M& m, B&) { m.openPaintMenu(); },
                                                    {"MainMenuCanvas", "ButtonOpenPaints"},
                                                    {"PaintPanel", "QuitDialog"}},
                                           BackCase{"LoadingIgnoresBack",
                                                    [](M& m, B&) { m.openLoadingCanvas(); },
                                                    {"LoadingCanvas"},
                                                    {"MainMenuCanvas", "QuitDialog"}}),
                         [](const auto& info) { return info.param.name; });

// A page opened over the settings closes through its own close action, and only that page.
TEST_F(MenuTestBase, BackClosesAPageOverTheSettingsFirst) {
    store(keys::kSmokeCanvasInt, 1);
    openMenu();
    auto& back = *find("MenuBackNavigation").getComponent<game::MenuBackNavigation>();
    engine::GameObject& page = app.world.createObject("KeysPage");
    // Counts the calls, so the test can tell that the page's own action ran once, which its
    // inactive state alone would not prove.
    int closes = 0;
    engine::ClickEvent close;
    close.add([&] {
        ++closes;
        page.setActive(false);
    });
    // The action captures the local page and counter by reference, so it may run only while this
    // test body is active.
    back.addPage(page, std::move(close));
    // Registering a page doesn't open it. Its active state decides whether back closes it, so it
    // is switched off until the settings are up and then on again, as if opened over them.
    page.setActive(false);
    menu().openSettingsCanvas();
    page.setActive(true);
    back.goBack();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(page.activeSelf());
    EXPECT_TRUE(active("SettingsCanvas")) << "the settings stay under a closed page";
    // With the page closed, the second call falls through to the settings and leads to the main
    // menu; the counter stays at 1.
    back.goBack();
    EXPECT_EQ(closes, 1) << "an inactive page is passed over";
    EXPECT_TRUE(active("MainMenuCanvas"));
}

// The smoke flag is left unset here, so the menu opens on the question. Back must neither dismiss
// it without an answer nor put the quit dialog on top.
TEST_F(MenuTestBase, BackOnTheSmokeQuestionLeavesItUp) {
    openMenu();
    ASSERT_TRUE(active("SmokeCanvas"));
    find("MenuBackNavigation").getComponent<game::MenuBackNavigation>()->goBack();
    EXPECT_TRUE(active("SmokeCanvas"));
    EXPECT_FALSE(active("QuitDialog"));
}

struct PadCase {
    std::string name;
    engine::GamepadButton button;
    // True when the button must bring up the quit dialog from the main menu.
    bool asks;
};

class GamepadBack : public MenuTestBase, public ::testing::WithParamInterface<PadCase> {};

// One frame with the button held is enough for the dialog to appear. The two negative cases show
// that not just any button counts as back.
TEST_P(GamepadBack, BAndBackAskOtherButtonsDoNot) {
    store(keys::kSmokeCanvasInt, 1);
    openMenu();
    engine::Input::injectGamepadButton(GetParam().button, true);
    frame();
    EXPECT_EQ(active("QuitDialog"), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GamepadBack,
                         ::testing::Values(PadCase{"B", engine::GamepadButton::East, true},
                                           PadCase{"Back", engine::GamepadButton::Back, true},
                                           PadCase{"A", engine::GamepadButton::South, false},
                                           PadCase{"Start", engine::GamepadButton::Start, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuTestBase, OnlyYesQuits) {
    store(keys::kSmokeCanvasInt, 1);
    openMenu();
    auto& back = *find("MenuBackNavigation").getComponent<game::MenuBackNavigation>();
    back.askQuit();
    // Answering no closes the dialog without a quit request, and the question can then be asked
    // again and answered yes.
    back.quitNo();
    EXPECT_FALSE(active("QuitDialog"));
    EXPECT_FALSE(app.world.quitRequested);
    back.askQuit();
    back.quitYes();
    EXPECT_TRUE(app.world.quitRequested);
}

}  // namespace
}  // namespace menutest
