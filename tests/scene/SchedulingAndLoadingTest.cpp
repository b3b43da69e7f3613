// Delayed calls in game time, messages, tags and scene loading.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {
// Components here register named handlers in awake, and the tests reach them either through
// delayed calls queued in start or through messages sent straight to their object. Delayed calls
// need frames to be stepped, since their delay runs on scaled game time, while messages are
// handled during the send. The remaining tests cover tag lookup and scene loads, which are
// requested first and take effect at the end of a later frame step.
struct Delayed : Component {
    int calls = 0;
    float delay = 1.0f;
    void awake() override {
        registerMethod("Fire", [this](const MessageArg&) { ++calls; });
    }
    void start() override { invoke("Fire", delay); }
};
}  // namespace

TEST(Scheduling, DelayCountsScaledGameTime) {
    struct Case {
        float timeScale;
        int frames;
        int expectedCalls;
    };
    // The delay is 1 s and a frame 1/60 s. At scale 0.5 a frame adds 1/120 s, so 119 frames make
    // about 0.99 s and 122 about 1.02 s. The counts keep clear of the exact due frame.
    const Case cases[] = {
        {1.0f, 59, 0}, {1.0f, 61, 1}, {0.0f, 600, 0}, {0.5f, 119, 0}, {0.5f, 122, 1},
    };
    for (const Case& c : cases) {
        testsupport::HeadlessFixture f;
        Delayed* d = nullptr;
        f.loadScene("S", [&](Scene& s) { d = &s.createObject("D").addComponent<Delayed>(); });
        Time::setTimeScale(c.timeScale);
        f.frames(c.frames);
        EXPECT_EQ(d->calls, c.expectedCalls) << "scale " << c.timeScale << " frames " << c.frames;
    }
}

TEST(Scheduling, FrozenTimeResumesWhereItStopped) {
    testsupport::HeadlessFixture f;
    Delayed* d = nullptr;
    f.loadScene("S", [&](Scene& s) { d = &s.createObject("D").addComponent<Delayed>(); });
    f.frames(30);
    Time::setTimeScale(0);
    f.frames(300);
    EXPECT_EQ(d->calls, 0);
    Time::setTimeScale(1);
    // With the 30 frames before the freeze this makes 62 running frames, just over the 1 s delay;
    // the 300 frozen frames add nothing.
    f.frames(32);
    EXPECT_EQ(d->calls, 1);
}

// Counts its calls where they outlive it, so a call that reached it after its destruction shows.
struct CountedDelayed : Component {
    static inline int calls = 0;
    void awake() override {
        registerMethod("Fire", [](const MessageArg&) { ++calls; });
    }
    void start() override { invoke("Fire", 1.0f); }
};

TEST(Scheduling, CallsOfADestroyedComponentAreDropped) {
    testsupport::HeadlessFixture f;
    // The counter is static and keeps its value between tests in one process, so it is reset
    // before use.
    CountedDelayed::calls = 0;
    CountedDelayed* kept = nullptr;
    CountedDelayed* gone = nullptr;
    f.loadScene("S", [&](Scene& s) {
        kept = &s.createObject("Kept").addComponent<CountedDelayed>();
        gone = &s.createObject("Gone").addComponent<CountedDelayed>();
    });
    // One frame lets both components start and queue their calls; destroying earlier would leave
    // no call to drop.
    f.frames(1);
    destroy(gone->gameObject());
    f.frames(120);  // also under ASan: the dropped call must not touch the freed component
    // A result of 2 would mean the destroyed component's call still ran, and 0 that the kept one's
    // was lost as well.
    EXPECT_EQ(CountedDelayed::calls, 1);  // the kept one's only
    EXPECT_NE(kept, nullptr);
}

TEST(Messages, HandlersRunAndNoHandlerIsNotAnError) {
    testsupport::HeadlessFixture f;
    GameObject* o = nullptr;
    int got = 0;
    struct Handler : Component {
        int* out = nullptr;
        void awake() override {
            registerMethod("SetValue", [this](const MessageArg& a) { *out = argInt(a); });
        }
    };
    f.loadScene("S", [&](Scene& s) {
        o = &s.createObject("O");
        // out is set after the component is added but before any message arrives, which is the
        // first time the handler reads it.
        o->addComponent<Handler>().out = &got;
    });
    // No frame is needed: awake has registered the handler by the end of the load, and it runs
    // before sendMessage returns, so got can be read on the next line.
    EXPECT_EQ(o->sendMessage("SetValue", 42), 1);
    EXPECT_EQ(got, 42);
    EXPECT_EQ(o->sendMessage("Nobody"), 0);
}

// A sender can hand over a colour or itself; a handle to a destroyed sender reads as none.
TEST(Messages, ColourAndSenderArguments) {
    testsupport::HeadlessFixture f;
    GameObject* o = nullptr;
    GameObject* asker = nullptr;
    struct Asker : Component {};
    struct Receiver : Component {
        Color colour{0, 0, 0, 0};
        Asker* askedBy = nullptr;
        Component* wrongKind = nullptr;
        void awake() override {
            registerMethod("OnSetNewColor", [this](const MessageArg& a) { colour = argColor(a); });
            registerMethod("OnGetColor", [this](const MessageArg& a) {
                askedBy = argObject<Asker>(a);
                // The same argument is read as a second type, to show that an object of another
                // class gives null and not a wrongly typed pointer.
                wrongKind = argObject<Receiver>(a);
            });
        }
    };
    Receiver* r = nullptr;
    f.loadScene("S", [&](Scene& s) {
        o = &s.createObject("O");
        r = &o->addComponent<Receiver>();
        asker = &s.createObject("Asker");
        asker->addComponent<Asker>();
    });
    EXPECT_EQ(o->sendMessage("OnSetNewColor", Color(1.0f, 0.5f, 0.25f, 1.0f)), 1);
    EXPECT_EQ(r->colour, Color(1.0f, 0.5f, 0.25f, 1.0f));
    // A number is not a colour, so the fallback passed as second argument comes back.
    EXPECT_EQ(argColor(MessageArg{3}, Color(0, 1, 0, 1)), Color(0, 1, 0, 1));

    Asker* a = asker->getComponent<Asker>();
    o->sendMessage("OnGetColor", Ref<Object>(a));
    EXPECT_EQ(r->askedBy, a);
    EXPECT_EQ(r->wrongKind, nullptr);

    // The message is made while the sender is alive and sent after its destruction; the frame in
    // between is needed because destruction is deferred.
    const MessageArg stale = Ref<Object>(a);
    f.world.destroy(*asker);
    f.frames(1);
    o->sendMessage("OnGetColor", stale);
    // askedBy still held the sender from the earlier message, so null shows that the handler ran
    // and overwrote it.
    EXPECT_EQ(r->askedBy, nullptr);
    o->sendMessage("OnGetColor", 7);
    EXPECT_EQ(r->askedBy, nullptr);
}

TEST(Tags, FindWithTagSeesActiveObjectsOnly) {
    testsupport::HeadlessFixture f;
    GameObject *a = nullptr, *b = nullptr;
    f.loadScene("S", [&](Scene& s) {
        a = &s.createObject("A");
        b = &s.createObject("B");
        a->tag = b->tag = "Player";
    });
    // Both objects carry the tag, and the one created first is found until it is switched off.
    EXPECT_EQ(findWithTag("Player"), a);
    a->setActive(false);
    EXPECT_EQ(findWithTag("Player"), b);
    b->setActive(false);
    EXPECT_EQ(findWithTag("Player"), nullptr);
}

TEST(SceneLoading, ByNameAndIndexAppliedAtEndOfFrame) {
    testsupport::HeadlessFixture f;
    // Build indices follow the order of registration: Start is 0 and Menu is 1.
    f.world.addScene("Start", [](Scene& s) { s.createObject("InStart"); });
    f.world.addScene("Menu", [](Scene& s) { s.createObject("InMenu"); });
    f.world.loadSceneNow(0);
    // A Ref is kept instead of a plain pointer because it can still be tested after the load has
    // destroyed the object.
    Ref<GameObject> old = f.world.findActive("InStart");
    f.world.loadScene("Menu");
    EXPECT_EQ(f.world.activeScene()->name(), "Start") << "not before the frame ends";
    f.frames(1);
    EXPECT_EQ(f.world.activeScene()->name(), "Menu");
    EXPECT_EQ(f.world.activeScene()->buildIndex(), 1);
    EXPECT_FALSE(old);
    EXPECT_NE(f.world.findActive("InMenu"), nullptr);
    f.world.loadScene(0);
    f.frames(1);
    EXPECT_EQ(f.world.activeScene()->name(), "Start");
}

TEST(SceneLoading, AsyncReportsProgressThenSwitches) {
    testsupport::HeadlessFixture f;
    f.world.addScene("Start", [](Scene&) {});
    f.world.addScene("Race", [](Scene& s) { s.createObject("Track"); });
    f.world.loadSceneNow(0);
    auto op = f.world.loadSceneAsync("Race");
    // Starting below zero lets a first progress of 0 pass the comparison.
    float last = -1;
    int frames = 0;
    // The limit of 100 frames makes a load that never completes fail the test instead of hanging
    // it.
    while (!op->done && frames < 100) {
        EXPECT_EQ(f.world.activeScene()->name(), "Start");
        EXPECT_GE(op->progress, last);
        last = op->progress;
        f.frames(1);
        ++frames;
    }
    EXPECT_TRUE(op->done);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    // A count of one would mean that the switch came at the end of the first frame, as with a
    // plain load.
    EXPECT_GT(frames, 1) << "an async load spans frames";
    EXPECT_EQ(f.world.activeScene()->name(), "Race");
}

TEST(SceneLoading, UnknownSceneIsReportedAndIgnored) {
    testsupport::HeadlessFixture f;
    f.loadScene("Only");
    // Capture begins after the valid load, so the log holds only what the two bad requests write.
    testsupport::LogCapture log;
    f.world.loadScene("Nowhere");
    f.world.loadScene(7);
    f.frames(1);
    EXPECT_EQ(f.world.activeScene()->name(), "Only");
    // One line is expected for the unknown name and one for index 7, since only index 0 exists.
    EXPECT_EQ(log.lines().size(), 2u);
}
