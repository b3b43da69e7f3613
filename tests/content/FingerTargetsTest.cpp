// Every screen a finger uses, on three phone shapes and densities: each button stays on the
// screen and clear of every other button on its canvas, and its size in dp is written down so a
// layout that shrinks under the 48 dp a finger needs shows in the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/menu/MenuScene.h"
#include "content/race/RaceScene.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefsKeys.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Builds the real menu and race scenes at several screen sizes and densities and measures the
// buttons a player could press. The fixture sets the screen first, the open helpers load a scene,
// click moves on to a page, and checkCanvas does the measuring. The screen settings are shared by
// the whole process, so the fixture resets them when it goes. Positions and overlaps decide
// whether a test passes, while the smallest size in dp is printed.
struct Phone {
    int w, h;
    float dpi;
};

// GoogleTest finds this by its name and argument type and prints a failing parameter as
// 2400x1080@420 instead of raw bytes.
void PrintTo(const Phone& p, std::ostream* os) { *os << p.w << "x" << p.h << "@" << p.dpi; }

// Test names allow no @ or decimal point, so the density is cut to a whole number:
// 2400x1080at420dpi.
std::string phoneName(const testing::TestParamInfo<Phone>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) + "at" +
           std::to_string(static_cast<int>(info.param.dpi)) + "dpi";
}

// The base is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FingerTargets : public contenttest::ContentTestWorld,
                      public testing::WithParamInterface<Phone> {
  protected:
    // The base constructor has already installed the in-memory store, so store() can be used here.
    // The screen must have its size before a scene is laid out.
    FingerTargets() {
        engine::Screen::setSize(GetParam().w, GetParam().h);
        engine::Screen::setDpi(GetParam().dpi);
        store("SmokeCanvasInt", 1);  // the first visit's question would cover the menu
    }
    ~FingerTargets() override {
        engine::Screen::setDpi(engine::Screen::kBaselineDpi);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    void openMenu() {
        app.world.unloadAll();
        app.world.addScene("Start", [](engine::Scene&) {});
        const int menu = app.world.addScene("Menu", [](engine::Scene& s) {
            content::buildMenuScene(s, contenttest::raceContent());
        });
        // Only registered here; the scene that gets loaded is the menu.
        app.world.addScene("Race", [](engine::Scene& s) {
            content::buildRaceScene(s, contenttest::raceContent());
        });
        app.world.loadSceneNow(menu);
        // Gives the new scene two frames to start up and lay itself out before anything is
        // measured.
        frames(2);
    }
    void openRace(int controls) {
        app.world.unloadAll();
        // Written before the race loads, because the choice decides which control canvas is shown:
        // 1 for the arrows, 2 for the wheel.
        engine::Prefs::current().writeInt(game::keys::kMobileControls, controls);
        const int race = app.world.addScene("Race", [](engine::Scene& s) {
            content::buildRaceScene(s, contenttest::raceContent());
        });
        app.world.loadSceneNow(race);
        frames(2);
    }
    void click(const std::string& name) {
        // find() throws when no object has this name, so a renamed button stops the test at this
        // point.
        find(name).getComponent<engine::Button>()->click();
        frames(2);
    }

    // Checks the shown buttons of the canvases a player sees together and returns the smallest
    // side of any of them, in dp.
    float checkCanvas(const std::string& label, const std::vector<std::string>& canvasNames) {
        const float w = static_cast<float>(GetParam().w), h = static_cast<float>(GetParam().h);
        struct Shown {
            std::string name;
            engine::Rect rect;
        };
        // Buttons of all the named canvases go into one list, so a HUD button covering a steering
        // control is caught too.
        std::vector<Shown> shown;
        for (const std::string& canvasName : canvasNames) {
            engine::GameObject& canvas = find(canvasName);
            EXPECT_TRUE(canvas.activeInHierarchy()) << canvasName << " on " << label;
            for (engine::Button* b : canvas.getComponentsInChildren<engine::Button>()) {
                // A hidden or disabled button cannot be pressed, so it may lie under another one.
                if (!b->gameObject().activeInHierarchy() || !b->enabled()) continue;
                auto* rt = b->gameObject().getComponent<engine::RectTransform>();
                if (!rt) continue;
                shown.push_back({b->gameObject().name, rt->screenRect()});
            }
        }
        EXPECT_FALSE(shown.empty()) << label << " shows no button";
        float smallest = 1e9f;
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::Rect r = shown[i].rect;
            // The shorter side is what counts for a finger. One dp is a pixel at 160 dpi, so at
            // 420 dpi a side of 126 pixels is 126 × 160 / 420 = 48 dp.
            smallest = std::min(smallest, engine::Screen::toDp(std::min(r.width, r.height)));
            // Half a pixel of slack on each edge absorbs rounding in the layout.
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= w + 0.5f &&
                        r.yMax() <= h + 0.5f)
                << shown[i].name << " on " << label << " leaves the screen: " << r.x << "," << r.y
                << " " << r.width << "x" << r.height;
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(r.overlaps(shown[j].rect))
                    << shown[i].name << " overlaps " << shown[j].name << " on " << label;
        }
        std::printf("finger targets: %dx%d @ %.0f dpi  %-28s smallest %5.1f dp\n", GetParam().w,
                    GetParam().h, static_cast<double>(GetParam().dpi), label.c_str(),
                    static_cast<double>(smallest));
        return smallest;
    }
};

TEST_P(FingerTargets, EveryCanvasKeepsItsButtonsOnTheScreenAndApart) {
    openMenu();
    checkCanvas("menu and garage", {"MainMenuCanvas"});
    click("ButtonPlay");
    checkCanvas("track picker", {"LevelSelectCanvas"});

    struct Page {
        const char* button;
        const char* canvas;
    };
    // A null button stands for the settings page itself, which is already open after
    // ButtonSettings.
    for (const Page& page :
         {Page{nullptr, "SettingsCanvas"}, Page{"ButtonDisplaySettings", "DisplaySettingsCanvas"},
          Page{"ButtonSoundSettings", "SoundSettingsCanvas"},
          Page{"ButtonRemapControls", "ControlsRemapCanvas"},
          Page{"ButtonControlsHelp", "ControlsHelpCanvas"}}) {
        // Starts from a fresh menu for each page, so no page opened earlier is still showing.
        openMenu();
        click("ButtonSettings");
        if (page.button) click(page.button);
        checkCanvas(page.canvas, {page.canvas});
    }

    for (int controls : {1, 2}) {
        openRace(controls);
        if (controls == 1)
            checkCanvas("race HUD, arrows", {"GameCanvas", "ControlsArrows"});
        else
            checkCanvas("race HUD, wheel", {"GameCanvas", "ControlsSteering"});
    }
    // Uses the race left loaded by the last openRace call and switches each screen on by hand.
    // Only that screen's own buttons are compared, not the HUD behind it, and it is switched off
    // again before the next.
    for (const char* screen : {"PauseCanvas", "GameOverCanvas", "FinishCanvas"}) {
        engine::GameObject& canvas = find(screen);
        canvas.setActive(true);
        // Lets the newly shown canvas lay itself out before its buttons are measured.
        frame();
        checkCanvas(screen, {screen});
        canvas.setActive(false);
    }
}

// In dp the heights are about 411, 360 and 720, so the second phone leaves the least room for
// buttons.
INSTANTIATE_TEST_SUITE_P(Phones, FingerTargets,
                         testing::Values(Phone{2400, 1080, 420.0f}, Phone{1600, 720, 320.0f},
                                         Phone{1280, 720, 160.0f}),
                         phoneName);

}  // namespace
