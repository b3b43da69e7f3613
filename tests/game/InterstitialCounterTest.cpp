// The interstitial counter shared by restarts, exits, returns to the menu and finishes, and the
// registered advertisement controller it asks for an interstitial.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/PrefsKeys.h"
#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

class InterstitialCounter : public RaceTestBase {
  protected:
    // Runs one action in a started race: R restart, E exit, M menu, F finish, G game over,
    // P pause, C continue, S smoke on. Leaves the world after the frame that applies a load.
    void act(char action) {
        if (sceneName() != "Race") startRace();
        game::GameController& c = controller();
        switch (action) {
            case 'R':
                c.restartScene();
                break;
            case 'E':
                c.exitLevel();
                break;
            case 'M':
                c.GoMenu();
                break;
            case 'F':
                c.FinishLevel();
                break;
            case 'G':
                c.SueloDestroy();
                break;
            case 'P':
                c.pauseGame();
                break;
            case 'C':
                c.continueGame();
                break;
            case 'S':
                c.SmokeOption(1);
                break;
            default:
                // FAIL() returns from act() at once, so no frame runs for an unknown letter.
                FAIL() << "unknown action " << action;
        }
        frame();
    }
};

struct CounterCase {
    // Empty means the key is left out of the store, as on a first launch.
    std::optional<int> initial;
    std::string actions;
    // Needs one entry per letter in actions, since the test reads both with the same index.
    std::vector<int> counter;  // stored after each action
    int shows;
};

// A counted action that finds 2 or more stored shows an interstitial and writes 0; otherwise it
// adds one. From an absent key, "RRE" stores 1, 2, 0 and shows once. Starting at -3, four restarts
// only climb to 1 and show nothing.
TEST_F(InterstitialCounter, EveryThirdCountedActionShowsAnInterstitial) {
    const CounterCase cases[] = {
        {std::nullopt, "RRE", {1, 2, 0}, 1},
        {std::nullopt, "RREMFR", {1, 2, 0, 1, 2, 0}, 2},
        {std::nullopt, "FFF", {1, 2, 0}, 1},
        {std::nullopt, "GR", {0, 1}, 0},  // a game over followed by a restart counts once
        {std::nullopt, "PCSGM", {0, 0, 0, 0, 1}, 0},
        {2, "M", {0}, 1},
        {7, "RR", {0, 1}, 1},  // anything above 2 also shows and resets
        {-3, "RRRR", {-2, -1, 0, 1}, 0},
    };
    buildList();
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.actions);
        // The cases share one fixture, so the store and the registration are reset here by hand.
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        game::AdsPru::include.reset();
        app.world.loadSceneNow(startIndex);
        CountingAdController& ads = addAdController();
        if (c.initial) store(keys::kContadorIntersticial, *c.initial);
        for (size_t i = 0; i < c.actions.size(); ++i) {
            act(c.actions[i]);
            EXPECT_EQ(stored(keys::kContadorIntersticial), c.counter[i]) << "after action " << i;
        }
        EXPECT_EQ(ads.shows, c.shows);
        // The controller survives scene loads, so it has to be destroyed explicitly, or it would
        // still be around when the next case adds its own.
        app.world.destroy(ads.gameObject());
        frame();
    }
}

TEST_F(InterstitialCounter, TheCounterContinuesInANewRaceScene) {
    startRace();
    // Kept as an id by value, because a reference to this controller would not outlive its scene.
    const engine::ObjectId first = controller().objectId();
    controller().restartScene();
    frame();
    EXPECT_EQ(sceneName(), "Race");
    EXPECT_FALSE(controller().objectId() == first);  // a fresh race
    controller().restartScene();
    frame();
    // The count lives in the preferences, not in the controller, so two restarts in two different
    // race scenes add up to 2.
    EXPECT_EQ(stored(keys::kContadorIntersticial), 2);
}

TEST_F(InterstitialCounter, RestartUnfreezesAndReloadsTheRace) {
    startRace();
    controller().FinishLevel();
    // Without a frozen clock to start from, the check for 1 after the restart would prove nothing.
    ASSERT_EQ(app.world.clock.timeScale, 0.0f);
    controller().restartScene();
    // Checked before any frame runs: the restart itself unfreezes time and audio, not the scene
    // load that follows.
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    EXPECT_FALSE(app.world.audioPaused);
    frame();
    EXPECT_EQ(sceneName(), "Race");
}

TEST_F(InterstitialCounter, ExitAndMenuUnfreezeAndGoToTheMenu) {
    for (char action : {'E', 'M'}) {
        SCOPED_TRACE(action);
        startRace();
        controller().pauseGame();
        // The paused race is still the current scene, so act() works on it and does not start
        // another.
        act(action);
        EXPECT_EQ(sceneName(), "Menu");
        EXPECT_EQ(app.world.clock.timeScale, 1.0f);
        EXPECT_FALSE(app.world.audioPaused);
    }
}

TEST_F(InterstitialCounter, AtTheThresholdWithoutAControllerTheActionStillGoesOn) {
    store(keys::kContadorIntersticial, 2);
    startRace();
    controller().exitLevel();
    // The counter resets even though nobody could show an interstitial, so the next one is again
    // three counted actions away.
    EXPECT_EQ(stored(keys::kContadorIntersticial), 0);
    frame();
    EXPECT_EQ(sceneName(), "Menu");

    store(keys::kContadorIntersticial, 2);
    startRace();
    controller().FinishLevel();
    EXPECT_TRUE(active("FinishCanvas"));
}

TEST_F(InterstitialCounter, ADestroyedControllerIsNotAskedEvenBeforeItsObjectIsGone) {
    buildList();
    app.world.loadSceneNow(startIndex);
    CountingAdController& ads = addAdController();
    store(keys::kContadorIntersticial, 2);
    startRace();
    app.world.destroy(ads.gameObject());
    // No frame has run since destroy(), so the object is only marked as destroyed. The lookup has
    // to reject it in that state too, not just once it has been removed.
    controller().showIntersticialAD();
    EXPECT_EQ(ads.shows, 0);
}

// --- registration of the advertisement controller ------------------------------------------

class AdRegistration : public RaceTestBase {};

TEST_F(AdRegistration, TheFirstControllerRegistersAndSurvivesSceneLoads) {
    buildList();
    app.world.loadSceneNow(startIndex);
    CountingAdController& first = addAdController();
    EXPECT_EQ(game::AdsPru::live(), &first);
    app.world.loadSceneNow(menuIndex);
    app.world.loadSceneNow(raceIndex);
    EXPECT_EQ(game::AdsPru::live(), &first);
    // No counted action came before, yet one show results: this call asks the controller directly
    // and does not wait for the counter.
    controller().showIntersticialAD();
    EXPECT_EQ(first.shows, 1);
}

TEST_F(AdRegistration, ASecondControllerRemovesItselfWhileTheFirstIsAlive) {
    buildList();
    app.world.loadSceneNow(startIndex);
    CountingAdController& first = addAdController();
    CountingAdController& second = addAdController();
    // The second controller marks its own object as destroyed while being added. The reference is
    // read before the next frame, which removes the object and leaves a single "AdsTag" object.
    EXPECT_TRUE(second.gameObject().destroyed());
    EXPECT_EQ(game::AdsPru::live(), &first);
    frame();
    EXPECT_EQ(app.world.findAllWithTag("AdsTag").size(), 1u);
}

TEST_F(AdRegistration, AfterTheControllerIsDestroyedTheNextOneRegisters) {
    buildList();
    app.world.loadSceneNow(startIndex);
    CountingAdController& first = addAdController();
    app.world.destroy(first.gameObject());
    frame();
    EXPECT_EQ(game::AdsPru::live(), nullptr);
    // The registration does not keep a removed controller alive or block its successor: it tests
    // false once the object is gone, which lets the next controller register.
    EXPECT_FALSE(game::AdsPru::include);
    CountingAdController& next = addAdController();
    EXPECT_FALSE(next.gameObject().destroyed());
    EXPECT_EQ(game::AdsPru::live(), &next);
}

}  // namespace
}  // namespace gametest
