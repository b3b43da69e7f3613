#include <gtest/gtest.h>

#include <chrono>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/quality/DisplaySettings.h"
#include "engine/render/quality/FramePacer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/display/DisplayOptions.h"
#include "game/display/IdleFrameRate.h"
#include "tests/support/HeadlessFixture.h"

using engine::DisplaySettings;

namespace {
class DisplayChoices : public ::testing::Test {
  protected:
    DisplayChoices() {
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        DisplaySettings::reset();
    }
    ~DisplayChoices() override {
        DisplaySettings::reset();
        engine::Prefs::setCurrent(nullptr);
    }
    // One frame of the host: the idle request is read (and cleared) when the frame is shown.
    bool frameIsIdle() {
        app.framesWithInput(1);
        const bool idle = DisplaySettings::idleRequested();
        DisplaySettings::clearIdleRequest();
        return idle;
    }
    game::IdleFrameRate& place(bool menuScene) {
        engine::Scene& scene = app.loadScene("S");
        auto& idle = scene.createObject("Display").addComponent<game::IdleFrameRate>();
        idle.menuScene = menuScene;
        return idle;
    }
    testsupport::HeadlessFixture app;
};
}  // namespace

// A menu idles once no input has come for a moment, and wakes at the next touch.
TEST_F(DisplayChoices, AMenuIdlesWithoutInputAndWakesOnIt) {
    place(true);
    EXPECT_TRUE(frameIsIdle());
    engine::Input::injectPointer(100, 100, true);
    EXPECT_FALSE(frameIsIdle());
    engine::Input::injectPointer(100, 100, false);
    const int awake = static_cast<int>(game::IdleFrameRate::kAwakeSeconds * 60.0f);
    for (int i = 0; i < awake - 2; ++i) EXPECT_FALSE(frameIsIdle()) << i;
    app.framesWithInput(3);
    EXPECT_TRUE(frameIsIdle());
}

// A race idles only while time stands still (pause, finish, game over).
TEST_F(DisplayChoices, ARaceIdlesOnlyWhileTimeStandsStill) {
    place(false);
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(frameIsIdle());
    engine::Time::setTimeScale(0.0f);
    app.framesWithInput(40);
    EXPECT_TRUE(frameIsIdle());
    engine::Time::setTimeScale(1.0f);
    EXPECT_FALSE(frameIsIdle());
}

// The stored choices reach the engine; a value the page does not offer reads as the default; a
// fullscreen switch by key is stored.
TEST_F(DisplayChoices, StoredChoicesReachTheEngineAndTheFullscreenKeyIsStored) {
    struct Case {
        int frameRate, vsync, fullscreen;
        int expectedRate;
        bool expectedVsync, expectedFullscreen;
    };
    for (const Case c : {Case{30, 0, 1, 30, false, true}, Case{0, 1, 0, 0, true, false},
                         Case{45, 1, 0, 60, true, false}, Case{60, 7, 7, 60, true, false}}) {
        engine::Prefs::current().writeInt(game::keys::kFrameRate, c.frameRate);
        engine::Prefs::current().writeInt(game::keys::kVsync, c.vsync);
        engine::Prefs::current().writeInt(game::keys::kFullscreen, c.fullscreen);
        game::DisplayOptions::apply();
        EXPECT_EQ(DisplaySettings::frameRate(), c.expectedRate) << c.frameRate;
        EXPECT_EQ(DisplaySettings::vsync(), c.expectedVsync) << c.vsync;
        EXPECT_EQ(DisplaySettings::fullscreen(), c.expectedFullscreen) << c.fullscreen;
    }
    engine::Prefs::current().writeInt(game::keys::kFullscreen, 0);
    game::DisplayOptions::apply();
    game::DisplayOptions::rememberFullscreenKey();
    DisplaySettings::fullscreenKeyPressed();
    EXPECT_TRUE(DisplaySettings::fullscreen());
    EXPECT_EQ(engine::Prefs::current().readInt(game::keys::kFullscreen), 1);
    DisplaySettings::fullscreenKeyPressed();
    EXPECT_EQ(engine::Prefs::current().readInt(game::keys::kFullscreen), 0);
}

// Asking the pacer for the rate it already keeps does not restart its count (a restart every
// frame would let every frame through at once).
TEST(FramePacer, TheSameRateAgainKeepsPacing) {
    engine::FramePacer pacer(200.0);
    pacer.wait();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        pacer.setRate(200.0);
        pacer.wait();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 4 * 0.005 * 0.8);
}
