// The main menu: first-visit smoke question, labels read on the first frame, canvas switches,
// the recorded choices and the ways out of the menu (a race, the consent scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "tests/menu/MenuTestBase.h"

namespace menutest {
namespace {

namespace keys = game::keys;
using MainMenu = MenuTestBase;

// Covers the main menu from its first frame to the ways out of it, with the four exclusive screens
// listed here and checked by name. The smoke question is not one of them: it lies on a canvas of
// its own and is checked separately. A flag in the preferences records that the question was
// shown, another key holds the answer, and the tests keep the two apart. Tests that need the main
// canvas set the first flag before opening the menu.
constexpr const char* kCanvases[] = {"MainMenuCanvas", "SettingsCanvas", "LevelSelectCanvas",
                                     "LoadingCanvas"};

// With nothing stored, totals and bests read as zero. The question stands alone, with none of the
// four screens behind it, and is marked as shown the moment it appears, not when it is answered.
TEST_F(MainMenu, AFreshInstallShowsZerosAndOpensOnTheSmokeQuestion) {
    openMenu();
    EXPECT_TRUE(active("SmokeCanvas"));
    for (const char* c : kCanvases) EXPECT_FALSE(active(c)) << c;
    EXPECT_EQ(stored(keys::kSmokeCanvasInt), 1);  // before any answer
    EXPECT_EQ(text("TextMoney"), "$0");
    EXPECT_EQ(text("TextGDP"), "GDP 0");
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(text("TextBestTrack" + std::to_string(t)), "Best: 0 DP");
}

TEST_F(MainMenu, AnUnansweredQuestionIsNotAskedAgain) {
    openMenu();
    ASSERT_TRUE(active("SmokeCanvas"));
    app.world.loadScene(menuIndex);  // left without answering
    frame();
    // The first frame swaps the scene in, the second runs the menu's first-frame work.
    frame();
    EXPECT_FALSE(active("SmokeCanvas"));
    EXPECT_TRUE(active("MainMenuCanvas"));
    // Being passed over does not invent an answer: the key stays absent, which is different from a
    // stored 0.
    EXPECT_FALSE(isStored(keys::kSmoke));
}

TEST_F(MainMenu, LabelsShowTheStoredTotals) {
    store(keys::kGlobalDriftPoints, 123456);
    // The key counts tracks from 0 and the labels from 1, so index 2 fills TextBestTrack3.
    store(keys::bestLevelKey(2), 4321);
    store(keys::kMoneyAmount, 777);
    store(keys::kSmokeCanvasInt, 1);
    openMenu();
    EXPECT_EQ(text("TextGDP"), "GDP 123456");
    EXPECT_EQ(text("TextBestTrack3"), "Best: 4321 DP");
    EXPECT_EQ(text("TextMoney"), "$777");
}

TEST_F(MainMenu, TheFirstFrameRunsTheClockAndTheSound) {
    // Starts from a stopped clock and paused sound, so that the menu itself has to restore both.
    engine::Time::setTimeScale(0.0f);
    engine::AudioListener::setPaused(true);
    openMenu();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::paused());
}

// The switch replaces the stored amount and does not add to it: 5 becomes 1000000. Track 7 takes
// 60000, leaving 940000, and the next visit sets the full million again, so spending does not last
// across visits.
TEST_F(MainMenu, Money1MReplacesTheStoredMoneyOnEveryVisit) {
    store(keys::kMoneyAmount, 5);
    openMenu({.money1M = true, .tweak = {}});
    EXPECT_EQ(stored(keys::kMoneyAmount), 1000000);
    menu().buyTrack07();
    EXPECT_EQ(stored(keys::kMoneyAmount), 940000);
    app.world.loadScene(menuIndex);
    frame();
    frame();
    EXPECT_EQ(stored(keys::kMoneyAmount), 1000000);
}

struct SmokeCase {
    std::string name;
    bool onCanvas;  // SmokeOptionCanvas, else SmokeOption
    int value;
    // A case with -1 requires the key to be missing altogether, since 0 is a real answer.
    int32_t stored;  // -1: not written
    // True only for a valid answer given on the canvas; the plain option stores the value but
    // leaves the screens alone.
    bool questionClosed;
};

class SmokeAnswers : public MenuTestBase, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(SmokeAnswers, OnlyZeroAndOneCount) {
    const SmokeCase& c = GetParam();
    openMenu();
    ASSERT_TRUE(active("SmokeCanvas"));
    if (c.onCanvas)
        menu().SmokeOptionCanvas(c.value);
    else
        menu().SmokeOption(c.value);
    // Presence is checked apart from the value, because a stored "no" is 0 and could be mistaken
    // for nothing stored.
    EXPECT_EQ(isStored(keys::kSmoke), c.stored >= 0);
    if (c.stored >= 0) {
        EXPECT_EQ(stored(keys::kSmoke), c.stored);
    }
    EXPECT_EQ(active("SmokeCanvas"), !c.questionClosed);
    EXPECT_EQ(active("MainMenuCanvas"), c.questionClosed);
}

INSTANTIATE_TEST_SUITE_P(Values, SmokeAnswers,
                         ::testing::Values(SmokeCase{"CanvasYes", true, 1, 1, true},
                                           SmokeCase{"CanvasNo", true, 0, 0, true},
                                           SmokeCase{"CanvasMinusOne", true, -1, -1, false},
                                           SmokeCase{"CanvasTwo", true, 2, -1, false},
                                           SmokeCase{"OptionOne", false, 1, 1, false},
                                           SmokeCase{"OptionZero", false, 0, 0, false},
                                           SmokeCase{"OptionTwo", false, 2, -1, false}),
                         [](const auto& info) { return info.param.name; });

struct SwitchCase {
    std::string name;
    // A member function pointer lets one test body run all four switches; the functions must keep
    // taking no arguments and returning nothing to fit.
    void (game::MenuManager::*op)();
    std::string shown;
};

class CanvasSwitches : public MenuTestBase, public ::testing::WithParamInterface<SwitchCase> {};

// Each switch must turn one screen on and the other three off. The question is up throughout, so a
// switch that also cleared it would fail.
TEST_P(CanvasSwitches, LeaveExactlyOneScreenAndNeverTouchTheSmokeQuestion) {
    openMenu();  // first visit: the smoke question is up
    (menu().*GetParam().op)();
    for (const char* c : kCanvases) EXPECT_EQ(active(c), GetParam().shown == c) << c;
    EXPECT_TRUE(active("SmokeCanvas"));
}

INSTANTIATE_TEST_SUITE_P(
    Each, CanvasSwitches,
    ::testing::Values(
        SwitchCase{"Main", &game::MenuManager::goMainMenuCanvas, "MainMenuCanvas"},
        SwitchCase{"Settings", &game::MenuManager::openSettingsCanvas, "SettingsCanvas"},
        SwitchCase{"Tracks", &game::MenuManager::openLevelSelectCanvas, "LevelSelectCanvas"},
        SwitchCase{"Loading", &game::MenuManager::openLoadingCanvas, "LoadingCanvas"}),
    [](const auto& info) { return info.param.name; });

// The open button and the collapse button trade places with the panel, so exactly one of the two
// is available in either state.
TEST_F(MainMenu, PaintPanelOpensAndCloses) {
    openMenu();
    menu().openPaintMenu();
    EXPECT_FALSE(active("ButtonOpenPaints"));
    EXPECT_TRUE(active("ButtonCollapsePaint"));
    EXPECT_TRUE(active("PaintPanel"));
    menu().closePaintMenu();
    EXPECT_TRUE(active("ButtonOpenPaints"));
    EXPECT_FALSE(active("ButtonCollapsePaint"));
    EXPECT_FALSE(active("PaintPanel"));
}

// Any number goes into the preference as given, 7 as well as 2, so code reading the key can't
// assume a known layout.
TEST_F(MainMenu, ControlLayoutIsStoredUnchecked) {
    openMenu();
    menu().mobileInputControls(2);
    EXPECT_EQ(stored(keys::kMobileControls), 2);
    menu().mobileInputControls(7);
    EXPECT_EQ(stored(keys::kMobileControls), 7);
}

struct LoadLevelCase {
    std::string name;
    bool withPlayer;
};

class LoadLevel : public MenuTestBase, public ::testing::WithParamInterface<LoadLevelCase> {};

// Storing the track number and leaving the menu are separate steps: this call does only the first,
// and the scene is still the menu a frame later. It also removes the object tagged Player, and the
// case without one shows that its absence does not stop the rest.
TEST_P(LoadLevel, StoresTheTrackRunsTheClockAndLoadsNothing) {
    const bool withPlayer = GetParam().withPlayer;
    openMenu({.money1M = false,
              .tweak = [withPlayer](engine::Scene& s, game::MenuManager&, game::PlayerSelector&) {
                  if (withPlayer) s.createObject("ShowroomCar").tag = "Player";
              }});
    // Set after opening, because the menu's first frame would restore the clock and sound itself
    // and hide whether this call does.
    engine::Time::setTimeScale(0.0f);
    engine::AudioListener::setPaused(true);
    menu().loadLevel(3);
    EXPECT_EQ(stored(keys::kLevelActual), 3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::paused());
    frame();
    EXPECT_EQ(app.world.findAny("ShowroomCar"), nullptr);
    EXPECT_EQ(sceneName(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Both, LoadLevel,
                         ::testing::Values(LoadLevelCase{"WithPlayer", true},
                                           LoadLevelCase{"WithoutPlayer", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainMenu, LoadSceneShowsTheLoadingScreenUntilTheRaceReplacesTheMenu) {
    store(keys::kSmokeCanvasInt, 1);
    openMenu();
    menu().loadScene(2);
    EXPECT_TRUE(active("LoadingCanvas"));
    EXPECT_FALSE(active("MainMenuCanvas"));
    // Kept in a local because the menu that started the load is gone by the time the final state
    // is read.
    auto op = menu().loadOperation();
    ASSERT_TRUE(op);
    float last = 0.0f;
    // The limit of 120 frames keeps a load that never finishes from hanging the test; the scene
    // check after the loop then fails. Until the swap, progress may stand still but not fall.
    for (int i = 0; i < 120 && sceneName() == "Menu"; ++i) {
        EXPECT_GE(op->progress, last);
        last = op->progress;
        frame();
    }
    EXPECT_EQ(sceneName(), "Race");
    EXPECT_TRUE(op->done);
    EXPECT_EQ(op->progress, 1.0f);
}

struct AdsCase {
    std::string name;
    bool withController;
};

class AdsSettings : public MenuTestBase, public ::testing::WithParamInterface<AdsCase> {};

// The stored consent value must go from 1 to -1 at once, before the scene changes. The controller
// would outlive the load, so it has to be removed explicitly; without a controller the path to the
// start scene must work just the same.
TEST_P(AdsSettings, AsksForConsentAgainInTheStartScene) {
    store(keys::kNpa, 1);
    openMenu();
    if (GetParam().withController) {
        engine::GameObject& ads = app.world.createObject("AdsController");
        ads.tag = "AdsTag";
        app.world.dontDestroyOnLoad(ads);  // as the controller survives loads in the game
    }
    menu().buttonOpenAdsSettings();
    EXPECT_EQ(stored(keys::kNpa), -1);
    frame();
    EXPECT_EQ(sceneName(), "Start");
    EXPECT_EQ(app.world.findAny("AdsController"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Both, AdsSettings,
                         ::testing::Values(AdsCase{"WithController", true},
                                           AdsCase{"WithoutController", false}),
                         [](const auto& info) { return info.param.name; });

// The reference left null is the total points label. The first frame stops there, so the order
// shows in the results: the question and its flag come before that label and are done, while the
// best-score labels come after it and stay empty.
TEST_F(MainMenu, AMissingCanvasStopsTheFirstFrameAfterTheStepsBeforeIt) {
    openMenu({.money1M = false,
              .tweak = [](engine::Scene&, game::MenuManager& m, game::PlayerSelector&) {
                  m.totalGDPText = nullptr;
              }});
    EXPECT_TRUE(active("SmokeCanvas"));
    EXPECT_EQ(stored(keys::kSmokeCanvasInt), 1);
    EXPECT_EQ(text("TextBestTrack1"), "");  // after the stop: not reached
    EXPECT_EQ(text("TextMoney"), "$0");     // the per-frame pass still runs
}

TEST_F(MainMenu, UrlManagerHandsTheAddressToThePlatformUnchanged) {
    std::vector<std::string> opened;
    app.world.openUrlHandler = [&opened](const std::string& url) { opened.push_back(url); };
    openMenu();
    // Spaces, quotes and a semicolon show that the text is neither escaped nor cut on its way to
    // the handler.
    const std::string odd = "https://example.org/a b?c=\"d\";rm -rf /";
    menu().urlManager(odd);
    // Calling by method name must take the same route as the direct call, so both addresses end up
    // in the list, in call order.
    EXPECT_TRUE(menu().callMethod("urlManager", std::string("https://example.org/privacy")));
    EXPECT_EQ(opened, (std::vector<std::string>{odd, "https://example.org/privacy"}));
}

// Unlike back on the main menu, this button requests the quit straight away, without a question.
TEST_F(MainMenu, ExitQuitsTheGame) {
    openMenu();
    menu().exitGameButton();
    EXPECT_TRUE(app.world.quitRequested);
}

}  // namespace
}  // namespace menutest
