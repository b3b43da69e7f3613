// Which objects are in the physics world: activation, destruction, late additions, step actions.
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/scene/World.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Adds a ray probe to the fixture, so a test can check what queries find as well as what
// objectCount() says.
struct MembershipTest : physicstest::PhysicsFixture {
    // Casts straight down from 10 m above p for 20 m, so it answers for anything in the column
    // from p.y + 10 to p.y - 10, not just for the object expected at p. Objects probed separately
    // must not share a column.
    bool hitsAt(const Vec3& p) {
        RaycastHit hit;
        return physics->raycast(p + Vec3(0.0f, 10.0f, 0.0f), Vec3(0, -1, 0), 20.0f, hit);
    }
};

TEST_F(MembershipTest, DeactivatedObjectsLeaveTheWorldAndComeBack) {
    Rigidbody& rb = box("crate", Vec3(0.0f, 0.0f, 0.0f));
    GameObject& wall = object("wall", Vec3(5.0f, 0.0f, 0.0f));
    wall.addComponent<BoxCollider>();
    EXPECT_EQ(physics->objectCount(), 2);
    // One target carries a Rigidbody and the other only a collider, so both kinds of world object
    // make the same round trip. They stand 5 m apart, which keeps either from answering the
    // other's ray.
    struct Case {
        GameObject* target;
        Vec3 at;
    } cases[] = {{&rb.gameObject(), Vec3(0.0f)}, {&wall, Vec3(5.0f, 0.0f, 0.0f)}};
    for (const Case& c : cases) {
        EXPECT_TRUE(hitsAt(c.at));
        c.target->setActive(false);
        EXPECT_EQ(physics->objectCount(), 1) << c.target->name;
        EXPECT_FALSE(hitsAt(c.at)) << c.target->name;
        EXPECT_FALSE(c.target->getComponent<Collider>()->inWorld());
        c.target->setActive(true);
        EXPECT_EQ(physics->objectCount(), 2) << c.target->name;
        EXPECT_TRUE(hitsAt(c.at)) << c.target->name;
    }
    EXPECT_TRUE(rb.inWorld());
}

TEST_F(MembershipTest, DeactivatedBodyNeitherFallsNorKeepsItsVelocity) {
    Rigidbody& rb = box("crate", Vec3(0.0f, 10.0f, 0.0f));
    steps(10);
    float y = rb.position().y;
    rb.gameObject().setActive(false);
    EXPECT_FALSE(rb.inWorld());
    steps(10);
    // Out of the world the body must not be written to at all, so the height has to be the same
    // float, with no tolerance.
    EXPECT_EQ(rb.transform().position().y, y);
    rb.gameObject().setActive(true);
    // Ten steps had given it about -9.81 * 10 / 60 = -1.6 m/s, and coming back must not restore
    // that speed.
    EXPECT_EQ(rb.velocity(), Vec3(0.0f));
}

TEST_F(MembershipTest, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
    GameObject& parent = object("parent");
    GameObject& child = app.world.createObject("child", &parent);
    // Only the child has a collider, so the count drops to 0 only if destroying the parent takes
    // its children too.
    child.addComponent<BoxCollider>();
    EXPECT_EQ(physics->objectCount(), 1);
    app.world.destroy(parent);
    app.frames(1);
    EXPECT_EQ(physics->objectCount(), 0);
    EXPECT_FALSE(hitsAt(Vec3(0.0f)));
}

TEST_F(MembershipTest, ParentingToABodyAndDisablingTheBodyRebuildsTheShapes) {
    GameObject& car = object("car", Vec3(0.0f, 5.0f, 0.0f));
    car.addComponent<BoxCollider>();
    EXPECT_EQ(car.getComponent<Collider>()->attachedRigidbody(), nullptr);
    // The collider is already there when the body arrives, so adding a Rigidbody has to re-attach
    // existing colliders, not just later ones.
    Rigidbody& rb = car.addComponent<Rigidbody>();
    EXPECT_EQ(car.getComponent<Collider>()->attachedRigidbody(), &rb);
    GameObject& bumper = app.world.createObject("bumper", &car);
    bumper.transform().localPosition = Vec3(0.0f, 0.0f, -2.0f);
    BoxCollider& bc = bumper.addComponent<BoxCollider>(Vec3(1.0f));
    EXPECT_EQ(bc.attachedRigidbody(), &rb);
    EXPECT_EQ(physics->objectCount(), 1);  // one compound body
    rb.setEnabled(false);
    EXPECT_EQ(bc.attachedRigidbody(), nullptr);
    EXPECT_EQ(physics->objectCount(), 2);  // two static colliders
    rb.setEnabled(true);
    steps(30);
    // Thirty steps are half a second, a fall of roughly 1.25 m from y = 5, which leaves the bumper
    // near 3.7.
    EXPECT_LT(bumper.transform().position().y, 4.0f);  // the bumper falls with the body
    bumper.setActive(false);
    // The car's own box is still in the world, but 2 m away in z, so the ray in the bumper's
    // column misses it.
    EXPECT_FALSE(hitsAt(bumper.transform().position()));
}

TEST_F(MembershipTest, ReparentingIsReadBySyncTransforms) {
    GameObject& car = object("car", Vec3(0.0f, 5.0f, 0.0f));
    Rigidbody& rb = car.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    GameObject& roofBox = object("roofBox", Vec3(0.0f, 6.0f, 0.0f));
    BoxCollider& bc = roofBox.addComponent<BoxCollider>(Vec3(0.5f));
    EXPECT_EQ(bc.attachedRigidbody(), nullptr);
    roofBox.transform().setParent(&car.transform());
    // The new parent is taken into account here, with no step run; the same call later picks up
    // the changed local position.
    physics->syncTransforms();
    EXPECT_EQ(bc.attachedRigidbody(), &rb);
    // Under a car at y = 5 this puts the centre at world (3, 6, 0). The top face is then at 6 +
    // 0.5 / 2 = 6.25.
    roofBox.transform().localPosition = Vec3(3.0f, 1.0f, 0.0f);
    physics->syncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(Vec3(3.0f, 20.0f, 0.0f), Vec3(0, -1, 0), 30.0f, hit));
    EXPECT_EQ(hit.collider, &bc);
    EXPECT_NEAR(hit.point.y, 6.25f, 1e-3f);
}

TEST_F(MembershipTest, ResizedColliderIsRebuilt) {
    GameObject& post = object("post");
    BoxCollider& bc = post.addComponent<BoxCollider>(Vec3(1.0f));
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(Vec3(0.0f, 10.0f, 0.0f), Vec3(0, -1, 0), 20.0f, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // No step or syncTransforms() comes between the resize and the next ray, so the new size must
    // already count for that query: the top moves from 0.5 to 4 / 2 = 2.
    bc.setSize(Vec3(1.0f, 4.0f, 1.0f));
    ASSERT_TRUE(physics->raycast(Vec3(0.0f, 10.0f, 0.0f), Vec3(0, -1, 0), 20.0f, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(MembershipTest, BadMeshIsLeftOutWithoutACrash) {
    GameObject& junk = object("junk");
    // The first triple, 0 1 7, names a vertex beyond the two given, and the last two indices do
    // not fill a triple.
    junk.addComponent<MeshCollider>(std::vector<Vec3>{Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f)},
                                    std::vector<uint32_t>{0, 1, 7, 0, 0});
    EXPECT_FALSE(junk.getComponent<Collider>()->inWorld());
    EXPECT_FALSE(hitsAt(Vec3(0.2f, 0.0f, 0.0f)));
    steps(2);
}

TEST_F(MembershipTest, CollidersExistingBeforeThePhysicsWorldAreTakenIn) {
    // With no physics world alive, the wall's collider has nothing to join when it is added. The
    // constructor of the next world has to find it.
    physics.reset();
    GameObject& wall = object("wall");
    wall.addComponent<BoxCollider>();
    physics = std::make_unique<PhysicsWorld>();
    EXPECT_EQ(physics->objectCount(), 1);
    EXPECT_TRUE(hitsAt(Vec3(0.0f)));
}

TEST_F(MembershipTest, StepActionsRunOncePerStepBeforeIntegrationInOrder) {
    Rigidbody& rb = box("car", Vec3(0.0f, 10.0f, 0.0f));
    rb.setUseGravity(false);
    std::vector<std::string> order;
    // Only the addresses of a and b matter: they are the keys by which removeStepAction() finds an
    // action.
    int a = 0, b = 0;
    physics->addStepAction(&a, [&](float dt) {
        order.push_back("a");
        EXPECT_FLOAT_EQ(dt, physicstest::kDt);
        rb.addForce(Vec3(60.0f, 0.0f, 0.0f));  // integrated in this very step
    });
    physics->addStepAction(&b, [&](float) {
        order.push_back("b");
        physics->removeStepAction(&b);  // removing itself is safe
    });
    physics->setTickObserver([&] { order.push_back("tick"); });
    steps(2);
    // The second step has no "b" because that action removed itself during the first. At 1 kg, 60
    // N adds 60 / 60 = 1 m/s per step, hence 2 m/s after two.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "tick", "a", "tick"}));
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f);
    physics->removeStepAction(&a);
    steps(1);
    EXPECT_EQ(order.size(), 6u);
}

TEST_F(MembershipTest, AStepActionStoppedByAMissingReferenceDoesNotStopTheStep) {
    Rigidbody& rb = box("car", Vec3(0.0f, 10.0f, 0.0f));
    int ran = 0;
    physics->addStepAction(this, [&](float) {
        // Counted before the empty reference is used, so a run that is cut short still shows.
        // Three runs in three steps mean the action stays registered after failing.
        ++ran;
        Ref<GameObject> empty;
        empty->name = "x";
    });
    steps(3);
    EXPECT_EQ(ran, 3);
    EXPECT_LT(rb.position().y, 10.0f);
}

}  // namespace
