// A phone may kill an app in the background without another word, and says "terminating" only
// once: both events save everything written so far before the frame that sees them ends. Needs a
// display (the host polls platform events only with a window; CTest runs these under xvfb-run);
// without one they skip.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/app/EngineHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsDatabase.h"

using namespace engine;

namespace {

struct LeaveCase {
    const char* name;
    Uint32 event;
    bool quits;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheForeground : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheForeground, SavesEverythingWrittenBeforeTheFrameEnds) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    const LeaveCase& c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("drift-leave-" + std::string(c.name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    EngineConfig config;
    config.dataDir = dir.string();
    config.fixedTimestep = true;
    config.pace = false;
    config.width = 320;
    config.height = 180;
    std::string error;
    auto host = EngineHost::create(config, &error);
    ASSERT_TRUE(host) << error;
    host->world().addScene("Empty", [](Scene&) {});
    host->world().loadSceneNow(0);
    host->runFrame();

    // Written between frames, as a button handler does: without the event it would reach the
    // file only after the next frame's end plus the writer's batch delay, well after the read
    // below.
    Prefs::current().writeInt("moneyAmount", 4321);
    SDL_Event e{};
    e.type = c.event;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    host->runFrame();

    PrefsValues onDisk;
    ASSERT_TRUE(PrefsDatabase::readStore(Prefs::current().filePath(), onDisk, error)) << error;
    EXPECT_EQ(onDisk["moneyAmount"], 4321);
    EXPECT_EQ(host->quitRequested(), c.quits);
    host.reset();
    Prefs::setCurrent(Prefs::inMemory());  // the file's store closes before its folder goes
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Events, LeavingTheForeground,
    ::testing::Values(LeaveCase{"willEnterBackground", SDL_APP_WILLENTERBACKGROUND, false},
                      LeaveCase{"didEnterBackground", SDL_APP_DIDENTERBACKGROUND, false},
                      LeaveCase{"terminating", SDL_APP_TERMINATING, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
