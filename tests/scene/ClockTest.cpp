// Game time in whole ticks: the frame-time clamp, the step cap, exact step counts over long runs,
// and delayed calls due at the same tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

struct ClockCase {
    std::string name;
    float frameTime;
    float timeScale;
    int frames;
    uint64_t expectedSteps;
    double expectedTime;  // s of game time after the frames
};

class FrameClock : public testing::TestWithParam<ClockCase> {};

TEST_P(FrameClock, StepsAndTimeFollowTheFrames) {
    const ClockCase& c = GetParam();
    testsupport::HeadlessFixture f;
    f.loadScene("S");
    Time::setTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) f.loop.frame(c.frameTime);
    EXPECT_EQ(f.world.clock.fixedSteps, c.expectedSteps);
    EXPECT_NEAR(f.world.clock.time, c.expectedTime, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameClock,
    testing::Values(
        // A stalled frame counts as a tenth of a second, not as the whole stall.
        ClockCase{"StalledFrameClampedToATenth", 1.0f, 1.0f, 1, 6, 0.1},
        ClockCase{"NegativeFrameCountsAsNothing", -0.5f, 1.0f, 3, 0, 0.0},
        // Twelve steps are due but eight run; the rest is dropped, not carried into the next frame.
        ClockCase{"BacklogPastEightStepsIsDropped", 0.1f, 2.0f, 2, 16, 0.4},
        // Exact frames stay exact over an hour: no rounding creeps in.
        ClockCase{"HourAt60Hz", 1.0f / 60.0f, 1.0f, 60 * 3600, 60 * 3600, 3600.0},
        ClockCase{"HourAt144Hz", 1.0f / 144.0f, 1.0f, 144 * 3600, 60 * 3600, 3600.0},
        ClockCase{"TenMinutesAt50HzHalfSpeed", 1.0f / 50.0f, 0.5f, 50 * 600, 30 * 600, 300.0}),
    [](const testing::TestParamInfo<ClockCase>& i) { return i.param.name; });

TEST(FrameClock, ABacklogDoesNotSpillIntoTheNextFrame) {
    testsupport::HeadlessFixture f;
    f.loadScene("S");
    Time::setTimeScale(2.0f);
    EXPECT_EQ(f.loop.frame(0.1f), 8);
    Time::setTimeScale(1.0f);
    EXPECT_EQ(f.loop.frame(1.0f / 60.0f), 1);
}

std::vector<std::string> g_calls;

struct SameTickScheduler : Component {
    int frame = 0;
    void update() override {
        ++frame;
        // Both calls fall due two frames from the first: one asked for two frames later, the
        // other (asked a frame later) for one. The one asked first runs first.
        if (frame == 1) {
            invoke([] { g_calls.push_back("asked first"); }, 2.0f / 60.0f);
            invoke([] { g_calls.push_back("asked first, same frame"); }, 2.0f / 60.0f);
        }
        if (frame == 2) {
            invoke([] { g_calls.push_back("asked second"); }, 1.0f / 60.0f);
            invoke([] { g_calls.push_back("asked last, due sooner"); }, 0.0f);
        }
    }
};

TEST(Scheduling, CallsDueAtTheSameTickRunInTheOrderTheyWereAsked) {
    g_calls.clear();
    testsupport::HeadlessFixture f;
    f.loadScene("S", [](Scene& s) { s.createObject("A").addComponent<SameTickScheduler>(); });
    f.frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"asked last, due sooner"}));
    f.frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"asked last, due sooner", "asked first",
                                                 "asked first, same frame", "asked second"}));
}

TEST(SceneLoading, AsyncProgressReachesNineTenthsOnlyBeforeTheSwitch) {
    testsupport::HeadlessFixture f;
    f.world.addScene("Start", [](Scene&) {});
    f.world.addScene("Race", [](Scene&) {});
    f.world.loadSceneNow(0);
    auto op = f.world.loadSceneAsync("Race");
    std::vector<float> seen;
    for (int i = 0; i < 100 && !op->done; ++i) {
        f.frames(1);
        if (!op->done) {
            seen.push_back(op->progress);
            EXPECT_EQ(f.world.activeScene()->name(), "Start");
        }
    }
    ASSERT_TRUE(op->done);
    ASSERT_GE(seen.size(), 2u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(seen.back(), 0.9f) << "the bar is at nine tenths just before the switch";
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(f.world.activeScene()->name(), "Race");
}

}  // namespace
