// The driving display: the labels, the four drift tiers, the run money, the tachometer needle, the
// overlay switch, and where a missing reference stops a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "game/driving/DriftLog.h"
#include "tests/game/DashboardTestBase.h"
#include "vehicle/VehicleTelemetryReadout.h"

namespace gametest {
namespace {

namespace keys = game::keys;
using DataMode = game::VehicleTelemetry::DataMode;

// Spelled as UTF-8 bytes, so the comparison does not depend on the encoding of the source. U+00BA
// is not the degree sign U+00B0, though the two look alike.
const std::string kDeg = "\xC2\xBA";  // the display's angle sign, U+00BA

class DrivingDisplay : public DashboardTestBase {};

struct LabelCase {
    float kmh, angle;
    const char* kmhText;
    const char* mphText;
    std::string angleText;
};

// Both speeds come from metres per second and are rounded for display: 57 km/h is 15.83 m/s, times
// 2.237 is 35.4, shown as 35 MPH. The angle is forced to 0 below 10 km/h and within one degree of
// straight ahead, and otherwise keeps its sign.
TEST_F(DrivingDisplay, SpeedAndAngleLabels) {
    const LabelCase cases[] = {
        {0.0f, 0.0f, "0", "0 MPH", "0" + kDeg},
        {9.0f, 30.0f, "9", "6 MPH", "0" + kDeg},  // below 10 km/h the angle reads 0
        {10.0f, 30.0f, "10", "6 MPH", "30" + kDeg},
        {57.0f, 0.0f, "57", "35 MPH", "0" + kDeg},
        {50.0f, 1.0f, "50", "31 MPH", "0" + kDeg},  // a degree either way reads straight
        {50.0f, -1.0f, "50", "31 MPH", "0" + kDeg},
        {50.0f, 2.0f, "50", "31 MPH", "2" + kDeg},
        {50.0f, -2.0f, "50", "31 MPH", "-2" + kDeg},
        {50.0f, -27.0f, "50", "31 MPH", "-27" + kDeg},
        {50.0f, 64.0f, "50", "31 MPH", "64" + kDeg},
        // 9.1641 m/s: 20.5001 with the display's factor 2.237, 20.4995 with an exact conversion.
        {32.99076f, 0.0f, "33", "21 MPH", "0" + kDeg},
    };
    openDashboard();
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h, " << c.angle << " deg");
        drive(c.kmh, c.angle);
        frame();
        EXPECT_EQ(text("TextKmh"), c.kmhText);
        EXPECT_EQ(text("TextMph"), c.mphText);
        EXPECT_EQ(text("TextCarAngle"), c.angleText);
    }
}

struct TierCase {
    float angle;
    int points;
};

// Reversing reads as about 180 degrees; travelling backwards is not a drift and pays nothing.
TEST_F(DrivingDisplay, ReversingShowsPositiveKmhNegativeMphAndEarnsNothing) {
    openDashboard();
    frame();
    arm();
    travel(-4.0f, 0.1f);  // 14.4 km/h backwards, travel almost straight behind the car
    EXPECT_EQ(pointsOfOneFrame(), 0);
    EXPECT_EQ(text("TextKmh"), "14");
    EXPECT_EQ(text("TextMph"), "-9 MPH");
    EXPECT_EQ(text("TextCarAngle"), "179" + kDeg);
    // At 40 km/h along the heading (forwards or backwards), travel short of, just past and well
    // past square to the nose.
    const TierCase around[] = {{80, 10}, {92, 0}, {135, 0}, {-80, 10}, {-92, 0}, {-150, 0}};
    for (const TierCase& c : around) {
        SCOPED_TRACE(c.angle);
        const float a = glm::radians(c.angle), along = 40.0f / 3.6f;
        const float forward = std::cos(a) > 0.0f ? along : -along;
        travel(forward, forward * std::tan(a));
        EXPECT_EQ(pointsOfOneFrame(), c.points);
    }
}

// The tiers pay 1, 2, 3 and 4 points and stack: 26 degrees earns 1 + 2 = 3, 36 earns 6 and 46
// earns 10. The first tier starts at 4 degrees on the positive side but at -16 on the negative
// one; the other three are symmetric.
TEST_F(DrivingDisplay, TiersAddUpByAngleAt40Kmh) {
    const TierCase cases[] = {
        {0, 0},   {3, 0},   {4, 1},   {15, 1},  {16, 1},  {25, 1},   {26, 3},   {35, 3},
        {36, 6},  {45, 6},  {46, 10}, {80, 10}, {-3, 0},  {-4, 0},   {-15, 0},  {-16, 1},
        {-25, 1}, {-26, 3}, {-35, 3}, {-36, 6}, {-45, 6}, {-46, 10}, {-80, 10},
    };
    openDashboard();
    frame();
    arm();
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.angle);
        drive(40.0f, c.angle);
        EXPECT_EQ(pointsOfOneFrame(), c.points);
        // The cases share one dashboard, so the total keeps growing from case to case and the
        // stored run points must follow it, not the gain of a single frame.
        EXPECT_EQ(runPoints(), display().points());
        if (display().points() > 0) {
            EXPECT_EQ(text("TextPoints"), std::to_string(display().points()));
        }
    }
}

struct SpeedCase {
    float forward;  // m/s
    int points;
};

// A forward speed whose product with 3.6 in single precision is exactly `kmh`.
float forwardForExactKmh(float kmh) {
    // Division and multiplication each round, so kmh / 3.6f times 3.6f can miss kmh by a float or
    // so. The loop moves one representable float at a time towards the side that is short; 1e9f
    // and -1e9f only give the direction. If no float hits the value exactly, the loop runs out and
    // the result is NaN.
    float f = kmh / 3.6f;
    for (int i = 0; i < 2000; ++i) {
        if (f * 3.6f == kmh) return f;
        f = std::nextafter(f, f * 3.6f < kmh ? 1e9f : -1e9f);
    }
    return NAN;
}

TEST_F(DrivingDisplay, ScoringNeedsMoreThan10Kmh) {
    const struct {
        float kmh;
        bool exact;  // use a speed whose km/h product is exactly kmh (a half)
        const char* shown;
        int points;
    } cases[] = {
        {9.0f, false, "9", 0},   {10.0f, false, "10", 0}, {11.0f, false, "11", 3},
        {10.5f, true, "10", 0},  {11.5f, true, "12", 3},  {12.5f, true, "12", 3},
        {-10.5f, true, "10", 0}, {-11.5f, true, "12", 0},
    };
    openDashboard();
    frame();
    arm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kmh);
        float forward = c.kmh / 3.6f;
        if (c.exact) {
            forward = forwardForExactKmh(c.kmh);
            ASSERT_FALSE(std::isnan(forward));
        }
        // 30 degrees ahead; reversing puts the travel at 150 degrees: backwards, nothing.
        travel(forward, std::fabs(forward) * std::tan(glm::radians(30.0f)));
        EXPECT_EQ(pointsOfOneFrame(), c.points);
        EXPECT_EQ(text("TextKmh"), c.shown);
    }
}

// Only a flag of exactly 1 arms scoring, so 2 and -1 count as disarmed. The 55 stored beforehand
// shows that the frame overwrites the run points with its own total of 0 instead of leaving them
// alone.
TEST_F(DrivingDisplay, DisarmedScoringEarnsNothingButStillWritesTheRunPoints) {
    openDashboard();
    frame();
    for (int flag : {0, 2, -1}) {
        SCOPED_TRACE(flag);
        arm(flag);
        store(keys::kPuntosGanados, 55);
        drive(40.0f, 50.0f);
        EXPECT_EQ(pointsOfOneFrame(), 0);
        EXPECT_EQ(runPoints(), 0);
    }
}

// 50 degrees at 40 km/h would pay 10 points if the old flag were still in force, so the reset has
// to come before the scoring step of the same frame.
TEST_F(DrivingDisplay, TheFirstFrameDisarmsAFlagLeftByAnEarlierRun) {
    arm();
    openDashboard();
    drive(40.0f, 50.0f);
    frame();
    EXPECT_EQ(stored(keys::kDriftPointsReady), 0);
    EXPECT_EQ(display().points(), 0);
    EXPECT_EQ(runPoints(), 0);
}

struct MoneyCase {
    int tens, ones;  // frames earning 10 and 1
    const char* money;
};

// Integer division by five drops the rest: 4 points give 0, 9 give 1, and twelve frames of 10 plus
// five of 1 make 125 points and 25$.
TEST_F(DrivingDisplay, RunMoneyIsOneUnitPerFivePointsWithTheSignAfter) {
    const MoneyCase cases[] = {
        {0, 4, "0$"}, {0, 5, "1$"}, {0, 9, "1$"}, {1, 0, "2$"}, {12, 5, "25$"}};
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.money);
        // Opening the dashboard again starts the points at 0; without it the cases would add up.
        openDashboard();
        frame();
        arm();
        drive(40.0f, 60.0f);
        frames(c.tens);
        drive(40.0f, 10.0f);
        frames(c.ones);
        const int points = c.tens * 10 + c.ones;
        EXPECT_EQ(text("TextRunMoney"), c.money);
        EXPECT_EQ(text("TextPoints"), std::to_string(points));
        EXPECT_EQ(runPoints(), points);
    }
}

// Gear -1 is shown as R and 0 as a plain digit. The engine speed is rounded, not cut off, so
// 6999.6 reads 7000.
TEST_F(DrivingDisplay, GearAndEngineSpeed) {
    const struct {
        int gear;
        float rpm;
        const char* gearText;
        const char* rpmText;
    } cases[] = {{-1, 1200.0f, "R", "1200 rpm"},
                 {0, 900.0f, "0", "900 rpm"},
                 {3, 3512.4f, "3", "3512 rpm"},
                 {5, 6999.6f, "5", "7000 rpm"}};
    openDashboard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gearText);
        engineState(c.gear, c.rpm);
        frame();
        EXPECT_EQ(text("TextGear"), c.gearText);
        EXPECT_EQ(text("TextRpm"), c.rpmText);
    }
}

// The pause, the end screens and an interstitial stand game time still with the car's last speed
// and angle frozen; those frames earn nothing (else waiting on the pause screen mid-drift paid
// 600 points a second), while the labels keep refreshing and the needle stands.
TEST_F(DrivingDisplay, WhileFrozenNoPointsAreEarnedAndTheNeedleStandsStill) {
    openDashboard();
    engineState(2, 0.0f);
    frame();
    arm();
    drive(40.0f, 50.0f);
    struct Freeze {
        const char* how;
        float timeScale;
        bool held;
    };
    for (const Freeze& f : {Freeze{"time scale 0", 0.0f, false}, Freeze{"game held", 1.0f, true}}) {
        app.world.clock.timeScale = f.timeScale;
        app.world.gameHeld = f.held;
        const int before = display().points();
        const float needle = needleAngle();
        engineState(2, 7600.0f);
        frames(3);
        EXPECT_EQ(display().points(), before) << f.how;
        EXPECT_FLOAT_EQ(needleAngle(), needle) << f.how;
        EXPECT_EQ(text("TextRpm"), "7600 rpm") << f.how;  // the labels keep refreshing
        app.world.clock.timeScale = 1.0f;
        app.world.gameHeld = false;
        EXPECT_EQ(pointsOfOneFrame(), 10) << f.how;
        EXPECT_NEAR(needleAngle(), -32.75f, 1e-3f) << f.how;
        engineState(2, 0.0f);
        frame();
    }
}

// A replay counts per physics step: at 4x a frame runs four steps and earns four frames' points,
// at 0.25x only the frames in which a step ran earn, so every speed shows the run's points.
TEST_F(DrivingDisplay, AReplayEarnsPerPhysicsStepWhateverItsSpeed) {
    openDashboard();
    frame();
    display().scoreEveryStep = true;
    arm();
    drive(40.0f, 50.0f);
    for (auto [scale, framesRun, points] :
         {std::tuple{4.0f, 3, 120}, std::tuple{0.25f, 8, 20}, std::tuple{1.0f, 3, 30}}) {
        app.world.clock.timeScale = scale;
        const int before = display().points();
        frames(framesRun);
        EXPECT_EQ(display().points() - before, points) << "at " << scale << "x";
    }
    app.world.clock.timeScale = 1.0f;
}

// What a frame scored, as the drift log takes it: a replay's breakdown is the same at every speed
// (at 4x a frame earns four steps' points, which no single tier pays, and once showed no bars).
TEST_F(DrivingDisplay, TheLoggedBreakdownIsTheSameAtEveryReplaySpeed) {
    openDashboard();
    frame();
    display().scoreEveryStep = true;
    arm();
    for (float scale : {0.25f, 1.0f, 4.0f}) {
        SCOPED_TRACE(testing::Message() << "at " << scale << "x");
        app.world.clock.timeScale = scale;
        game::DriftLog log(1);
        const int framesPerSecond = static_cast<int>(60.0f / scale);
        for (float angle : {30.0f, 50.0f}) {  // a second in tier 2, then one in tier 4
            drive(40.0f, angle);
            for (int i = 0; i < framesPerSecond; ++i) {
                frame();
                const game::VehicleTelemetry::FrameScore& s = display().lastScore();
                EXPECT_TRUE(s.armed);
                log.frame(s.seconds, 0, s.tier, s.gained, angle, 40.0f, 0.0f);
            }
        }
        EXPECT_NEAR(log.zones()[0].tierSeconds[1], 1.0f, 1e-3f);
        EXPECT_NEAR(log.zones()[0].tierSeconds[3], 1.0f, 1e-3f);
        EXPECT_EQ(log.zones()[0].points, 60 * 3 + 60 * 10);
    }
    app.world.clock.timeScale = 1.0f;
}

// The needle goes from 140 degrees at rest to -32.75 at 7600 rpm, a span of 172.75. At 1900 rpm a
// quarter of it is used, 140 - 43.1875 = 96.8125; 9500 rpm runs on past the end of the scale.
TEST_F(DrivingDisplay, NeedleFollowsTheEngineSpeedLinearlyAndUnclamped) {
    const struct {
        float rpm, angle;
    } cases[] = {{0.0f, 140.0f},
                 {3800.0f, 53.625f},
                 {7600.0f, -32.75f},
                 {1900.0f, 96.8125f},
                 {9500.0f, -75.9375f}};
    openDashboard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rpm);
        engineState(3, c.rpm);
        display().updateNeedle();
        EXPECT_NEAR(needleAngle(), c.angle, 1e-3f);
        // Only about z.
        const engine::Vec3 z =
            find("Needle").transform().rotation() * engine::Vec3(0.0f, 0.0f, 1.0f);
        // A turn about z leaves the z axis where it is; any tilt about x or y would bring this
        // component below 1.
        EXPECT_NEAR(z.z, 1.0f, 1e-6f);
    }
}

TEST_F(DrivingDisplay, NeedleTurnsOnPhysicsSteps) {
    openDashboard();
    engineState(3, 3800.0f);
    frame();
    EXPECT_NEAR(needleAngle(), 53.625f, 1e-3f);
}

// --- missing references --------------------------------------------------------------------

TEST_F(DrivingDisplay, AMissingLabelStopsTheFrameWhereItIsUsed) {
    // Outputs in the order the frame writes them.
    const char* order[] = {"TextKmh", "TextMph",    "TextCarAngle",  "TextGear",
                           "TextRpm", "TextPoints", "PuntosGanados", "TextRunMoney"};
    // PuntosGanados is a stored number and not a label, so it is in the order above but cannot be
    // a missing reference.
    const char* missingCases[] = {"TextKmh", "TextMph",    "TextCarAngle", "TextGear",
                                  "TextRpm", "TextPoints", "TextRunMoney"};
    for (const char* missing : missingCases) {
        SCOPED_TRACE(missing);
        openDashboard({.missing = missing});
        frame();
        arm();
        // A total of points is not negative here, so any write by the frame replaces the -7 and
        // can be noticed.
        store(keys::kPuntosGanados, -7);
        resetLabels();
        drive(40.0f, 50.0f);
        engineState(3, 3512.0f);
        frame();
        // Outputs ahead of the missing label must have changed; from that label on, none may. With
        // TextRpm missing, speed, angle and gear are new while the points, the stored total and
        // the money are untouched.
        bool reached = true;
        for (const char* output : order) {
            if (std::string(output) == missing) reached = false;
            const bool changed = std::string(output) == "PuntosGanados"
                                     ? runPoints() != -7
                                     : text(output) != "scene text";
            EXPECT_EQ(changed, reached) << output;
        }
        // A stop before the scoring step earns nothing; without the points label only the first
        // paying tier gets in before the stop.
        const std::string m = missing;
        // The money label is used after all four tiers have paid, so its absence still leaves 1 +
        // 2 + 3 + 4 = 10 points.
        EXPECT_EQ(display().points(), m == "TextPoints" ? 1 : (m == "TextRunMoney" ? 10 : 0));
    }
}

TEST_F(DrivingDisplay, AMissingTargetStopsEveryFrameAtTheStart) {
    openDashboard({.sound = false, .targetSet = true, .missing = ""});
    // A target destroyed after it was set counts as missing, and the frame stops before its first
    // output.
    app.world.destroy(find("PlayerCar"));
    frame();
    arm();
    store(keys::kPuntosGanados, 77);
    resetLabels();
    const float needle = needleAngle();
    frames(2);
    for (const char* name : kLabels) EXPECT_EQ(text(name), "scene text") << name;
    EXPECT_EQ(runPoints(), 77);
    EXPECT_FLOAT_EQ(needleAngle(), needle);
}

TEST_F(DrivingDisplay, WithoutTargetTheControllerOnItsOwnObjectIsShown) {
    openDashboard({.targetSet = false, .missing = ""});
    drive(57.0f, 0.0f);
    frame();
    EXPECT_EQ(text("TextKmh"), "57");
}

// Unlike a missing label, a missing sound component does not end the frame: gear and engine speed
// are skipped and scoring goes on. 30 degrees earns 3 points, and 3 / 5 gives 0$.
TEST_F(DrivingDisplay, WithoutASoundComponentGearRpmAndNeedleKeepTheirState) {
    openDashboard({.sound = false, .targetSet = true, .missing = ""});
    frame();
    arm();
    resetLabels();
    const float needle = needleAngle();
    engineState(4, 5000.0f);
    drive(40.0f, 30.0f);
    frame();
    EXPECT_EQ(text("TextGear"), "scene text");
    EXPECT_EQ(text("TextRpm"), "scene text");
    EXPECT_FLOAT_EQ(needleAngle(), needle);
    EXPECT_EQ(text("TextKmh"), "40");
    EXPECT_EQ(display().points(), 3);
    EXPECT_EQ(runPoints(), 3);
    EXPECT_EQ(text("TextRunMoney"), "0$");
}

TEST_F(DrivingDisplay, AMissingNeedleStopsOnlyTheNeedleUpdate) {
    openDashboard({.missing = "Needle"});
    engineState(3, 3800.0f);
    // The missing needle ends updateNeedle with an error, which guarded turns into false. The
    // labels are written outside that call and still refresh.
    EXPECT_FALSE(engine::World::guarded(&display(), "test", [this] { display().updateNeedle(); }));
    drive(40.0f, 30.0f);
    frame();
    EXPECT_EQ(text("TextKmh"), "40");
}

// --- the telemetry overlay -------------------------------------------------------------------

TEST_F(DrivingDisplay, TheOverlayTextIsTheVehicleReadoutOfTheChosenPage) {
    openDashboard();
    drive(30.0f, 10.0f);
    frame();
    EXPECT_EQ(display().telemetryText(), vehicle::VehicleTelemetryReadout::text(car(), 0));
    EXPECT_EQ(display().overlayStyle().fontSize, 10.0f);
    EXPECT_EQ(display().overlayStyle().textColor, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    display().dataMode = DataMode::GroundMaterial;
    frame();
    EXPECT_EQ(display().telemetryText(), vehicle::VehicleTelemetryReadout::text(car(), 1));
    // Switched off, the text is no longer rebuilt.
    const std::string shown = display().telemetryText();
    // The drive below changes the vehicle state that the readout is made from, so an unchanged
    // text means that it was not rebuilt.
    display().show = false;
    drive(80.0f, 20.0f);
    frame();
    EXPECT_EQ(display().telemetryText(), shown);
}

TEST_F(DrivingDisplay, ToggleKeySwitchesTheOverlayAndWithShiftItsPage) {
    openDashboard();
    frame();
    // The frame after the release matters: without it the next press of the same key would not be
    // seen as a new one.
    auto press = [this](engine::Key key) {
        engine::Input::injectKey(key, true);
        frame();
        engine::Input::injectKey(key, false);
        frame();
    };
    press(engine::Key::Y);
    EXPECT_FALSE(display().show);
    press(engine::Key::Y);
    EXPECT_TRUE(display().show);
    press(engine::Key::N);
    EXPECT_TRUE(display().show);

    // With either shift held the key flips the page and leaves show alone; the second press
    // returns to the first page, so both passes start from the same state.
    for (engine::Key shift : {engine::Key::LeftShift, engine::Key::RightShift}) {
        engine::Input::injectKey(shift, true);
        press(engine::Key::Y);
        EXPECT_EQ(display().dataMode, DataMode::GroundMaterial);
        press(engine::Key::Y);
        EXPECT_EQ(display().dataMode, DataMode::TireSlipAndForce);
        engine::Input::injectKey(shift, false);
        frame();
        EXPECT_TRUE(display().show);
    }

    display().toggleKey = engine::Key::T;
    press(engine::Key::Y);
    EXPECT_TRUE(display().show);
    press(engine::Key::T);
    EXPECT_FALSE(display().show);
}

TEST_F(DrivingDisplay, TheOverlayDrawsOnlyWhileShown) {
    engine::GuiSystem gui;
    openDashboard();
    app.world.addSubsystem(&gui);
    frame();
    EXPECT_GT(gui.lastVertexCount(), 0u);
    display().show = false;
    frame();
    EXPECT_EQ(gui.lastVertexCount(), 0u);
    // gui is local while the world lives on in the fixture, so the world must let go of it before
    // the test returns.
    app.world.removeSubsystem(&gui);
}

}  // namespace
}  // namespace gametest
