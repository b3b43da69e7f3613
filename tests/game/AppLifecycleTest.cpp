// The player looking away from a race: losing focus or going to the background pauses a run in
// progress as the pause button does, and coming back leaves it paused; still screens stay as they
// are.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

enum class Away { FocusLost, Background };

struct AwayCase {
    const char* name;
    Away how;
    char screen;  // R running, P paused, F finished, G game over
    const char* shownAfter;
    float timeScaleAfter;
};
void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class LookingAway : public RaceTestBase, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(LookingAway, ARunningRacePausesAndStaysPausedOnReturn) {
    const AwayCase& c = GetParam();
    startRace();
    game::GameController& gc = controller();
    if (c.screen == 'P') gc.pauseGame();
    if (c.screen == 'F') gc.FinishLevel();
    if (c.screen == 'G') gc.SueloDestroy();
    const int32_t counter = stored("ContadorIntersticial");
    if (c.how == Away::FocusLost)
        app.world.applicationFocusChanged(false);
    else
        app.world.applicationPauseChanged(true);
    frame();
    if (c.how == Away::FocusLost)
        app.world.applicationFocusChanged(true);
    else
        app.world.applicationPauseChanged(false);
    frames(3);
    for (const char* screen : kScreens)
        EXPECT_EQ(active(screen), std::string(screen) == c.shownAfter) << screen;
    EXPECT_EQ(app.world.clock.timeScale, c.timeScaleAfter);
    EXPECT_EQ(app.world.audioPaused, c.timeScaleAfter == 0.0f);
    EXPECT_EQ(stored("ContadorIntersticial"), counter) << "looking away is no counted action";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookingAway,
    ::testing::Values(AwayCase{"focusLostWhileRacing", Away::FocusLost, 'R', "PauseCanvas", 0.0f},
                      AwayCase{"backgroundWhileRacing", Away::Background, 'R', "PauseCanvas", 0.0f},
                      AwayCase{"focusLostWhilePaused", Away::FocusLost, 'P', "PauseCanvas", 0.0f},
                      AwayCase{"focusLostOnTheFinish", Away::FocusLost, 'F', "FinishCanvas", 0.0f},
                      AwayCase{"backgroundOnGameOver", Away::Background, 'G', "GameOverCanvas",
                               0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookingAway, TheReturnAloneChangesNothing) {
    startRace();
    app.world.applicationFocusChanged(true);
    app.world.applicationPauseChanged(false);
    frame();
    EXPECT_TRUE(active("GameCanvas"));
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
}

}  // namespace
}  // namespace gametest
