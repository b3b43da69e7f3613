// Input handed to the UI between two frames (a script's tap): the click runs at once, no game time
// passes, nothing is handled twice, and key edges still reach the next frame's update().
#include <gtest/gtest.h>

#include <vector>

#include "UiTestWorld.h"
#include "engine/gui/GuiPass.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

using engine::GuiEventType;
using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

// Keeps the event type of each GUI pass in order, which tells passes run for delivered input from
// a frame's own Layout and Repaint.
struct GuiRecorder : engine::Component {
    std::vector<GuiEventType> seen;
    void onGui(engine::GuiPass& pass) override { seen.push_back(pass.event().type); }
};

// Adds one entry per update(): the length counts the frames run, and each value says whether that
// frame saw the key go down.
struct KeyWatcher : engine::Component {
    std::vector<bool> downPerFrame;
    void update() override { downPerFrame.push_back(Input::keyDown(Key::N)); }
};

// What the engine host does for a script's tap: deliver now, to every subsystem.
void deliverNow(uitest::UiTestWorld& w) {
    // The events are taken once and the same list goes to each subsystem; asking again inside the
    // loop would leave the later ones without them.
    const auto events = Input::deliverNow();
    for (engine::Subsystem* s : w.host.world.subsystems()) s->pointerEventsNow(events);
}

// The click handler captures this, so the fixture must stay where it was built. The pointers refer
// to components in the world, which therefore has to outlive it.
struct TapFixture {
    explicit TapFixture(uitest::UiTestWorld& w) {
        engine::Canvas& canvas = engine::UiFactory::canvas(w.scene(), "Canvas");
        button = &engine::UiFactory::button(canvas.gameObject(), "ButtonGo", "Go", Vec2(0.5f),
                                            Vec2(0.0f), Vec2(200.0f, 100.0f));
        button->onClick.add([this] { ++clicks; });
        recorder = &w.scene().createObject("Recorder").addComponent<GuiRecorder>();
        keys = &w.scene().createObject("Keys").addComponent<KeyWatcher>();
        w.frame();  // everything started
        // The starting frame has left its own entries in both recorders; clearing them lets the
        // tests compare whole lists.
        recorder->seen.clear();
        keys->downPerFrame.clear();
    }
    engine::Button* button;
    GuiRecorder* recorder;
    KeyWatcher* keys;
    int clicks = 0;
};

TEST(DeliverNow, ClickRunsAtOnceWithoutGameTimeAndNeverTwice) {
    uitest::UiTestWorld w;
    TapFixture f(w);
    const auto frameBefore = w.host.world.clock.frameCount;
    const double timeBefore = w.host.world.clock.time;
    Input::injectPointer(640.0f, 360.0f, true);
    // Press and release are queued together, so a single delivery has to make a full click out of
    // them.
    Input::injectPointer(640.0f, 360.0f, false);
    deliverNow(w);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(w.host.world.clock.frameCount, frameBefore);
    EXPECT_EQ(w.host.world.clock.time, timeBefore);
    EXPECT_TRUE(f.keys->downPerFrame.empty()) << "no update ran";
    // A click left in the queue or handled again would show up in these frames.
    w.frames(2);
    EXPECT_EQ(f.clicks, 1) << "the next frames must not click again";
}

TEST(DeliverNow, GuiPassesRunForTheDeliveredEventsOnly) {
    uitest::UiTestWorld w;
    TapFixture f(w);
    Input::injectPointer(100.0f, 100.0f, true);
    deliverNow(w);
    // One injected press arrives as two passes, the move to the spot and then the press.
    EXPECT_EQ(f.recorder->seen,
              (std::vector<GuiEventType>{GuiEventType::Move, GuiEventType::Press}));
    f.recorder->seen.clear();
    w.frame();
    EXPECT_EQ(f.recorder->seen,
              (std::vector<GuiEventType>{GuiEventType::Layout, GuiEventType::Repaint}));
    // No release was injected, so the pointer stays down across the delivery and the frame.
    EXPECT_TRUE(Input::pointerHeld());
}

TEST(DeliverNow, KeyEdgesReachTheNextFrameOnce) {
    uitest::UiTestWorld w;
    TapFixture f(w);
    Input::injectKey(Key::N, true);  // queued before the tap, delivered with it
    Input::injectPointer(640.0f, 360.0f, true);
    Input::injectPointer(640.0f, 360.0f, false);
    deliverNow(w);
    // The held state changes with the delivery itself, while the key-down edge waits for the next
    // update().
    EXPECT_TRUE(Input::keyHeld(Key::N));
    w.frames(2);
    // The first frame sees the edge and the second does not, though the key is still held.
    EXPECT_EQ(f.keys->downPerFrame, (std::vector<bool>{true, false}));
}

TEST(DeliverNow, NothingQueuedDeliversNothing) {
    uitest::UiTestWorld w;
    TapFixture f(w);
    EXPECT_TRUE(Input::deliverNow().empty());
    // An ordinary frame still updates after an empty delivery, hence one entry, and it is false.
    w.frame();
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.keys->downPerFrame, (std::vector<bool>{false}));
}

}  // namespace
