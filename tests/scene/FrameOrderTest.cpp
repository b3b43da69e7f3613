// The frame runs its phases in one fixed order, and fixed steps follow the accumulator.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {
// Both recorders append a word to this one list from each hook they override, the component for
// its object's callbacks and the subsystem for the world-wide phases, so the list ends up as the
// sequence of a frame. The first test compares it with the expected sequence for a first and a
// second frame. The second test ignores the list and checks the clock's step count and time for
// several frame times and time scales.
std::vector<std::string> g_order;

struct PhaseRecorder : Component {
    void start() override {
        g_order.push_back("start");
        invoke([] { g_order.push_back("invoke"); }, 0.0f);
    }
    void fixedUpdate() override { g_order.push_back("fixedUpdate"); }
    void update() override { g_order.push_back("update"); }
    void lateUpdate() override { g_order.push_back("lateUpdate"); }
};

struct RecordingSubsystem : Subsystem {
    void beginFrame() override { g_order.push_back("input"); }
    void physicsStep(float) override { g_order.push_back("physics"); }
    void render() override { g_order.push_back("render"); }
    void renderOverlay() override { g_order.push_back("ui"); }
    void gui() override { g_order.push_back("gui"); }
    void endFrame() override { g_order.push_back("endFrame"); }
};
}  // namespace

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
    g_order.clear();
    testsupport::HeadlessFixture f;
    RecordingSubsystem sub;
    f.world.addSubsystem(&sub);
    f.loadScene("S", [](Scene& s) { s.createObject("A").addComponent<PhaseRecorder>(); });
    f.frames(1);
    // The zero-delay call scheduled in start() is due after this frame's update.
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "start", "fixedUpdate", "physics",
                                                 "update", "invoke", "lateUpdate", "render", "ui",
                                                 "gui", "endFrame"}));
    // The second frame starts from an empty list to show that start and its delayed call happen
    // once, while the other phases repeat.
    g_order.clear();
    f.frames(1);
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "fixedUpdate", "physics", "update",
                                                 "lateUpdate", "render", "ui", "gui", "endFrame"}));
    // sub is declared after f and so is destroyed before it; removing it here keeps the world from
    // holding a pointer to a dead subsystem during teardown.
    f.world.removeSubsystem(&sub);
}

TEST(FrameOrder, FixedStepsFollowScaledTime) {
    struct Case {
        float frameTime;
        float timeScale;
        int frames;
        uint64_t expectedSteps;
    };
    // Steps are sixtieths of scaled time: 60 frames of 1/60 s at scale 0.5 make 0.5 s, hence 30
    // steps.
    const Case cases[] = {
        {1.0f / 60, 1.0f, 60, 60},    // one step a frame, exactly
        {1.0f / 30, 1.0f, 30, 60},    // two a frame
        {1.0f / 144, 1.0f, 144, 60},  // most frames none
        {1.0f / 60, 0.0f, 60, 0},     // frozen time: no physics
        {1.0f / 60, 0.5f, 60, 30},
    };
    for (const Case& c : cases) {
        testsupport::HeadlessFixture f;
        f.loadScene("S");
        Time::setTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) f.loop.frame(c.frameTime);
        EXPECT_EQ(f.world.clock.fixedSteps, c.expectedSteps)
            << "frame " << c.frameTime << " scale " << c.timeScale;
        EXPECT_NEAR(f.world.clock.time, c.frames * c.frameTime * c.timeScale, 1e-4);
    }
}
