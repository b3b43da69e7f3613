// Which hooks run, in which order, for objects in each situation of a scene's life.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {
// Each hook of a Recorder writes its object's name and the hook's name through this pointer into
// the log of the running test. The tests build small scenes, step frames or switch objects, and
// after each action take the log and compare it with the exact calls expected. Because taking also
// empties the log, each comparison covers only what happened since the last one. The pointer is
// set before a test body and cleared after it, so hooks must not run outside that span.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
  public:
    void awake() override { rec("awake"); }
    void onEnable() override { rec("onEnable"); }
    void start() override { rec("start"); }
    void fixedUpdate() override { rec("fixedUpdate"); }
    void update() override { rec("update"); }
    void lateUpdate() override { rec("lateUpdate"); }
    void onDisable() override { rec("onDisable"); }
    void onDestroy() override { rec("onDestroy"); }

  private:
    void rec(const char* hook) { g_log->push_back(gameObject().name + "." + hook); }
};

class Destroyer : public Component {
  public:
    Ref<GameObject> victim;
    // The reference is not tested first, so once the victim is gone each update stops here and is
    // counted by the world as a stopped callback.
    void update() override { destroy(*victim); }
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    // This runs after the test body has ended and its local fixture is destroyed, so hooks that
    // fire while the world is torn down still find a log.
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Hooks = std::vector<std::string>;
// start belongs to an object's first running frame only and comes before that frame's first
// fixedUpdate.
const Hooks kFirstFrame = {"A.start", "A.fixedUpdate", "A.update", "A.lateUpdate"};
const Hooks kFrame = {"A.fixedUpdate", "A.update", "A.lateUpdate"};
}  // namespace

TEST_F(LifecycleTest, ObjectCreatedActiveAwakesAtBuildAndStartsOnFirstFrame) {
    testsupport::HeadlessFixture f;
    f.loadScene("S", [](Scene& s) { s.createObject("A").addComponent<Recorder>(); });
    EXPECT_EQ(take(), (Hooks{"A.awake", "A.onEnable"}));
    f.frames(1);
    EXPECT_EQ(take(), kFirstFrame);
    f.frames(1);
    EXPECT_EQ(take(), kFrame);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveRunsNothingUntilActivated) {
    testsupport::HeadlessFixture f;
    GameObject* a = nullptr;
    f.loadScene("S", [&](Scene& s) {
        a = &s.createObject("A");
        a->addComponent<Recorder>();
        // The component is added while the object is still active, yet nothing may be logged:
        // awake waits for the build to end, and by then the object is off.
        a->setActive(false);
    });
    f.frames(3);
    EXPECT_TRUE(take().empty());

    a->setActive(true);  // activated later, between frames
    // Activation runs awake and onEnable before setActive returns; start is left for the next
    // frame.
    EXPECT_EQ(take(), (Hooks{"A.awake", "A.onEnable"}));
    f.frames(1);
    EXPECT_EQ(take(), kFirstFrame);

    a->setActive(false);
    EXPECT_EQ(take(), (Hooks{"A.onDisable"}));
    a->setActive(true);  // a second activation neither awakes nor starts again
    EXPECT_EQ(take(), (Hooks{"A.onEnable"}));
    f.frames(1);
    EXPECT_EQ(take(), kFrame);
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    testsupport::HeadlessFixture f;
    GameObject* parent = nullptr;
    f.loadScene("S", [&](Scene& s) {
        parent = &s.createObject("P");
        s.createObject("A", parent).addComponent<Recorder>();
    });
    f.frames(1);
    take();
    parent->setActive(false);
    // Only the child carries a Recorder, so this entry proves that the parent's switch reached it
    // without a frame in between.
    EXPECT_EQ(take(), (Hooks{"A.onDisable"}));
    f.frames(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, DestroyedMidFrameFinishesTheFrameThenGoes) {
    testsupport::HeadlessFixture f;
    Ref<GameObject> victim;
    f.loadScene("S", [&](Scene& s) {
        // K is created before A, so its update comes first and A is already marked for destruction
        // when its own update is due.
        GameObject& killer = s.createObject("K");
        GameObject& a = s.createObject("A");
        a.addComponent<Recorder>();
        killer.addComponent<Destroyer>().victim = a;
        victim = a;
    });
    take();
    f.frames(1);
    // K's update destroys A during the update phase; A still ends the frame, then goes.
    EXPECT_EQ(take(), (Hooks{"A.start", "A.fixedUpdate", "A.update", "A.lateUpdate", "A.onDisable",
                             "A.onDestroy"}));
    EXPECT_FALSE(victim);
    f.frames(2);  // the destroyer now meets a missing reference every frame; the game goes on
    EXPECT_TRUE(take().empty());
    // Two frames ran after the victim went, with one stopped update in each, so the count is at
    // least two.
    EXPECT_GE(f.world.stoppedCallbacks(), 2u);
}

TEST_F(LifecycleTest, SurvivorKeepsRunningAcrossALoadOthersAreDestroyed) {
    testsupport::HeadlessFixture f;
    int second =
        f.world.addScene("Second", [](Scene& s) { s.createObject("B").addComponent<Recorder>(); });
    GameObject* keep = nullptr;
    f.loadScene("First", [&](Scene& s) {
        keep = &s.createObject("K");
        keep->addComponent<Recorder>();
        s.createObject("A").addComponent<Recorder>();
        dontDestroyOnLoad(*keep);
    });
    f.frames(1);
    take();
    // This only asks for the load; the switch happens at the end of the next frame, which is why
    // both old objects still get a full frame.
    f.world.loadScene(second);
    f.frames(1);
    Hooks h = take();
    // The frame runs for both, then the load destroys A and builds B; K is untouched.
    Hooks expected = {"K.fixedUpdate", "A.fixedUpdate", "K.update",    "A.update", "K.lateUpdate",
                      "A.lateUpdate",  "A.onDisable",   "A.onDestroy", "B.awake",  "B.onEnable"};
    EXPECT_EQ(h, expected);
    f.frames(1);
    // B's start precedes K's fixedUpdate because starts are done before any fixed step. Within
    // each phase K goes first, being the older object, and it has no second awake or start.
    EXPECT_EQ(take(), (Hooks{"B.start", "K.fixedUpdate", "B.fixedUpdate", "K.update", "B.update",
                             "K.lateUpdate", "B.lateUpdate"}));
    EXPECT_EQ(f.world.activeScene()->name(), "Second");
    EXPECT_TRUE(keep->activeInHierarchy());
}

TEST_F(LifecycleTest, InstantiateSetsFieldsAndPoseBeforeAwake) {
    struct Probe : Component {
        int value = 0;
        // The starting values tell failures apart: -1 means awake never ran, and 0 means it ran
        // before the builder had set value to 7.
        int seenAtAwake = -1;
        Vec3 posAtAwake{};
        void awake() override {
            seenAtAwake = value;
            posAtAwake = transform().position();
        }
    };
    testsupport::HeadlessFixture f;
    f.loadScene("S");
    GameObject& o = instantiate(
        [](GameObject& root) {
            root.name = "Car";
            root.addComponent<Probe>().value = 7;
        },
        Vec3(1, 2, 3), yawRotation(90));
    auto* p = o.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->seenAtAwake, 7);
    EXPECT_EQ(p->posAtAwake, Vec3(1, 2, 3));
    EXPECT_NEAR(o.transform().yaw(), 90.0f, 1e-3);
    EXPECT_EQ(o.transform().parent(), nullptr);
}

TEST_F(LifecycleTest, ShutdownDestroysEveryObjectIncludingSurvivors) {
    testsupport::HeadlessFixture f;
    f.loadScene("S", [&](Scene& s) {
        GameObject& k = s.createObject("K");
        k.addComponent<Recorder>();
        dontDestroyOnLoad(k);
        s.createObject("A").addComponent<Recorder>();
    });
    f.frames(1);
    take();
    f.world.unloadAll();
    // K was created first but goes last: the scene's own objects are destroyed before the
    // survivors.
    EXPECT_EQ(take(), (Hooks{"A.onDisable", "A.onDestroy", "K.onDisable", "K.onDestroy"}));
    // A frame with no scene loaded must still run, and must reach none of the destroyed objects.
    f.frames(1);
    EXPECT_TRUE(take().empty());
}
