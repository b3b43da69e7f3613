// A callback that meets an empty reference or an index outside its list stops at that step; what it
// did before stays done and everything else goes on.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {
// Each update of a Stepper counts its entry, uses a list element, then a reference, and counts its
// exit, so the gap between the two counts shows whether it was cut short. The first test runs it
// with good and bad inputs beside a Counter that must be unaffected, and compares the world's
// tally of stopped callbacks. The second test follows one reference through the destruction of its
// object.
struct Stepper : Component {
    Ref<GameObject> target;
    RefArray<GameObject> list;
    int index = 0;
    int before = 0, after = 0;
    void update() override {
        ++before;
        list.at(index)->setActive(true);
        target->name = "touched";
        ++after;
    }
};
struct Counter : Component {
    int updates = 0;
    void update() override { ++updates; }
};
}  // namespace

TEST(MissingReference, StopsTheCallbackAtThatStepOnly) {
    struct Case {
        const char* what;
        bool targetSet;
        int listSize;
        int index;
        bool completes;
    };
    const Case cases[] = {
        {"all references set", true, 1, 0, true},  {"empty reference", false, 1, 0, false},
        {"index past the end", true, 1, 1, false}, {"negative index", true, 1, -1, false},
        {"empty list", true, 0, 0, false},
    };
    for (const Case& c : cases) {
        testsupport::HeadlessFixture f;
        Stepper* stepper = nullptr;
        Counter* counter = nullptr;
        GameObject* other = nullptr;
        f.loadScene("S", [&](Scene& s) {
            other = &s.createObject("Other");
            stepper = &s.createObject("Stepper").addComponent<Stepper>();
            // The Counter is created after the Stepper, so its update comes later in the same walk
            // and shows that a stopped callback does not end the phase.
            counter = &s.createObject("Counter").addComponent<Counter>();
            if (c.targetSet) stepper->target = *other;
            for (int i = 0; i < c.listSize; ++i) stepper->list.push_back(*other);
            stepper->index = c.index;
        });
        f.frames(3);
        EXPECT_EQ(stepper->before, 3) << c.what;
        // A stopped update is tried again in the next frame: with index 1 in a list of one, three
        // frames give before 3, after 0 and three stopped callbacks.
        EXPECT_EQ(stepper->after, c.completes ? 3 : 0) << c.what;
        EXPECT_EQ(counter->updates, 3) << c.what << ": the game goes on";
        EXPECT_EQ(f.world.stoppedCallbacks(), c.completes ? 0u : 3u) << c.what;
    }
}

TEST(MissingReference, RefToDestroyedObjectTestsFalseAfterTheFrame) {
    testsupport::HeadlessFixture f;
    Ref<GameObject> ref;
    f.loadScene("S", [&](Scene& s) { ref = s.createObject("X"); });
    ASSERT_TRUE(ref);
    destroy(*ref);
    EXPECT_TRUE(ref) << "destroy is deferred to the end of the frame";
    f.frames(1);
    EXPECT_FALSE(ref);
    // Using the dead reference throws, whereas testing it as a condition just gives false.
    EXPECT_THROW((void)ref->name, MissingReference);
    // A new object in the same slot does not revive the old handle.
    f.world.createObject("Y");
    EXPECT_FALSE(ref);
}
