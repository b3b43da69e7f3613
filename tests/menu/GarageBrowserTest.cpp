// The garage's previous/next buttons and the car it opens on; the loading screen's bar.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/core/PrefsKeys.h"
#include "game/menu/GarageBrowser.h"
#include "game/menu/LoadingProgressBar.h"
#include "tests/menu/MenuTestBase.h"

namespace menutest {
namespace {

namespace keys = game::keys;

// Exercises the car browser and the loading bar on a menu scene that the open helper extends with
// both components. The browser works on the scene's car selector and the bar on its menu manager,
// so the tests act through those and read the results from the components and from named objects.
// Car indices run from 0 to 7, while object names count from 1, so index 5 is UiCar6.
class Browser : public MenuTestBase {
  protected:
    void open() {
        openMenu({.money1M = false,
                  .tweak = [](engine::Scene& s, game::MenuManager& m, game::PlayerSelector& g) {
                      // The components get their references here by hand; the bar needs its menu,
                      // fill, percent label and full width before its result can be checked.
                      s.createObject("Browser").addComponent<game::GarageBrowser>().garage = &g;
                      auto& bar = s.createObject("Bar").addComponent<game::LoadingProgressBar>();
                      bar.menu = &m;
                      bar.fill = &s.createObject("Fill").addComponent<engine::RectTransform>();
                      bar.percent = &s.createObject("Percent").addComponent<engine::Text>();
                      bar.fullWidth = 600.0f;
                  }});
    }
    game::GarageBrowser& browser() { return *find("Browser").getComponent<game::GarageBrowser>(); }
};

struct StepCase {
    std::string name;
    int from;
    int steps;  // positive: next, negative: previous
    int shown;
};

class BrowserSteps : public Browser, public ::testing::WithParamInterface<StepCase> {};

TEST_P(BrowserSteps, WrapAtBothEnds) {
    const StepCase& c = GetParam();
    open();
    garage().ViewCar(c.from);
    // The sign picks the direction and the size gives the number of presses: -3 from car 5 goes 4,
    // 3, 2.
    for (int i = 0; i < std::abs(c.steps); ++i)
        c.steps > 0 ? browser().nextCar() : browser().previousCar();
    EXPECT_EQ(browser().viewed(), c.shown);
    EXPECT_TRUE(active("UiCar" + std::to_string(c.shown + 1)));
    EXPECT_EQ(stored(keys::kCocheActivar), 0);  // viewing chooses nothing
}

INSTANTIATE_TEST_SUITE_P(Steps, BrowserSteps,
                         ::testing::Values(StepCase{"NextFromFirst", 0, 1, 1},
                                           StepCase{"NextFromLast", 7, 1, 0},
                                           StepCase{"PreviousFromFirst", 0, -1, 7},
                                           StepCase{"ThreeBack", 5, -3, 2}),
                         [](const auto& info) { return info.param.name; });

// The choice made before the race decides which model is shown on return. Car 1 must be off as
// well, as a menu that merely opened on its default would show that one.
TEST_F(Browser, BackFromARaceItOpensOnTheChosenCar) {
    open();
    garage().Select(5);
    app.world.loadScene(raceIndex);
    frame();
    app.world.loadScene(menuIndex);
    // The first frame brings the menu scene in; the second lets its components run.
    frame();
    frame();
    EXPECT_TRUE(active("UiCar6"));
    EXPECT_FALSE(active("UiCar1"));
    EXPECT_EQ(stored(keys::kCocheActivar), 5);
}

TEST_F(Browser, TheLoadingBarFollowsTheLoad) {
    store(keys::kSmokeCanvasInt, 1);
    open();
    auto& bar = *find("Bar").getComponent<game::LoadingProgressBar>();
    // Without a load under way the bar stands at zero.
    EXPECT_EQ(bar.shown(), 0.0f);
    menu().loadScene(2);
    frame();  // the load advances at the end of the frame: the bar shows it from the next one
    float last = 0.0f;
    for (int i = 0; i < 3; ++i) {
        frame();
        // The bar has to grow on each of these frames, yet may only trail the real progress, never
        // run ahead of it.
        EXPECT_GT(bar.shown(), last);
        EXPECT_LE(bar.shown(), menu().loadOperation()->progress);
        last = bar.shown();
        // The width is the shown fraction of the full 600: at 0.25 the fill is 150 wide.
        EXPECT_FLOAT_EQ(find("Fill").getComponent<engine::RectTransform>()->sizeDelta.x,
                        600.0f * last);
    }
    // The label rounds to the nearest whole percent, so a shown 0.456 reads "46 %".
    EXPECT_EQ(find("Percent").getComponent<engine::Text>()->text,
              std::to_string(static_cast<int>(std::lround(last * 100.0f))) + " %");
}

}  // namespace
}  // namespace menutest
