// The race controller: which car and track it switches on, the first frame's screens, control set
// and smoke, pausing, the finish payout and best score, the game over, and where a missing scene
// reference stops an operation.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/replay/ReplaySession.h"
#include "tests/game/RaceTestBase.h"
#include "vehicle/VehicleController.h"

namespace gametest {
namespace {

using game::GameController;
namespace keys = game::keys;

// Drives the race controller through a scene built in code and checks its effects on stored
// values, active objects, labels, clock and audio. A test stores its inputs first, since the car
// and track are chosen while the scene loads; openRace stops there, and startRace also runs the
// first frame, which sets up balance, screens, controls and smoke. Points are stored after the
// start because FinishLevel reads them when called. Loops over cases build the scene list once and
// swap in an empty in-memory store on each pass, so no value leaks from one case into the next.
class RaceController : public RaceTestBase {
  protected:
    // Index of the only active object among prefix0..prefix(n-1), -1 for none, -2 for several.
    int onlyActive(const std::string& prefix, int n) {
        // Starts at the "none" result, so an empty match needs no separate branch. A second active
        // object ends the search with -2, which no expected index equals, so two cars left on
        // together fail the test.
        int found = -1;
        for (int i = 0; i < n; ++i) {
            if (!active(prefix + std::to_string(i))) continue;
            if (found != -1) return -2;
            found = i;
        }
        return found;
    }
    void expectScreen(const char* shown) {
        // Checks that the other screens are off as well as that the named one is on. The
        // std::string makes this a comparison of text; two const char pointers would compare by
        // address.
        for (const char* screen : kScreens)
            EXPECT_EQ(active(screen), std::string(screen) == shown) << screen;
    }
};

// One row for the car and track tests. The expected value is compared with the result of
// onlyActive, so -1 asserts that the whole list stays off.
struct IndexCase {
    std::optional<int> stored;  // nothing: the key is absent
    int expected;               // -1: none
};

TEST_F(RaceController, ActivatesTheStoredCarAndFallsBackToTheFirstOutsideTheList) {
    // The list holds eight cars, so 7 is the last valid index, and 8 is the first that falls back
    // to car 0. An absent key also gives car 0.
    const IndexCase cases[] = {{std::nullopt, 0}, {0, 0},   {3, 3}, {7, 7}, {8, 0},
                               {-1, 0},           {1000, 0}};
    buildList();
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // All passes share one fixture, so without a new store the "absent" case would only be
        // absent while it came first.
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        if (c.stored) store(keys::kCocheActivar, *c.stored);
        openRace();
        // No frame has run yet: the car is already on when the load returns.
        EXPECT_EQ(onlyActive("Car", 8), c.expected);
    }
}

TEST_F(RaceController, ActivatesTheStoredTrackOnlyWhenItIsInTheList) {
    // Tracks have no fallback, unlike cars. With seven tracks, 7 and -1 leave every track off,
    // while an absent key still reads as track 0.
    const IndexCase cases[] = {{std::nullopt, 0}, {0, 0},  {4, 4},  {6, 6},
                               {7, -1},           {9, -1}, {-1, -1}};
    buildList();
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        if (c.stored) store(keys::kLevelActual, *c.stored);
        openRace();
        EXPECT_EQ(onlyActive("Track", 7), c.expected);
    }
}

TEST_F(RaceController, TakesTheVehicleControllerOfItsOwnObjectWhenNoTargetIsSet) {
    // The tweak runs at the end of the scene build, with target still unset, so the controller has
    // to find the component on its own object during the load.
    openRace({.tweak = [](engine::Scene& s, GameController& c) {
        c.gameObject().addComponent<vehicle::VehicleController>();
    }});
    GameController& c = controller();
    ASSERT_TRUE(c.target);
    EXPECT_EQ(c.target.get(), c.gameObject().getComponent<vehicle::VehicleController>());
    // The speed text is checked after a frame, with the vehicle at rest.
    frame();
    EXPECT_EQ(c.speedText(), "0 kmh");
}

TEST_F(RaceController, KeepsATargetSetInTheScene) {
    // Both candidates exist here: one on the controller's own object and one on PlayerCar. The
    // lookup may only fill an empty target, so the one set in the scene must win.
    openRace({.tweak = [](engine::Scene& s, GameController& c) {
        c.gameObject().addComponent<vehicle::VehicleController>();
        c.target = s.createObject("PlayerCar").addComponent<vehicle::VehicleController>();
    }});
    EXPECT_EQ(controller().target.get(),
              find("PlayerCar").getComponent<vehicle::VehicleController>());
}

TEST_F(RaceController, FirstFrameCachesTheBalanceAndShowsTheRaceScreen) {
    store(keys::kMoneyAmount, 1234);
    openRace();
    // buildRace starts with GameCanvas off and the other three screens on, so the check after the
    // frame proves that the set-up switched all four.
    EXPECT_FALSE(active("GameCanvas"));  // nothing before the first frame
    frame();
    EXPECT_EQ(GameController::cachedMoney(), 1234);
    expectScreen("GameCanvas");
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    EXPECT_FALSE(app.world.audioPaused);
}

TEST_F(RaceController, SetUpLeavesTimeScaleAndAudioPauseAsItFindsThem) {
    openRace();
    // Set between the load and the first frame, so a set-up that wrote either value would be
    // caught. Starting a race does not unfreeze the clock; whoever froze it has to.
    engine::Time::setTimeScale(0.0f);
    engine::AudioListener::setPaused(true);
    frame();
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_TRUE(app.world.audioPaused);
}

// Shared by two tests. In the smoke test the steering field holds the expected state of the
// emitter instead.
struct LayoutCase {
    std::optional<int> stored;
    bool steering;
};

TEST_F(RaceController, ControlLayoutShowsTheSteeringSetOnlyFor2) {
    // Only the exact value 2 selects steering. Any other case here, absent and negative included,
    // falls to the arrows, so one set is always shown and never both.
    const LayoutCase cases[] = {
        {std::nullopt, false}, {0, false}, {1, false}, {2, true}, {3, false}, {-2, false}};
    buildList();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        if (c.stored) store(keys::kMobileControls, *c.stored);
        startRace();
        EXPECT_EQ(active("ControlsSteering"), c.steering);
        EXPECT_EQ(active("ControlsArrows"), !c.steering);
    }
}

TEST_F(RaceController, SmokeEmitterRunsOnlyWhenSmokeIs1) {
    // The emitter needs exactly 1; it is not a test for non-zero, as 2 and -1 leave it off.
    const LayoutCase cases[] = {
        {std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    buildList();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        if (c.stored) store(keys::kSmoke, *c.stored);
        startRace();
        EXPECT_EQ(active("SmokeEmitter"), c.steering);
    }
}

TEST_F(RaceController, PauseHidesBothControlSetsAndContinueShowsTheStoredOneAgain) {
    startRace();
    ASSERT_TRUE(active("ControlsArrows"));
    // Pausing hides both control sets without regard to the stored layout, so continuing has to
    // work out again which one to show.
    controller().pauseGame();
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_TRUE(app.world.audioPaused);
    EXPECT_FALSE(active("ControlsArrows"));
    EXPECT_FALSE(active("ControlsSteering"));
    EXPECT_FALSE(active("GameCanvas"));
    EXPECT_TRUE(active("PauseCanvas"));

    // The layout is read again on the way back.
    store(keys::kMobileControls, 2);
    // The arrows were showing before the pause, and the stored layout is now 2. Getting the
    // steering set back shows that continueGame reads the store instead of restoring what was
    // visible.
    controller().continueGame();
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    EXPECT_FALSE(app.world.audioPaused);
    EXPECT_TRUE(active("GameCanvas"));
    EXPECT_FALSE(active("PauseCanvas"));
    EXPECT_TRUE(active("ControlsSteering"));
    EXPECT_FALSE(active("ControlsArrows"));
    EXPECT_EQ(stored(keys::kContadorIntersticial), 0);  // neither counts
}

struct PayoutCase {
    int points;
    int earned;
};

TEST_F(RaceController, FinishPaysOneUnitPerFivePointsAndAddsToTheLifetimeTotal) {
    // The rows sit on both sides of a unit boundary: 49 points pay 9 and 50 pay 10. For 49, the
    // lifetime total goes from 1000 to 1049 and the balance from 300 to 309.
    const PayoutCase cases[] = {{0, 0}, {4, 0}, {5, 1}, {49, 9}, {50, 10}, {125, 25}};
    buildList();
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.points);
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        store(keys::kMoneyAmount, 300);
        store(keys::kGlobalDriftPoints, 1000);
        startRace();
        // Stored after the first frame and before the finish, as points scored during the race
        // would be.
        store(keys::kPuntosGanados, c.points);
        controller().FinishLevel();
        const int lifetime = 1000 + c.points;
        const int balance = 300 + c.earned;
        EXPECT_EQ(label("TextDriftPointsEarned").text, std::to_string(c.points));
        EXPECT_EQ(label("TextGlobalDriftPoints").text, std::to_string(lifetime) + " GDP");
        EXPECT_EQ(label("TextMoneyEarned").text, "$" + std::to_string(c.earned));
        EXPECT_EQ(label("TextTotalMoney").text, "$" + std::to_string(balance));
        EXPECT_EQ(stored(keys::kGlobalDriftPoints), lifetime);
        EXPECT_EQ(stored(keys::kMoneyAmount), balance);
    }
}

// The end of a replay shows the run's points (as recorded when the run reached the finish) and
// what they were worth, and the lifetime total and the balance as they are stored (the run was
// paid when it was driven): no row is left blank, nothing is paid or counted.
TEST_F(RaceController, AReplaysFinishPaysNothingAndShowsTheRunAndTheStoredTotals) {
    // A recording marked finished supplies its own points: 1234 / 5 gives $246. Without that mark
    // the stored run points are used, so 49 gives $9.
    struct Case {
        bool recordedFinish;
        const char* points;
        const char* money;
    };
    buildList();
    for (const Case& c : {Case{true, "1234", "$246"}, Case{false, "49", "$9"}}) {
        SCOPED_TRACE(c.points);
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        store(keys::kMoneyAmount, 300);
        store(keys::kGlobalDriftPoints, 1000);
        store(keys::kContadorIntersticial, 0);
        game::RunRecording run;
        run.finished = c.recordedFinish;
        run.points = 1234;
        // The session has to be playing before the race starts and stay so through FinishLevel. It
        // is not tied to the scene, so each pass stops it before the next one begins.
        game::ReplaySession::play(run);
        startRace();
        store(keys::kPuntosGanados, 49);
        controller().FinishLevel();
        game::ReplaySession::stop();
        EXPECT_EQ(label("TextDriftPointsEarned").text, c.points);
        EXPECT_EQ(label("TextMoneyEarned").text, c.money);
        EXPECT_EQ(label("TextGlobalDriftPoints").text, "1000 GDP");
        EXPECT_EQ(label("TextTotalMoney").text, "$300");
        EXPECT_EQ(stored(keys::kGlobalDriftPoints), 1000);
        EXPECT_EQ(stored(keys::kMoneyAmount), 300);
        // Stored as 0 before the race, so an added count would show here as 1.
        EXPECT_EQ(stored(keys::kContadorIntersticial), 0);
        expectScreen("FinishCanvas");
    }
}

// The replay command shows one recording with its store in memory: racing again plays it again
// and leaving quits, rather than a race or a menu that would keep nothing; neither counts.
TEST_F(RaceController, InTheReplayCommandRaceAgainReplaysAndLeavingQuits) {
    buildList();
    store(keys::kContadorIntersticial, 0);
    game::ReplaySession::playOnly(game::RunRecording{});
    startRace();
    controller().FinishLevel();
    controller().restartScene();
    // A scene change asked for by restartScene is applied during a frame, so the result can only
    // be checked after one. The time scale of 1 shows that the freeze left by FinishLevel does not
    // carry into the new run.
    frame();
    EXPECT_EQ(sceneName(), "Race");
    EXPECT_NE(game::ReplaySession::playing(), nullptr);
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    for (char action : {'E', 'M'}) {
        SCOPED_TRACE(action);
        // Cleared on each pass; otherwise GoMenu would pass on the request left by exitLevel.
        app.world.quitRequested = false;
        action == 'E' ? controller().exitLevel() : controller().GoMenu();
        // Gives a pending scene load the chance to happen, so that the scene name check would
        // notice a move to the menu.
        frame();
        EXPECT_TRUE(app.world.quitRequested);
        EXPECT_EQ(sceneName(), "Race");
    }
    EXPECT_EQ(stored(keys::kContadorIntersticial), 0);
    game::ReplaySession::stop();
    app.world.quitRequested = false;
}

TEST_F(RaceController, FinishAddsToTheBalanceCachedOnTheFirstFrame) {
    store(keys::kMoneyAmount, 100);
    startRace();
    // The finish adds to the copy taken on the first frame: 100 + 20 / 5 = 104, and the 5000 is
    // overwritten. Code that changes the stored balance during a race loses its change at the
    // finish.
    store(keys::kMoneyAmount, 5000);  // changed behind the race's back
    store(keys::kPuntosGanados, 20);
    controller().FinishLevel();
    EXPECT_EQ(stored(keys::kMoneyAmount), 104);
    EXPECT_EQ(label("TextTotalMoney").text, "$104");
}

struct BestCase {
    int level;
    std::optional<int> best;  // stored before the run
    int points;
    std::optional<int> expected;  // nothing: the key stays absent
};

TEST_F(RaceController, FinishWritesTheTracksBestWhenTheRunIsAtLeastTheStoredValue) {
    // The comparison is "at least", and an absent best counts as 0, which is why a run of 0 points
    // still creates the key.
    const BestCase cases[] = {
        {0, std::nullopt, 0, 0},  // absent best: a run of 0 writes 0
        {0, 40, 40, 40},          // equal: the same value again
        {0, 40, 39, 40},          // lower: unchanged
        {0, 40, 41, 41},         {6, 10, 12, 12}, {3, std::nullopt, 7, 7},
    };
    buildList();
    for (const BestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " points " << c.points);
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        store(keys::kLevelActual, c.level);
        if (c.best) store(keys::bestLevelKey(c.level), *c.best);
        startRace();
        store(keys::kPuntosGanados, c.points);
        controller().FinishLevel();
        // Looks at all seven keys, so a best written under the wrong track fails too.
        for (int l = 0; l < 7; ++l) {
            const char* key = keys::bestLevelKey(l);
            if (l == c.level) {
                // Presence is checked apart from the value because a best of 0 must really be
                // written, not merely read as a default.
                ASSERT_TRUE(isStored(key));
                EXPECT_EQ(stored(key), *c.expected);
            } else {
                EXPECT_FALSE(isStored(key)) << key;
            }
        }
    }
}

TEST_F(RaceController, FinishOnATrackOutsideTheTableStillPaysButWritesNoBest) {
    // With seven tracks, 7 is the first index past the end, 9 lies further out and -1 lies below
    // the start.
    for (int level : {9, 7, -1}) {
        SCOPED_TRACE(level);
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        store(keys::kLevelActual, level);
        // Only the first pass builds the list; building again would add the same scenes twice.
        if (raceIndex < 0) buildList();
        startRace();
        EXPECT_EQ(onlyActive("Track", 7), -1);
        store(keys::kPuntosGanados, 60);
        controller().FinishLevel();
        // 60 points pay 12 on top of an empty balance. Payment, lifetime total and the finish
        // count do not depend on a valid track; only the best score does.
        EXPECT_EQ(stored(keys::kMoneyAmount), 12);
        EXPECT_EQ(stored(keys::kGlobalDriftPoints), 60);
        for (const char* key : keys::kBestLevel) EXPECT_FALSE(isStored(key)) << key;
        EXPECT_EQ(stored(keys::kContadorIntersticial), 1);
    }
}

TEST_F(RaceController, FinishFreezesTheRaceOnTheFinishScreen) {
    startRace();
    controller().FinishLevel();
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_TRUE(app.world.audioPaused);
    expectScreen("FinishCanvas");
    EXPECT_FALSE(active("ControlsArrows"));
    EXPECT_FALSE(active("ControlsSteering"));
}

TEST_F(RaceController, NothingGuardsAFinishAfterAGameOver) {
    startRace();
    // The game over does not block a later finish: FinishLevel runs in full, 15 points pay 3, and
    // the finish screen replaces the game over screen.
    controller().SueloDestroy();
    store(keys::kPuntosGanados, 15);
    controller().FinishLevel();
    expectScreen("FinishCanvas");
    EXPECT_EQ(stored(keys::kMoneyAmount), 3);
}

TEST_F(RaceController, GameOverPaysNothingAndDoesNotCount) {
    store(keys::kMoneyAmount, 50);
    store(keys::kGlobalDriftPoints, 70);
    startRace();
    store(keys::kPuntosGanados, 500);
    controller().SueloDestroy();
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_TRUE(app.world.audioPaused);
    EXPECT_TRUE(active("GameOverCanvas"));
    EXPECT_FALSE(active("GameCanvas"));
    EXPECT_FALSE(active("ControlsArrows"));
    EXPECT_FALSE(active("ControlsSteering"));
    EXPECT_EQ(stored(keys::kMoneyAmount), 50);
    EXPECT_EQ(stored(keys::kGlobalDriftPoints), 70);
    EXPECT_FALSE(isStored(keys::kBestLevel[0]));
    EXPECT_FALSE(isStored(keys::kContadorIntersticial));
    // This is the text buildRace gives every label, so finding it unchanged shows that the game
    // over never wrote the finish results.
    EXPECT_EQ(label("TextDriftPointsEarned").text, "scene text");
}

// An empty stored value means the key must still be absent after the call, which tells a refused
// argument from a stored 0.
struct SmokeCase {
    int argument;
    std::optional<int> stored;  // afterwards
    bool emitter;
};

TEST_F(RaceController, SmokeOptionAcceptsOnly0And1) {
    const SmokeCase cases[] = {
        {1, 1, true}, {0, 0, false}, {2, std::nullopt, false}, {-1, std::nullopt, false}};
    buildList();
    for (const SmokeCase& c : cases) {
        SCOPED_TRACE(c.argument);
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        startRace();
        // The emitter is checked straight after the call with no frame between, so the option must
        // take effect at once.
        controller().SmokeOption(c.argument);
        EXPECT_EQ(isStored(keys::kSmoke), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(stored(keys::kSmoke), *c.stored);
        }
        EXPECT_EQ(active("SmokeEmitter"), c.emitter);
    }
}

TEST_F(RaceController, SmokeOptionOffSwitchesARunningEmitterOff) {
    store(keys::kSmoke, 1);
    startRace();
    ASSERT_TRUE(active("SmokeEmitter"));
    // A refused argument has to leave a running emitter alone. The table above cannot show this,
    // because its emitter is off before each call.
    controller().SmokeOption(2);
    EXPECT_TRUE(active("SmokeEmitter"));
    controller().SmokeOption(0);
    EXPECT_FALSE(active("SmokeEmitter"));
    EXPECT_EQ(stored(keys::kSmoke), 0);
}

// --- where a missing scene reference stops an operation ---------------------------------------

TEST_F(RaceController, FinishWithoutTheTotalMoneyLabelKeepsTheStepsBeforeIt) {
    // FinishLevel works in a fixed order, and a null reference ends it there without undoing
    // earlier steps. The balance is stored before its label is written, so 10 + 30 / 5 = 16 is
    // kept although the label is missing.
    store(keys::kMoneyAmount, 10);
    startRace({.tweak = [](engine::Scene&, GameController& c) { c.totalMoney = nullptr; }});
    store(keys::kPuntosGanados, 30);
    // guarded returns false when the operation was cut short, and it keeps the failure from ending
    // the test.
    EXPECT_FALSE(
        engine::World::guarded(&controller(), "test", [this] { controller().FinishLevel(); }));
    // Done before the label: lifetime points and balance.
    EXPECT_EQ(stored(keys::kGlobalDriftPoints), 30);
    EXPECT_EQ(stored(keys::kMoneyAmount), 16);
    EXPECT_EQ(label("TextMoneyEarned").text, "$6");
    // After it: nothing.
    EXPECT_FALSE(isStored(keys::kBestLevel[0]));
    EXPECT_FALSE(isStored(keys::kContadorIntersticial));
    // The freeze and the finish screen come after the labels, so the race is still running when
    // the finish stops.
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    EXPECT_FALSE(active("FinishCanvas"));
}

TEST_F(RaceController, FinishWithoutThePointsLabelChangesNothing) {
    // The points label comes before the first write to the store, so losing it leaves both the
    // lifetime total and the balance unwritten.
    startRace({.tweak = [](engine::Scene&, GameController& c) { c.driftPointsEarned = nullptr; }});
    store(keys::kPuntosGanados, 30);
    EXPECT_FALSE(
        engine::World::guarded(&controller(), "test", [this] { controller().FinishLevel(); }));
    EXPECT_FALSE(isStored(keys::kGlobalDriftPoints));
    EXPECT_FALSE(isStored(keys::kMoneyAmount));
}

TEST_F(RaceController, ActivationWithoutTheCarStillLeavesTheTrackOff) {
    // Track 2 is a valid index and would be switched on if activation got that far. With no car
    // index stored, car 0 is chosen, and that is the entry set to null.
    store(keys::kLevelActual, 2);
    openRace({.tweak = [](engine::Scene&, GameController& c) { c.coches.at(0) = nullptr; }});
    EXPECT_EQ(onlyActive("Car", 8), -1);
    EXPECT_EQ(onlyActive("Track", 7), -1);  // stopped at the car
}

TEST_F(RaceController, SetUpWithoutThePauseScreenStopsBeforeTheControls) {
    store(keys::kMoneyAmount, 77);
    // Shows the set-up order: the balance is cached and GameCanvas switched on before the pause
    // screen is touched. The game over screen and the controls come later, so they keep the state
    // buildRace gave them.
    startRace({.tweak = [](engine::Scene&, GameController& c) { c.pauseGameCanvas = nullptr; }});
    EXPECT_TRUE(active("GameCanvas"));
    EXPECT_TRUE(active("GameOverCanvas"));  // not reached
    EXPECT_FALSE(active("ControlsArrows"));
    EXPECT_EQ(GameController::cachedMoney(), 77);
}

TEST_F(RaceController, PauseWithoutTheSteeringSetKeepsTimeFrozenButLeavesThePauseScreenOff) {
    startRace(
        {.tweak = [](engine::Scene&, GameController& c) { c.mobileControlSteering = nullptr; }});
    EXPECT_FALSE(
        engine::World::guarded(&controller(), "test", [this] { controller().pauseGame(); }));
    // pauseGame freezes time before it hides the control sets, and shows the pause screen only
    // after them. Stopping at the steering set therefore leaves a frozen race with no pause
    // screen.
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_FALSE(active("ControlsArrows"));
    EXPECT_FALSE(active("PauseCanvas"));
}

}  // namespace
}  // namespace gametest
