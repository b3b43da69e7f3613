// The per-phase lists of running components: switches made inside a phase take effect within the
// same walk exactly as a walk over every component in creation order would, and the lists hold
// only started, enabled components on active objects whose hook is really overridden.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/World.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

// Each Logged component writes its object's name here when it updates, so the log shows who ran in
// a walk and in what order. The parameterised test lets A's update switch, move or destroy objects
// in the middle of a walk and checks the names of that frame and of the next. The last test reads
// the world's phase lists directly instead. Each test points this at a local log, which has to
// outlive the world that writes to it.
std::vector<std::string>* g_log = nullptr;

class Logged : public Component {
  public:
    std::function<void()> onUpdate;
    void update() override {
        g_log->push_back(gameObject().name);
        // The name is logged before the action runs, so a component that disables itself still
        // appears in that frame.
        if (onUpdate) onUpdate();
    }
};

class Bare : public Component {};

struct Objects {
    // A, B, C and D in creation order; C sits under the plain parent P (created before A).
    GameObject *p, *a, *b, *c, *d;
    Logged *la, *lb, *lc, *ld;
};

// The components are added in the order A, B, C, D, which is the update order the cases expect. P
// has none of its own and matters only as the switch above C.
Objects build(Scene& s) {
    Objects o{};
    o.p = &s.createObject("P");
    o.a = &s.createObject("A");
    o.b = &s.createObject("B");
    o.c = &s.createObject("C", o.p);
    o.d = &s.createObject("D");
    o.la = &o.a->addComponent<Logged>();
    o.lb = &o.b->addComponent<Logged>();
    o.lc = &o.c->addComponent<Logged>();
    o.ld = &o.d->addComponent<Logged>();
    return o;
}

// before may be null when a case needs no preparation; inA is called without a test and must be
// set.
struct SwitchCase {
    std::string name;
    std::function<void(Objects&)> before;  // after the first frame, outside any phase
    std::function<void(Objects&)> inA;     // what A's update does in the measured frame
    std::vector<std::string> frame;        // updates of the measured frame
    std::vector<std::string> next;         // updates of the frame after
};

class PhaseSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(PhaseSwitch, TakesEffectWithinTheSameWalk) {
    std::vector<std::string> log;
    g_log = &log;
    {
        testsupport::HeadlessFixture f;
        Objects o;
        f.loadScene("S", [&](Scene& s) { o = build(s); });
        // This frame starts all four components, so the measured frame deals with running ones
        // only.
        f.frames(1);
        if (GetParam().before) GetParam().before(o);
        log.clear();
        o.la->onUpdate = [&] {
            GetParam().inA(o);
            // The action is used once, so the next frame shows only its lasting effect. This line
            // has to stay last, as it destroys the closure it runs in.
            o.la->onUpdate = nullptr;
        };
        f.frames(1);
        EXPECT_EQ(log, GetParam().frame);
        log.clear();
        f.frames(1);
        EXPECT_EQ(log, GetParam().next);
    }
    g_log = nullptr;
}

using Names = std::vector<std::string>;
// A switch aimed at a component the walk has not reached counts at once: C enabled by A still runs
// in that frame, and C disabled by A does not. Destruction differs, because a destroyed C still
// updates in that frame and is missing only from the next.
INSTANTIATE_TEST_SUITE_P(
    Scene, PhaseSwitch,
    testing::Values(
        SwitchCase{"DisablesALaterOne", nullptr, [](Objects& o) { o.lc->setEnabled(false); },
                   Names{"A", "B", "D"}, Names{"A", "B", "D"}},
        SwitchCase{"EnablesALaterOne", [](Objects& o) { o.lc->setEnabled(false); },
                   [](Objects& o) { o.lc->setEnabled(true); }, Names{"A", "B", "C", "D"},
                   Names{"A", "B", "C", "D"}},
        SwitchCase{"DeactivatesTheParentOfALaterOne", nullptr,
                   [](Objects& o) { o.p->setActive(false); }, Names{"A", "B", "D"},
                   Names{"A", "B", "D"}},
        SwitchCase{"ReactivatesTheParentOfALaterOne", [](Objects& o) { o.p->setActive(false); },
                   [](Objects& o) { o.p->setActive(true); }, Names{"A", "B", "C", "D"},
                   Names{"A", "B", "C", "D"}},
        SwitchCase{"DisablesItself", nullptr, [](Objects& o) { o.la->setEnabled(false); },
                   Names{"A", "B", "C", "D"}, Names{"B", "C", "D"}},
        SwitchCase{"DisablesItselfAndTheNext", nullptr,
                   [](Objects& o) {
                       // A is already logged, B is next and must be skipped, and C must still run:
                       // two entries leave the list at the walk's position without making it jump
                       // over a third.
                       o.la->setEnabled(false);
                       o.lb->setEnabled(false);
                   },
                   Names{"A", "C", "D"}, Names{"C", "D"}},
        SwitchCase{"MovesALaterOneUnderAnInactiveParent", [](Objects& o) { o.p->setActive(false); },
                   [](Objects& o) { o.d->transform().setParent(&o.p->transform(), true); },
                   Names{"A", "B"}, Names{"A", "B"}},
        SwitchCase{"MovesAnotherOneOutFromUnderAnInactiveParent",
                   [](Objects& o) { o.p->setActive(false); },
                   [](Objects& o) { o.c->transform().setParent(nullptr, true); },
                   Names{"A", "B", "C", "D"}, Names{"A", "B", "C", "D"}},
        SwitchCase{"DestroysALaterOne", nullptr, [](Objects& o) { destroy(*o.c); },
                   Names{"A", "B", "C", "D"}, Names{"A", "B", "D"}}),
    [](const auto& info) { return info.param.name; });

TEST(PhaseLists, HoldOnlyRunningComponentsWithTheHookOverridden) {
    std::vector<std::string> log;
    g_log = &log;
    {
        testsupport::HeadlessFixture f;
        Logged* logged = nullptr;
        GameObject* holder = nullptr;
        f.loadScene("S", [&](Scene& s) {
            holder = &s.createObject("Holder");
            GameObject& child = s.createObject("Child", holder);
            logged = &child.addComponent<Logged>();
            child.addComponent<Bare>();
            s.createObject("Other").addComponent<Bare>();
        });
        const World& w = f.world;
        EXPECT_TRUE(w.phaseList(World::kUpdatePhase).empty()) << "nothing runs before it started";
        f.frames(2);
        EXPECT_EQ(w.phaseList(World::kUpdatePhase), (std::vector<Component*>{logged}));
        // Logged overrides only update, so it never enters the other two lists, and Bare overrides
        // nothing and enters none.
        EXPECT_TRUE(w.phaseList(World::kFixedUpdatePhase).empty());
        EXPECT_TRUE(w.phaseList(World::kLateUpdatePhase).empty());

        holder->setActive(false);
        EXPECT_FALSE(logged->gameObject().activeInHierarchy());
        // The list is read without stepping a frame, so a parent's switch has to update it
        // immediately in both directions.
        EXPECT_TRUE(w.phaseList(World::kUpdatePhase).empty());
        holder->setActive(true);
        EXPECT_EQ(w.phaseList(World::kUpdatePhase), (std::vector<Component*>{logged}));

        // Destroying the parent takes the child with it, though the child's component stays listed
        // until the frame ends.
        destroy(*holder);
        log.clear();
        f.frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"Child"}))
            << "runs until the end of the frame it was destroyed in";
        EXPECT_TRUE(w.phaseList(World::kUpdatePhase).empty());
    }
    g_log = nullptr;
}

}  // namespace
