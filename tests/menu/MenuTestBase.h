/*
 * Registers three scenes for the menu tests and gives access to the menu scene's objects by name.
 * openMenu loads the menu scene and runs one frame, so a test stores its money and ownership
 * values before that call; values stored later show up after another frame. The menu scene is
 * filled by a builder held in the world's scene list, which creates its objects under fixed names,
 * and the accessors look them up again by those names. Through the options a test can alter the
 * built scene before its first frame.
 */
#pragma once
// A build list like the game's (0 start, 1 "Menu", 2 race) whose menu scene holds a MenuManager,
// a PlayerSelector and the Back navigation wired to plain objects, buttons and labels named as in
// the game. The garage's car templates name their copies "Template1".."Template8".
#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuBackNavigation.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerSelector.h"
#include "tests/game/GameTestBase.h"

namespace menutest {

// Entry c - 1 goes to car c in buildMenu, so car 3 costs 2000 and car 1 costs nothing.
inline constexpr int kCarPrices[8] = {0, 800, 2000, 4500, 8000, 14000, 24000, 40000};

struct MenuOptions {
    bool money1M = false;
    // Called at the very end of buildMenu, when the lists are filled and the dialogs are hidden,
    // so it can override anything set there. An empty function is skipped.
    std::function<void(engine::Scene&, game::MenuManager&, game::PlayerSelector&)> tweak;
};

class MenuTestBase : public gametest::GameTestBase {
  protected:
    void buildList(MenuOptions options = {}) {
        startIndex = app.world.addScene("Start", [](engine::Scene&) {});
        // The builder keeps its own copy of the options, because it is stored in the scene list
        // and can run after this call's parameter is gone.
        menuIndex =
            app.world.addScene("Menu", [options](engine::Scene& s) { buildMenu(s, options); });
        raceIndex = app.world.addScene("Race", [](engine::Scene&) {});
    }
    // The menu scene after its first frame.
    void openMenu(MenuOptions options = {}) {
        // The list is built once per fixture: when a menu scene is already registered, it is
        // reused and the options of this call are ignored.
        if (menuIndex < 0) buildList(std::move(options));
        app.world.loadSceneNow(menuIndex);
        frame();
    }

    // Needs the menu scene loaded: the result of getComponent is dereferenced directly, so the
    // object and its component must exist.
    game::MenuManager& menu() { return *find("MenuManager").getComponent<game::MenuManager>(); }
    game::PlayerSelector& garage() {
        return *find("PlayerSelector").getComponent<game::PlayerSelector>();
    }
    engine::Button& button(const std::string& name) {
        return *find(name).getComponent<engine::Button>();
    }
    std::string text(const std::string& name) {
        return find(name).getComponent<engine::Text>()->text;
    }
    std::string sceneName() { return app.world.activeScene()->name(); }
    // The name the held template gives its copies ("" when none is held).
    static std::string heldTemplate() {
        if (!game::PlayerStorage::playerPrefab) return "";
        // The name is known only from a copy, so one is made, its name is taken into a string, and
        // the copy is destroyed again.
        engine::GameObject& copy = engine::instantiate(game::PlayerStorage::playerPrefab, {}, {});
        std::string name = copy.name;
        engine::destroy(copy);
        return name;
    }

    // -1 means not registered yet, which is what openMenu tests for.
    int startIndex = -1, menuIndex = -1, raceIndex = -1;

  private:
    static engine::GameObject& object(engine::Scene& s, const std::string& name) {
        return s.createObject(name);
    }
    static engine::Button& buttonObject(engine::Scene& s, const std::string& name) {
        return s.createObject(name).addComponent<engine::Button>();
    }
    static engine::Text& textObject(engine::Scene& s, const std::string& name) {
        return s.createObject(name).addComponent<engine::Text>();
    }
    // Static and fed only by its parameters, so the builder in the scene list needs no pointer to
    // the fixture.
    static void buildMenu(engine::Scene& s, const MenuOptions& options) {
        auto& m = s.createObject("MenuManager").addComponent<game::MenuManager>();
        m.mainMenuCanvas = &object(s, "MainMenuCanvas");
        m.settingsMenuCanvas = &object(s, "SettingsCanvas");
        m.loadingCanvas = &object(s, "LoadingCanvas");
        m.levelSelectCanvas = &object(s, "LevelSelectCanvas");
        m.smokeCanvas = &object(s, "SmokeCanvas");
        m.money1M = options.money1M;
        m.moneyAmount = &textObject(s, "TextMoney");
        m.totalGDPText = &textObject(s, "TextGDP");
        // These lists start at track 2, so track t sits at index t - 2: ButtonBuyTrack2 is
        // lvlBuyButton.at(0).
        for (int t = 2; t <= 7; ++t) {
            m.lvlUnblock.push_back(&buttonObject(s, "ButtonTrack" + std::to_string(t)));
            m.lvlBuyButton.push_back(&buttonObject(s, "ButtonBuyTrack" + std::to_string(t)));
            m.textUnlock.push_back(&object(s, "TextUnlock" + std::to_string(t)));
        }
        // Best results include track 1, so here track t sits at index t - 1.
        for (int t = 1; t <= 7; ++t)
            m.bestLevels.push_back(&textObject(s, "TextBestTrack" + std::to_string(t)));
        m.buttonOpenPaints = &object(s, "ButtonOpenPaints");
        m.buttonCollapsePaint = &object(s, "ButtonCollapsePaint");
        m.colorsUi = &object(s, "PaintPanel");

        auto& g = s.createObject("PlayerSelector").addComponent<game::PlayerSelector>();
        // One pass fills all the car lists, so the same index means the same car in each: car 4 is
        // at index 3, with price 4500.
        for (int c = 1; c <= 8; ++c) {
            const std::string n = std::to_string(c);
            // The number is captured by value because the string ends with this loop pass, while
            // the template runs later.
            g.carsListPrefabs.push_back(
                [n](engine::GameObject& root) { root.name = "Template" + n; });
            g.carsPricesText.push_back(&textObject(s, "TextCarPrice" + n));
            g.carsPrices.push_back(kCarPrices[c - 1]);
            g.carsButtons.push_back(&buttonObject(s, "ButtonViewCar" + n));
            g.buyCarsButtons.push_back(&buttonObject(s, "ButtonBuyCar" + n));
            g.playedCarButton.push_back(&buttonObject(s, "ButtonSelectCar" + n));
            g.uiCars.push_back(&object(s, "UiCar" + n));
            g.carsUI.push_back(&object(s, "CarUi" + n));
        }
        auto& back = s.createObject("MenuBackNavigation").addComponent<game::MenuBackNavigation>();
        back.menu = &m;
        back.quitDialog = &object(s, "QuitDialog");
        back.controlsHelpCanvas = &object(s, "ControlsHelpCanvas");
        back.quitDialog->setActive(false);
        back.controlsHelpCanvas->setActive(false);
        m.colorsUi->setActive(false);
        if (options.tweak) options.tweak(s, m, g);
    }
};

}  // namespace menutest
