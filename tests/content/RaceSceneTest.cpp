// The race scene builds headless from the shipped data, with every object the scripts name, all
// cars and tracks waiting inactive, and the chosen pair switched on by the race controller.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "content/race/RaceCars.h"
#include "content/race/RaceScene.h"
#include "content/start/Scenes.h"
#include "content/track/PracticePad.h"
#include "content/track/TrackInfo.h"
#include "content/trackscene/TrackBuilder.h"
#include "content/trackscene/TrackSigns.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PrefsKeys.h"
#include "game/race/GameController.h"
#include "tests/content/ContentTestWorld.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleVisualEffects.h"

namespace {

using engine::GameObject;

// Every test here loads the race through open(), then looks objects up by name in the world. Prefs
// that choose the car, the track, the controls or the smoke are written before open(), so that the
// scene starts with them. Tests that depend on the controller's or the camera's work run a few
// frames after it, while those that read the built objects alone run none.
class RaceScene : public contenttest::ContentTestWorld {
  protected:
    // Adds a scene and loads it at once: the objects can be found when this returns, with no frame
    // run. It may be called many times in one test, and each call loads the index it has just been
    // given. The builder keeps a reference to the shared content, so that content has to outlive
    // the world's use of the scene.
    void open() {
        const auto& content = contenttest::raceContent();
        int index = app.world.addScene(
            "Race", [&content](engine::Scene& s) { content::buildRaceScene(s, content); });
        app.world.loadSceneNow(index);
    }
    // The controller belongs to the scene just opened, so fetch it again after another open()
    // instead of keeping the reference.
    game::GameController& controller() {
        return *find("GameController").getComponent<game::GameController>();
    }
};

// These are looked up with findAny and need not be active: FinalLapSign, for one, waits hidden.
// Renaming an object in the scene means renaming it here.
const char* const kRaceNames[] = {"GameCanvas",
                                  "PauseCanvas",
                                  "GameOverCanvas",
                                  "FinishCanvas",
                                  "ControlsArrows",
                                  "ControlsSteering",
                                  "SmokeEmitter",
                                  "FinalLapSign",
                                  "ButtonPause",
                                  "ButtonContinue",
                                  "ButtonRestart",
                                  "ButtonExitLevel",
                                  "ButtonMenu",
                                  "ButtonSmokeOn",
                                  "ButtonSmokeOff",
                                  "TextKmh",
                                  "TextMph",
                                  "TextCarAngle",
                                  "TextGear",
                                  "TextRpm",
                                  "TextPoints",
                                  "TextRunMoney",
                                  "TextDriftPointsEarned",
                                  "TextMoneyEarned",
                                  "TextGlobalDriftPoints",
                                  "TextTotalMoney"};

TEST_F(RaceScene, HasEveryObjectTheScriptsName) {
    open();
    for (const char* name : kRaceNames) EXPECT_NE(app.world.findAny(name), nullptr) << name;
    // Finding an object by name does not show that it can display anything, so the labels from the
    // list above must also carry a Text component.
    for (const char* label :
         {"TextKmh", "TextMph", "TextCarAngle", "TextGear", "TextRpm", "TextPoints", "TextRunMoney",
          "TextDriftPointsEarned", "TextMoneyEarned", "TextGlobalDriftPoints", "TextTotalMoney"})
        EXPECT_NE(find(label).getComponent<engine::Text>(), nullptr) << label;
    // A button with no handler would look right and ignore the player. This proves that something
    // is wired to each one; the next test clicks some of them to see what it does.
    for (const char* button : {"ButtonPause", "ButtonContinue", "ButtonRestart", "ButtonExitLevel",
                               "ButtonMenu", "ButtonSmokeOn", "ButtonSmokeOff"}) {
        auto* b = find(button).getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << button;
        EXPECT_FALSE(b->onClick.empty()) << button << " does nothing";
    }
}

// The race's buttons, clicked as a player would, reach the operations they name: the pause, the
// smoke switch on the pause screen, continuing.
TEST_F(RaceScene, TheButtonsDoWhatTheySay) {
    // Smoke starts switched on, so the first click on ButtonSmokeOff makes a real change and the
    // stored value goes 1, 0, 1.
    store("Smoke", 1);
    open();
    frames(2);
    // An ASSERT inside a lambda returns from the lambda alone, so a missing button is reported and
    // its click skipped, while the test goes on to the checks that follow.
    const auto click = [this](const char* name) {
        auto* b = find(name).getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    click("ButtonPause");
    EXPECT_TRUE(find("PauseCanvas").activeSelf());
    // The pause stops the world's clock. No frame runs between the clicks below, so each handler
    // has to take effect within the click itself, with time standing still.
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    click("ButtonSmokeOff");
    EXPECT_FALSE(find("SmokeEmitter").activeSelf());
    // The fallback of -1 is neither of the stored values, so a key that was never written fails
    // the check instead of passing as off.
    EXPECT_EQ(engine::Prefs::current().readInt("Smoke", -1), 0);
    click("ButtonSmokeOn");
    EXPECT_TRUE(find("SmokeEmitter").activeSelf());
    EXPECT_EQ(engine::Prefs::current().readInt("Smoke", -1), 1);
    click("ButtonContinue");
    EXPECT_FALSE(find("PauseCanvas").activeSelf());
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
}

// The tachometer and the first race's controls hint never sit under a panel, a driving control
// or the pause button, so nothing covers the speed, the needle or the hint's text, in either
// orientation and with either control set.
TEST_F(RaceScene, TheTachometerAndTheHintAreClearOfEverythingElse) {
    // Both checked objects are in this list too, so the tachometer is compared with the hint and
    // the hint with the tachometer. The name test in the inner loop keeps each from being compared
    // with itself, which would count as an overlap.
    const char* const others[] = {"ScorePanel",     "AnglePanel",  "NitroGauge",      "ButtonPause",
                                  "ButtonThrottle", "ButtonBrake", "ButtonHandbrake", "ButtonNitro",
                                  "ButtonLeft",     "ButtonRight", "SteeringWheel",   "Tachometer",
                                  "ControlsHint"};
    // Two window shapes with two control sets make four openings. The size and the control set are
    // both in place before the scene opens.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::setSize(w, h);
        for (int controls : {1, 2}) {
            engine::Prefs::current().writeInt(game::keys::kMobileControls, controls);
            open();
            frame();
            frame();
            for (const char* checked : {"Tachometer", "ControlsHint"}) {
                // The rectangle of a hidden object could pass without proving anything, so both
                // must be showing before their places are compared.
                ASSERT_TRUE(find(checked).activeInHierarchy()) << checked;
                const engine::Rect r =
                    find(checked).getComponent<engine::RectTransform>()->screenRect();
                for (const char* name : others) {
                    engine::GameObject* o = app.world.findAny(name);
                    // Controls of the set not in use may be inactive or absent, and they cover
                    // nothing. The null test has to come before activeInHierarchy().
                    if (std::string(name) == checked || !o || !o->activeInHierarchy()) continue;
                    EXPECT_FALSE(r.overlaps(o->getComponent<engine::RectTransform>()->screenRect()))
                        << checked << " over " << name << " at " << w << "x" << h << ", controls "
                        << controls;
                }
            }
        }
    }
    // The screen size is static and would carry over into later tests in the same process, so it
    // is put back.
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The first race's lesson, shown once the controls hint has gone, sits clear of the panels, the
// driving controls and the tachometer too, in either orientation and with either control set.
TEST_F(RaceScene, TheFirstRaceLessonIsClearOfEverythingElse) {
    const char* const others[] = {"ScorePanel",     "AnglePanel",  "NitroGauge",      "ButtonPause",
                                  "ButtonThrottle", "ButtonBrake", "ButtonHandbrake", "ButtonNitro",
                                  "ButtonLeft",     "ButtonRight", "SteeringWheel",   "Tachometer"};
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::setSize(w, h);
        for (int controls : {1, 2}) {
            engine::Prefs::current().writeInt(game::keys::kMobileControls, controls);
            // The lesson waits for the hint to be over: marking the hint as shown and the lesson
            // as not yet shown brings the lesson up at the start.
            engine::Prefs::current().writeInt(game::keys::kControlsHintShown, 1);
            engine::Prefs::current().writeInt(game::keys::kDriftGuideShown, 0);
            open();
            frame();
            frame();
            // Both the lesson and its zones part must be up, or the overlap checks would measure
            // something the player does not see.
            ASSERT_TRUE(find("DriftGuide").activeInHierarchy());
            ASSERT_TRUE(find("DriftGuideZones").activeInHierarchy());
            const engine::Rect r =
                find("DriftGuide").getComponent<engine::RectTransform>()->screenRect();
            for (const char* name : others) {
                engine::GameObject* o = app.world.findAny(name);
                if (!o || !o->activeInHierarchy()) continue;
                EXPECT_FALSE(r.overlaps(o->getComponent<engine::RectTransform>()->screenRect()))
                    << "the lesson over " << name << " at " << w << "x" << h << ", controls "
                    << controls;
            }
        }
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// In a sprint's first frame the START banner is whole on the screen, under the top panels (score,
// angle), not cut off by the top edge.
TEST_F(RaceScene, TheFirstFrameShowsTheWholeStartBanner) {
    const auto& tracks = contenttest::raceContent().tracks;
    // Closed circuits are skipped below, so this count lets the test fail at the end if no sprint
    // was left to check.
    int sprints = 0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const content::TrackData& track = *tracks[t];
        if (track.closed) continue;
        ++sprints;
        SCOPED_TRACE(track.name);
        store(game::keys::kLevelActual, static_cast<int32_t>(t));
        open();
        // Exactly one frame, because the claim is about the first picture the player gets, before
        // the camera has had more frames to move.
        frame();
        const engine::Camera* camera = find("MainCamera").getComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        const auto corners = content::TrackSigns::bannerCorners(
            track, track.start + content::TrackSigns::kStartGantryAhead,
            content::GantryStyle::Start);
        // The box starts inside out, minimum at the far edge and maximum at zero, and each corner
        // widens it. On a 1280 wide screen, corners at x 400 and 900 give 400 to 900; a corner at
        // 1300 raises x1 to 1300, which is past the edge and fails below.
        float x0 = screen.x, y0 = screen.y, x1 = 0.0f, y1 = 0.0f;
        for (const engine::Vec3& c : corners) {
            const engine::Vec3 p = camera->worldToScreenPoint(c, screen);
            // A point behind the camera can still project to coordinates that lie on the screen,
            // so each corner must have positive depth before its x and y mean anything.
            EXPECT_GT(p.z, 0.0f);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        EXPECT_GE(x0, 0.0f);
        EXPECT_LE(x1, screen.x);
        EXPECT_GE(y0, 0.0f);
        // Screen y grows upwards here, so the largest y is the banner's top edge.
        EXPECT_LE(y1, screen.y) << "cut off by the top edge";
        const engine::Rect banner(x0, y0, x1 - x0, y1 - y0);
        for (const char* name : {"ScorePanel", "AnglePanel", "NitroGauge"})
            EXPECT_FALSE(
                banner.overlaps(find(name).getComponent<engine::RectTransform>()->screenRect()))
                << "under " << name;
        app.world.unloadAll();
    }
    EXPECT_GT(sprints, 0);
}

// A drift's pop-up stands over the car on the grid, at both window shapes; the chain under it
// keeps off the car's roof too.
TEST_F(RaceScene, TheDriftPopupSitsOverTheCar) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::setSize(w, h);
        open();
        frame();
        frame();
        const engine::Camera* camera = find("MainCamera").getComponent<engine::Camera>();
        const game::GameController& gc = controller();
        // The car's position is read through this reference, so it must be set before going on;
        // the controller has had two frames by now.
        ASSERT_TRUE(gc.target);
        const engine::Vec3 car = gc.target->transform().position();
        const engine::Vec2 screen(static_cast<float>(w), static_cast<float>(h));
        // The roof is taken as a point 1.5 above the car's own position, projected to the screen.
        // Both labels are measured from that point, not from the car's mesh.
        const engine::Vec3 roof =
            camera->worldToScreenPoint(car + engine::Vec3(0, 1.5f, 0), screen);
        // No drift is driven here, and the labels are not required to be showing: what is checked
        // is where their rectangles lie.
        for (const char* name : {"DriftPopup", "DriftChain"}) {
            const engine::Rect r = find(name).getComponent<engine::RectTransform>()->screenRect();
            EXPECT_GE(r.y, roof.y) << name << " is over the roof";
            // The gap may be up to a quarter of the screen's height: 180 pixels at 1280x720 and
            // 320 at 720x1280. Across the screen the label needs to span the roof point, not to be
            // centred on it.
            EXPECT_LT(r.y - roof.y, 0.25f * screen.y) << name << " near it";
            EXPECT_LE(r.x, roof.x);
            EXPECT_GE(r.xMax(), roof.x);
        }
        app.world.unloadAll();
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The race's messages (the zone banner, a drift's pop-up, the track's name) never sit under a
// driving control or the pause button, in either orientation and with either control set, nor
// on a squarish window where the thumb-sized controls meet in the middle of the bottom edge.
TEST_F(RaceScene, TheRaceMessagesAreClearOfTheControls) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}, std::pair{1000, 1000},
                        std::pair{1024, 768}}) {
        engine::Screen::setSize(w, h);
        for (int controls : {1, 2}) {
            engine::Prefs::current().writeInt(game::keys::kMobileControls, controls);
            open();
            frame();
            frame();
            // These messages come and go during a run; the zone banner, for one, stays hidden
            // until scoring is armed. Their rectangles are compared where they would appear, while
            // the controls count only if active.
            for (const char* shown : {"ZoneBanner", "DriftPopup", "TextTrackName"}) {
                const engine::Rect r =
                    find(shown).getComponent<engine::RectTransform>()->screenRect();
                for (const char* name :
                     {"ButtonPause", "ButtonThrottle", "ButtonBrake", "ButtonHandbrake",
                      "ButtonNitro", "ButtonLeft", "ButtonRight", "SteeringWheel"}) {
                    engine::GameObject* o = app.world.findAny(name);
                    if (!o || !o->activeInHierarchy()) continue;
                    EXPECT_FALSE(r.overlaps(o->getComponent<engine::RectTransform>()->screenRect()))
                        << shown << " under " << name << " at " << w << "x" << h << ", controls "
                        << controls;
                }
            }
        }
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// On a screen with cut-outs every panel, gauge and button of the race keeps inside the safe area.
TEST_F(RaceScene, TheHudAndControlsKeepInsideTheSafeArea) {
    // Four different values, so that an inset applied to the wrong side does not pass by chance.
    const engine::ScreenInsets insets{140.0f, 60.0f, 40.0f, 30.0f};
    engine::Screen::setSafeInsets(insets);
    for (int controls : {1, 2}) {
        engine::Prefs::current().writeInt(game::keys::kMobileControls, controls);
        open();
        frame();
        frame();
        for (const char* name : {"ScorePanel", "NitroGauge", "AnglePanel", "Tachometer",
                                 "ButtonPause", "ButtonThrottle", "ButtonBrake", "ButtonHandbrake",
                                 "ButtonNitro", "ButtonLeft", "ButtonRight", "SteeringWheel"}) {
            engine::GameObject* o = app.world.findAny(name);
            if (!o || !o->activeInHierarchy()) continue;
            const engine::Rect r = o->getComponent<engine::RectTransform>()->screenRect();
            // The limits are written for a 1280x720 window, which this test does not set itself:
            // it relies on the default size being in force. With a right inset of 60 a button may
            // reach x 1220, plus half a pixel for rounding. As y counts from the bottom, r.y
            // answers to the bottom inset and yMax to the top one.
            EXPECT_TRUE(r.x >= insets.left - 0.5f && r.xMax() <= 1280.0f - insets.right + 0.5f &&
                        r.y >= insets.bottom - 0.5f && r.yMax() <= 720.0f - insets.top + 0.5f)
                << name << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height
                << ", controls " << controls;
        }
    }
    // The insets are static like the screen size, so later tests need them cleared.
    engine::Screen::setSafeInsets({});
}

// Each end-of-run and pause screen keeps its buttons inside its panel, in either orientation.
TEST_F(RaceScene, TheScreensKeepTheirButtonsInsideTheirPanels) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::setSize(w, h);
        open();
        frame();
        for (const char* screen : {"PauseCanvas", "GameOverCanvas", "FinishCanvas"}) {
            engine::GameObject& canvas = find(screen);
            // The screen is switched on by hand, which spares the test from pausing, failing or
            // finishing a run, and is switched off again before the next one so that they are
            // looked at one at a time.
            canvas.setActive(true);
            engine::GameObject* panel = canvas.transform().find("Panel")
                                            ? &canvas.transform().find("Panel")->gameObject()
                                            : nullptr;
            ASSERT_NE(panel, nullptr) << screen;
            const engine::Rect p = panel->getComponent<engine::RectTransform>()->screenRect();
            for (engine::Button* b : panel->getComponentsInChildren<engine::Button>()) {
                const engine::Rect r =
                    b->gameObject().getComponent<engine::RectTransform>()->screenRect();
                // A button may touch its panel's edge but not pass it; there is no rounding
                // allowance here.
                EXPECT_TRUE(r.x >= p.x && r.xMax() <= p.xMax() && r.y >= p.y &&
                            r.yMax() <= p.yMax())
                    << b->gameObject().name << " on " << screen << " at " << w << "x" << h;
            }
            canvas.setActive(false);
        }
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(RaceScene, ControllerHoldsEveryCarAndTrackInOrder) {
    open();
    auto& gc = controller();
    // The sizes are asserted first because the loops and levels[7] below index by them. Order
    // matters as much as number: the stored car and track are indexes into these two lists.
    ASSERT_EQ(gc.coches.size(), 8u);
    // The seven tracks, then the practice pad as index 7.
    ASSERT_EQ(gc.levels.size(), 8u);
    EXPECT_EQ(gc.levels[7]->name, content::PracticePad::kObjectName);
    for (size_t i = 0; i < gc.coches.size(); ++i)
        EXPECT_EQ(gc.coches[i]->name, content::RaceCars::objectName(static_cast<int>(i)));
    // The loop stops before the practice pad at index 7, which has no entry in the content's list
    // of tracks.
    for (size_t i = 0; i < 7; ++i) {
        const auto* info = gc.levels[i]->getComponent<content::TrackInfo>();
        ASSERT_NE(info, nullptr);
        // Addresses are compared, so the scene has to refer to the shared track data itself; an
        // equal copy would fail.
        EXPECT_EQ(&info->data(), contenttest::raceContent().tracks[i].get());
    }
    for (auto* ref : {&gc.gameCanvas, &gc.pauseGameCanvas, &gc.gameOverCanvas, &gc.finishCanvas,
                      &gc.mobileControlArrows, &gc.mobileControlSteering, &gc.smokeEmiter})
        EXPECT_TRUE(*ref);
    for (auto* ref :
         {&gc.driftPointsEarned, &gc.moneyEarned, &gc.globalDriftPoints, &gc.totalMoney})
        EXPECT_TRUE(*ref);
}

TEST_F(RaceScene, EveryCarHasATaggedTriggerAndTheSceneSmoke) {
    open();
    for (auto& ref : controller().coches) {
        GameObject& car = *ref;
        int sensors = 0;
        // Cars not chosen are inactive, so the search is told to include inactive objects;
        // otherwise their triggers would not be counted.
        for (auto* c : car.getComponentsInChildren<engine::Collider>(true)) {
            if (c->gameObject().tag != "PlayerCollider") continue;
            EXPECT_TRUE(c->isTrigger());
            ++sensors;
        }
        EXPECT_EQ(sensors, 1) << car.name;
        auto* fx = car.getComponent<vehicle::VehicleVisualEffects>();
        ASSERT_NE(fx, nullptr);
        // All cars point to the one emitter in the scene, the same object that the smoke buttons
        // switch on and off.
        EXPECT_EQ(fx->smokeEmitter.get(), &find("SmokeEmitter"));
        EXPECT_TRUE(fx->lucesFreno) << car.name;
    }
}

// Both are indexes from 0, while the test names count from 1: Choice{3, 2} runs as Car4OnTrack3.
struct Choice {
    int car, track;
};

// RaceScene already derives from a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RaceChoice : public RaceScene, public ::testing::WithParamInterface<Choice> {};

TEST_P(RaceChoice, TheChosenCarAndTrackAreSwitchedOnAndFollowed) {
    store("CocheActivar", GetParam().car);
    store("levelActual", GetParam().track);
    open();
    frames(3);
    auto& gc = controller();
    // The loops go through all cars and all levels, so they also prove that everything not chosen
    // is off, the practice pad included.
    for (size_t i = 0; i < gc.coches.size(); ++i)
        EXPECT_EQ(gc.coches[i]->activeInHierarchy(), static_cast<int>(i) == GetParam().car) << i;
    for (size_t i = 0; i < gc.levels.size(); ++i)
        EXPECT_EQ(gc.levels[i]->activeInHierarchy(), static_cast<int>(i) == GetParam().track) << i;
    ASSERT_NE(content::TrackInfo::active(), nullptr);
    EXPECT_EQ(&content::TrackInfo::active()->data(),
              contenttest::raceContent().tracks[GetParam().track].get());
    // The chosen track's sky, the chase camera on the chosen car, the controller reading it.
    ASSERT_NE(engine::SunLight::main(), nullptr);
    // The light's parent object must be active as well, which ties the main sun to a sky that is
    // really switched on.
    EXPECT_TRUE(engine::SunLight::main()
                    ->gameObject()
                    .transform()
                    .parent()
                    ->gameObject()
                    .activeInHierarchy());
    auto* chase = find("MainCamera").getComponent<vehicle::ChaseCamera>();
    EXPECT_EQ(chase->target.get(), gc.coches[GetParam().car].get());
    EXPECT_TRUE(gc.target);
    // Only the chosen track's sign exists as an active object, and it waits hidden.
    EXPECT_EQ(app.world.findActive("FinalLapSign"), nullptr);
    EXPECT_TRUE(find("GameCanvas").activeInHierarchy());
}

// The pairs include both ends of the lists, first car on first track and last on last. A track
// here must be 0 to 6: the test looks it up in the content's tracks, where the practice pad's
// index 7 has no entry.
INSTANTIATE_TEST_SUITE_P(Choices, RaceChoice,
                         ::testing::Values(Choice{0, 0}, Choice{3, 2}, Choice{7, 6}, Choice{5, 4}),
                         [](const ::testing::TestParamInfo<Choice>& i) {
                             return "Car" + std::to_string(i.param.car + 1) + "OnTrack" +
                                    std::to_string(i.param.track + 1);
                         });

// A race builds only the track it races; another one switched on later is built then, once, and
// whole (its road collider, its finish chain wired to the controller).
TEST_F(RaceScene, OnlyTheRacedTrackIsBuiltAndAnotherIsBuiltOnceWhenSwitchedOn) {
    store("levelActual", 2);
    open();
    frames(2);
    auto& gc = controller();
    // The number of children tells whether a track has been built: one not yet built is an object
    // with none under it.
    auto children = [&](size_t i) { return gc.levels[i]->transform().children().size(); };
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(children(i) > 0, i == 2) << "track " << i + 1;

    GameObject& other = *gc.levels[5];
    // The count is read with no frame in between, so switching the track on has to build it within
    // this call.
    other.setActive(true);
    const size_t built = children(5);
    EXPECT_GT(built, 0u);
    auto colliders = other.getComponentsInChildren<engine::MeshCollider>(false);
    EXPECT_FALSE(colliders.empty());
    GameObject* finish = other.findChild(content::TrackBuilder::kFinishLine);
    ASSERT_NE(finish, nullptr);
    // Off and on again: a second build would add its children to the first, and the count below
    // would no longer match.
    other.setActive(false);
    other.setActive(true);
    frames(1);
    EXPECT_EQ(children(5), built);
}

// The distance bar runs from a track's start to its finish, and the run's money is paid there;
// the practice pad has neither a finish nor a payout.
TEST_F(RaceScene, TheProgressBarAndRunMoneyShowOnTheTracksButNotOnThePracticePad) {
    // Index 7 is the practice pad. The others are the first track and one from the middle of the
    // list.
    for (auto [track, shown] : {std::pair{0, true}, std::pair{4, true}, std::pair{7, false}}) {
        store("levelActual", track);
        open();
        frames(2);
        EXPECT_EQ(find("ProgressBar").activeInHierarchy(), shown) << "track index " << track;
        EXPECT_EQ(find("TextRunMoney").activeInHierarchy(), shown) << "track index " << track;
    }
}

// On the practice pad the messages work as on a track: its name at the start, and while a zone
// has armed scoring a banner (naming no zone: the pad's can be driven in any order).
TEST_F(RaceScene, ThePracticePadShowsItsNameAndTheZoneBanner) {
    store("levelActual", 7);
    open();
    frames(2);
    ASSERT_TRUE(find("TextTrackName").activeInHierarchy());
    EXPECT_EQ(find("TextTrackName")
                  .transform()
                  .find("Name")
                  ->gameObject()
                  .getComponent<engine::Text>()
                  ->text,
              contenttest::raceContent().practice.name);
    EXPECT_FALSE(find("ZoneBanner").activeInHierarchy());
    // Writing the flag stands in for driving into a zone; the banner picks it up on the next
    // frame.
    store(game::keys::kDriftPointsReady, 1);
    frames(1);
    ASSERT_TRUE(find("ZoneBanner").activeInHierarchy());
    EXPECT_EQ(find("ZoneBanner")
                  .transform()
                  .find("Label")
                  ->gameObject()
                  .getComponent<engine::Text>()
                  ->text,
              "DRIFT ZONE");
}

// The renderer skips a mesh whose box is outside the view, so a mesh whose box does not hold its
// vertices (an empty box: never computed) is never drawn. Every track and the practice pad.
TEST_F(RaceScene, EveryTrackMeshHasABoxHoldingItsVertices) {
    // A race builds just the track it uses, so each of the eight has to be opened in turn to have
    // meshes to look at. Index 7 works here because the level comes from the controller's list.
    for (int track = 0; track < 8; ++track) {
        store("levelActual", track);
        open();
        frames(1);
        GameObject& level = *controller().levels[static_cast<size_t>(track)];
        int drawn = 0;
        for (const auto* r : level.getComponentsInChildren<engine::MeshRenderer>()) {
            ASSERT_TRUE(r->mesh) << r->gameObject().name;
            const engine::Mesh& m = *r->mesh;
            // A mesh without vertices has nothing to draw and no box to hold. The count of the
            // rest makes sure that a level with no geometry at all does not pass.
            if (m.vertices.empty()) continue;
            ++drawn;
            const engine::Bounds& b = m.bounds();
            ASSERT_FALSE(b.empty()) << m.name << " on track index " << track;
            for (const engine::Vertex& v : m.vertices) {
                const engine::Vec3 p = v.position;
                // The limits are inclusive, so a flat mesh whose lowest and highest y are equal
                // passes. ASSERT ends the test at the first vertex outside, which saves a message
                // for each one that follows.
                ASSERT_TRUE(p.x >= b.min.x && p.y >= b.min.y && p.z >= b.min.z && p.x <= b.max.x &&
                            p.y <= b.max.y && p.z <= b.max.z)
                    << m.name << " on track index " << track;
            }
        }
        EXPECT_GT(drawn, 0) << "track index " << track;
    }
}

TEST_F(RaceScene, ACarOnTheGridRestsOnTheRoad) {
    for (int track : {0, 3, 6}) {
        store("CocheActivar", 1);
        store("levelActual", track);
        open();
        frames(90);  // a second and a half on the grid
        GameObject& car = *controller().coches[1];
        const auto& line =
            contenttest::raceContent().tracks[static_cast<size_t>(track)]->centerLine();
        // Projecting onto the centre line turns the world position into a height and a sideways
        // offset relative to the track, so the same limits serve wherever the start lies. The
        // offset is signed, hence the abs.
        const auto where = line.project(car.transform().position());
        EXPECT_NEAR(where.height, 0.0f, 0.3f) << "track " << track;
        EXPECT_LT(std::abs(where.lateral), 1.0f) << "track " << track;
        // Waiting on the grid must not end the run either.
        EXPECT_FALSE(find("GameOverCanvas").activeInHierarchy()) << "track " << track;
    }
}

// A plain TEST with its own headless app, as it needs the scene list and not a loaded race. The
// indexes are checked as well as the number, since scenes are loaded by index and a change of
// order would open the wrong one.
TEST(Scenes, RegisterTheBuildList) {
    testsupport::HeadlessFixture app;
    ASSERT_EQ(content::registerScenes(app.world, {}), "");
    ASSERT_EQ(app.world.sceneCount(), 3);
    EXPECT_EQ(app.world.buildIndexOf("Start"), 0);
    EXPECT_EQ(app.world.buildIndexOf("Menu"), 1);
    EXPECT_EQ(app.world.buildIndexOf("Race"), 2);
}

}  // namespace
