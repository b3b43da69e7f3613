// The camera action steps the race camera through its views, and the next race opens on the view
// the player left.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/core/PrefsKeys.h"
#include "game/race/CameraViews.h"
#include "tests/game/RaceTestBase.h"
#include "vehicle/ChaseCamera.h"

namespace gametest {
namespace {

namespace keys = game::keys;
using game::CameraViews;

// Puts a chase camera and the view switcher on one object, then presses the camera key or stores a
// view beforehand and compares the result with the kViews table. The scene owns both components;
// the fixture keeps plain pointers that start() fills, so start() must run before expectView.
class RaceCameraViews : public RaceTestBase {
  protected:
    void start() {
        startRace(
            {.cars = 8, .tracks = 7, .tweak = [this](engine::Scene& s, game::GameController&) {
                 auto& cam = s.createObject("RaceCamera");
                 chase_ = &cam.addComponent<vehicle::ChaseCamera>();
                 views_ = &cam.addComponent<CameraViews>();
                 views_->camera = chase_;
             }});
    }
    void pressCamera() {
        engine::Input::injectKey(engine::Key::C, true);
        frame();
        engine::Input::injectKey(engine::Key::C, false);
        frame();
    }
    // Checks the index and the camera's actual settings, so a step that changes one without the
    // other fails. v indexes kViews directly and must be in range.
    void expectView(int v) {
        EXPECT_EQ(views_->view(), v);
        EXPECT_EQ(chase_->distance, CameraViews::kViews[v].distance);
        EXPECT_EQ(chase_->height, CameraViews::kViews[v].height);
        EXPECT_EQ(chase_->lookHeight, CameraViews::kViews[v].lookHeight);
    }
    vehicle::ChaseCamera* chase_ = nullptr;
    CameraViews* views_ = nullptr;
};

TEST_F(RaceCameraViews, TheCameraKeyStepsRoundTheViewsAndStoresEach) {
    start();
    expectView(0);
    // Opening on the default view writes nothing; a value appears with the first press.
    EXPECT_FALSE(isStored(keys::kCameraView));
    // Three presses go 0 to 1 to 2 and wrap to 0.
    for (int expected : {1, 2, 0}) {
        pressCamera();
        expectView(expected);
        EXPECT_EQ(stored(keys::kCameraView), expected);
    }
}

TEST_F(RaceCameraViews, HoldingTheKeyStepsOnce) {
    start();
    engine::Input::injectKey(engine::Key::C, true);
    // A step on each of the 20 held frames would end on view 20 % 3 = 2, so view 1 shows that one
    // press counts once.
    frames(20);
    expectView(1);
}

struct StoredView {
    int stored;
    int opens;
};

class RaceCameraStoredView : public RaceCameraViews,
                             public ::testing::WithParamInterface<StoredView> {};

TEST_P(RaceCameraStoredView, OpensOnTheStoredViewOrTheChase) {
    // Stored before start(), because the view is picked as the race opens.
    store(keys::kCameraView, GetParam().stored);
    start();
    expectView(GetParam().opens);
}

// 3 is one past the last view and -1 is below the first; both open on view 0.
INSTANTIATE_TEST_SUITE_P(Stored, RaceCameraStoredView,
                         ::testing::Values(StoredView{1, 1}, StoredView{2, 2}, StoredView{3, 0},
                                           StoredView{-1, 0}),
                         [](const testing::TestParamInfo<StoredView>& info) {
                             const int v = info.param.stored;
                             // Test names can't contain a minus sign, so -1 becomes StoredMinus1.
                             return "Stored" +
                                    (v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v));
                         });

}  // namespace
}  // namespace gametest
