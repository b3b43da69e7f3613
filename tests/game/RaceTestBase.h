#pragma once
// A build list like the game's (0 start, 1 "Menu", 2 a race scene) with a race scene built in
// code: the controller, its screens, control sets, smoke emitter, finish labels, eight cars and
// seven tracks (all inactive, as the scene holds them). `tweak` may unwire references.
#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsPru.h"
#include "game/race/GameController.h"
#include "tests/game/GameTestBase.h"

namespace gametest {

// An advertisement controller that only counts the interstitials it was asked to show.
class CountingAdController : public game::AdsPru {
  public:
    void ShowInterstitialAd() override { ++shows; }
    int shows = 0;
};

struct RaceOptions {
    int cars = 8;
    int tracks = 7;
    std::function<void(engine::Scene&, game::GameController&)> tweak;
};

class RaceTestBase : public GameTestBase {
  protected:
    static constexpr const char* kScreens[] = {"GameCanvas", "PauseCanvas", "GameOverCanvas",
                                               "FinishCanvas"};

    void buildList(RaceOptions options = {}) {
        startIndex = app.world.addScene("Start", [](engine::Scene&) {});
        menuIndex = app.world.addScene("Menu", [](engine::Scene&) {});
        raceIndex =
            app.world.addScene("Race", [options](engine::Scene& s) { buildRace(s, options); });
    }
    // The race scene, loaded now; its first frame has not run yet.
    void openRace(RaceOptions options = {}) {
        if (raceIndex < 0) buildList(std::move(options));
        app.world.loadSceneNow(raceIndex);
    }
    // The race scene after its first frame.
    void startRace(RaceOptions options = {}) {
        openRace(std::move(options));
        frame();
    }

    game::GameController& controller() {
        return *find("GameController").getComponent<game::GameController>();
    }
    engine::Text& label(const std::string& name) {
        return *find(name).getComponent<engine::Text>();
    }
    std::string sceneName() { return app.world.activeScene()->name(); }

    // A registered advertisement controller that survives scene loads.
    CountingAdController& addAdController() {
        engine::GameObject& o = app.world.createObject("AdController");
        o.tag = "AdsTag";
        return o.addComponent<CountingAdController>();
    }

    static void buildRace(engine::Scene& s, const RaceOptions& options) {
        auto object = [&s](const std::string& name, bool on) -> engine::GameObject& {
            engine::GameObject& o = s.createObject(name);
            o.setActive(on);
            return o;
        };
        auto text = [&s](const std::string& name) -> engine::Text& {
            return s.createObject(name).addComponent<engine::Text>("scene text");
        };
        engine::GameObject& host = s.createObject("GameController");
        game::GameController& c = host.addComponent<game::GameController>();
        // The scene starts on the wrong screen so the set-up has something to put right.
        c.gameCanvas = object("GameCanvas", false);
        c.pauseGameCanvas = object("PauseCanvas", true);
        c.gameOverCanvas = object("GameOverCanvas", true);
        c.finishCanvas = object("FinishCanvas", true);
        c.mobileControlArrows = object("ControlsArrows", false);
        c.mobileControlSteering = object("ControlsSteering", false);
        c.smokeEmiter = object("SmokeEmitter", false);
        c.textKmh = text("TextKmh");
        c.textMph = text("TextMph");
        c.driftPointsEarned = text("TextDriftPointsEarned");
        c.moneyEarned = text("TextMoneyEarned");
        c.globalDriftPoints = text("TextGlobalDriftPoints");
        c.totalMoney = text("TextTotalMoney");
        for (int i = 0; i < options.cars; ++i)
            c.coches.emplace_back(object("Car" + std::to_string(i), false));
        for (int i = 0; i < options.tracks; ++i)
            c.levels.emplace_back(object("Track" + std::to_string(i), false));
        if (options.tweak) options.tweak(s, c);
    }

    int startIndex = -1;
    int menuIndex = -1;
    int raceIndex = -1;
};

}  // namespace gametest
