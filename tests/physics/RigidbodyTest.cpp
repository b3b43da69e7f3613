// Bodies under gravity, forces in each mode, own-axis forces and teleports.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physicstest::kDt;

namespace {

struct RigidbodyTest : physicstest::PhysicsFixture {};

TEST_F(RigidbodyTest, FreeFallMatchesHalfGTSquared) {
    for (int n : {30, 60, 120}) {
        // Each body starts high and in its own z lane, so nothing interrupts the fall.
        Rigidbody& rb = box("faller" + std::to_string(n), Vec3(0.0f, 1000.0f, 100.0f * n));
        float y0 = rb.position().y;
        for (int i = 0; i < n; ++i) physics->physicsStep(kDt);
        float t = n * kDt;
        float fallen = y0 - rb.position().y;
        // For 60 steps t is 1 s and exact is 4.905 m. The stepped sum is 9.81 / 3600 * (1 + 2 +
        // ... + 60) = 4.987 m, a lead of 0.082 m, which uses up the tolerance below except for its
        // extra millimetre.
        float exact = 0.5f * 9.81f * t * t;
        // One fixed step of semi-implicit Euler leads the exact curve by g t dt / 2 at most.
        EXPECT_NEAR(fallen, exact, 0.5f * 9.81f * t * kDt + 1e-3f) << n << " steps";
        EXPECT_NEAR(rb.velocity().y, -9.81f * t, 1e-3f) << n << " steps";
        EXPECT_FLOAT_EQ(rb.gameObject().transform().position().y, rb.position().y);
        rb.gameObject().setActive(false);
    }
}

TEST_F(RigidbodyTest, GravityOffKeepsVelocity) {
    Rigidbody& rb = box("floater", Vec3(0.0f, 10.0f, 0.0f));
    rb.setUseGravity(false);
    // At 1 m/s, 60 steps must cover a full metre, so this also fails if anything slows the body by
    // default.
    rb.setVelocity(Vec3(1.0f, 0.0f, 0.0f));
    steps(60);
    EXPECT_NEAR(rb.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb.position().y, 10.0f, 1e-5f);
}

// One row per mode. Force and Acceleration wait for the step, so immediate is 0, while Impulse and
// VelocityChange act inside the call. Only Force and Impulse divide by the mass: 6 / 2 = 3 for the
// impulse, and 3 / 60 = 0.05 for the force after one step.
struct ForceModeCase {
    ForceMode mode;
    float immediate;  // velocity change seen before the step
    float afterStep;  // velocity change after one step
};

// Mass 2 kg, value 6 along +x, one step of 1/60 s.
const ForceModeCase kForceModes[] = {
    {ForceMode::Force, 0.0f, 6.0f / 2.0f / 60.0f},
    {ForceMode::Acceleration, 0.0f, 6.0f / 60.0f},
    {ForceMode::Impulse, 3.0f, 3.0f},
    {ForceMode::VelocityChange, 6.0f, 6.0f},
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTabled) {
    int i = 0;
    for (const ForceModeCase& c : kForceModes) {
        // All bodies share one world, so they stand 10 m apart and cannot touch.
        Rigidbody& rb = box("mode" + std::to_string(i), Vec3(0.0f, 0.0f, 10.0f * i), 2.0f);
        ++i;
        rb.setUseGravity(false);
        rb.addForce(Vec3(6.0f, 0.0f, 0.0f), c.mode);
        EXPECT_NEAR(rb.velocity().x, c.immediate, 1e-5f) << int(c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-5f) << int(c.mode);
        // Continuous forces act for one step only.
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-5f) << int(c.mode);
    }
}

TEST_F(RigidbodyTest, TorqueModesUseTheInertiaTheyShould) {
    // The inertia about y is set by hand, so the expected spin does not depend on the box shape. A
    // torque of 8 then gives 8 / 4 = 2 rad/s as an impulse and a sixtieth of that as a force for
    // one step.
    const float iy = 4.0f;
    struct Case {
        ForceMode mode;
        float afterStep;
    } cases[] = {
        {ForceMode::Force, 8.0f / iy / 60.0f},
        {ForceMode::Acceleration, 8.0f / 60.0f},
        {ForceMode::Impulse, 8.0f / iy},
        {ForceMode::VelocityChange, 8.0f},
    };
    int i = 0;
    for (const Case& c : cases) {
        Rigidbody& rb = box("spin" + std::to_string(i), Vec3(0.0f, 0.0f, 10.0f * i), 2.0f);
        ++i;
        rb.setUseGravity(false);
        // Three different values, so using the wrong axis would change the result.
        rb.setInertiaTensor(Vec3(1.0f, iy, 2.0f));
        rb.addTorque(Vec3(0.0f, 8.0f, 0.0f), c.mode);
        steps(1);
        EXPECT_NEAR(rb.angularVelocity().y, c.afterStep, 1e-4f) << int(c.mode);
        EXPECT_NEAR(rb.angularVelocity().x, 0.0f, 1e-6f);
    }
}

TEST_F(RigidbodyTest, RelativeForceUsesTheBodysOwnAxes) {
    // yaw turns clockwise seen from above, which takes forward from -z to +x at 90 degrees. world
    // is the unit direction expected for local after that turn.
    struct Case {
        float yaw;
        Vec3 local;
        Vec3 world;
    } cases[] = {
        {0.0f, kForward, Vec3(0.0f, 0.0f, -1.0f)},
        {90.0f, kForward, Vec3(1.0f, 0.0f, 0.0f)},  // heading east
        {180.0f, kForward, Vec3(0.0f, 0.0f, 1.0f)},
        {90.0f, kRight, Vec3(0.0f, 0.0f, 1.0f)},  // right of east is south
        {270.0f, kUp, Vec3(0.0f, 1.0f, 0.0f)},
    };
    int i = 0;
    for (const Case& c : cases) {
        Rigidbody& rb = box("rel" + std::to_string(i), Vec3(0.0f, 0.0f, 10.0f * i));
        ++i;
        rb.setUseGravity(false);
        rb.setRotation(yawRotation(c.yaw));
        rb.addRelativeForce(c.local * 5.0f, ForceMode::VelocityChange);
        // VelocityChange acts at once, so the velocity can be read without a step.
        Vec3 v = rb.velocity();
        EXPECT_NEAR(v.x, c.world.x * 5.0f, 1e-4f) << "yaw " << c.yaw;
        EXPECT_NEAR(v.y, c.world.y * 5.0f, 1e-4f) << "yaw " << c.yaw;
        EXPECT_NEAR(v.z, c.world.z * 5.0f, 1e-4f) << "yaw " << c.yaw;
        // The world-axis variant ignores the rotation.
        rb.setVelocity(Vec3(0.0f));
        rb.addForce(c.local * 5.0f, ForceMode::VelocityChange);
        EXPECT_NEAR(glm::length(rb.velocity() - c.local * 5.0f), 0.0f, 1e-4f);
    }
}

TEST_F(RigidbodyTest, ForceAtPositionSpinsAndPointVelocityFollows) {
    Rigidbody& rb = box("lever", Vec3(0.0f), 1.0f, Vec3(2.0f, 0.2f, 0.2f));
    rb.setUseGravity(false);
    // Push the +x end towards -z: turns anticlockwise seen from above, i.e. +y spin.
    rb.addForceAtPosition(Vec3(0.0f, 0.0f, -1.0f), Vec3(1.0f, 0.0f, 0.0f), ForceMode::Impulse);
    Vec3 w = rb.angularVelocity();
    // The arm (1, 0, 0) crossed with the push (0, 0, -1) is (0, 1, 0), hence a positive spin about
    // y alone.
    EXPECT_GT(w.y, 0.0f);
    EXPECT_NEAR(w.x, 0.0f, 1e-5f);
    Vec3 p(1.0f, 0.0f, 0.0f);
    // Rigid body rule: a point moves with the centre of mass plus the spin crossed with its offset
    // from that centre. Here the spin adds to -z at the +x end, so that end moves faster than the
    // body.
    Vec3 expected = rb.velocity() + glm::cross(w, p - rb.worldCenterOfMass());
    EXPECT_NEAR(glm::length(rb.pointVelocity(p) - expected), 0.0f, 1e-5f);
    EXPECT_LT(rb.pointVelocity(p).z, rb.velocity().z);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsAndKeepsVelocity) {
    Rigidbody& rb = box("jumper", Vec3(0.0f, 5.0f, 0.0f));
    rb.setUseGravity(false);
    rb.setVelocity(Vec3(0.0f, 0.0f, -2.0f));
    steps(1);
    // Also puts z back to 0, dropping the travel of the first step. That is why one step's worth,
    // -2 / 60, is expected afterwards and not two.
    rb.transform().setPosition(Vec3(50.0f, 5.0f, 0.0f));
    rb.transform().setRotation(yawRotation(90.0f));
    steps(1);
    EXPECT_NEAR(rb.position().x, 50.0f, 1e-4f);
    EXPECT_NEAR(rb.position().z, -2.0f * kDt, 1e-4f);
    EXPECT_NEAR(rb.transform().yaw(), 90.0f, 1e-3f);
    // The velocity is kept in world axes: turning the body by 90 degrees does not turn its motion.
    EXPECT_NEAR(rb.velocity().z, -2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, BoxRestsOnStaticGround) {
    GameObject& ground = object("ground", Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>(Vec3(20.0f, 1.0f, 20.0f));
    Rigidbody& rb = box("crate", Vec3(0.0f, 2.0f, 0.0f));
    steps(180);
    // The ground's top is at -0.5 + 0.5 = 0, so a 1 m box rests with its centre at 0.5. Three
    // seconds leave ample time to fall 1.5 m and settle.
    EXPECT_NEAR(rb.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, BoxRestsOnAMeshRoad) {
    GameObject& road = object("road");
    // A square of two triangles, both wound so that their normals point to +y, the side the crate
    // lands on.
    road.addComponent<MeshCollider>(
        std::vector<Vec3>{{-10, 0, 10}, {10, 0, 10}, {10, 0, -10}, {-10, 0, -10}},
        std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    Rigidbody& rb = box("crate", Vec3(2.0f, 2.0f, 1.0f), 1200.0f, Vec3(1.8f, 0.6f, 4.2f));
    steps(180);
    // Half of the crate's 0.6 m height.
    EXPECT_NEAR(rb.position().y, 0.3f, 0.05f);
}

TEST_F(RigidbodyTest, CentreOfMassDefaultsToTheCollidersAndCanBeSet) {
    GameObject& car = object("car", Vec3(0.0f, 10.0f, 0.0f));
    // The body comes before its colliders, so the centre of mass has to be worked out again as the
    // children join.
    Rigidbody& rb = car.addComponent<Rigidbody>(1000.0f);
    GameObject& front = app.world.createObject("front", &car);
    front.transform().localPosition = Vec3(0.0f, 0.0f, -1.0f);
    front.addComponent<BoxCollider>(Vec3(1.0f));
    GameObject& rear = app.world.createObject("rear", &car);
    rear.transform().localPosition = Vec3(0.0f, 0.0f, 2.0f);
    rear.addComponent<BoxCollider>(Vec3(1.0f, 1.0f, 2.0f));  // twice the volume
    // Weighted by volume, 1 at z = -1 and 2 at z = 2: (-1 + 4) / 3 = 1.
    EXPECT_NEAR(rb.centerOfMass().z, (1.0f * -1.0f + 2.0f * 2.0f) / 3.0f, 1e-5f);
    rb.setCenterOfMass(Vec3(0.0f, -0.3f, 0.0f));
    EXPECT_NEAR(rb.centerOfMass().y, -0.3f, 1e-6f);
    EXPECT_NEAR(rb.worldCenterOfMass().y, 9.7f, 1e-5f);
    // The object's pose is unchanged by where the mass sits.
    EXPECT_NEAR(rb.position().y, 10.0f, 1e-5f);
    rb.setInertiaTensor(Vec3(500.0f, 1200.0f, 400.0f));
    EXPECT_EQ(rb.inertiaTensor(), Vec3(500.0f, 1200.0f, 400.0f));
    rb.setUseGravity(false);
    rb.setAngularVelocity(Vec3(0.0f, 1.0f, 0.0f));
    steps(30);
    // Spinning about the centre of mass: it stays put while the origin circles it.
    EXPECT_NEAR(rb.worldCenterOfMass().y, 9.7f, 1e-3f);
    EXPECT_NEAR(rb.position().y, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndIgnoresForces) {
    Rigidbody& rb = box("platform", Vec3(0.0f, 1.0f, 0.0f));
    rb.setKinematic(true);
    // A velocity change would act at once on a dynamic body; a kinematic one must stay where its
    // transform is.
    rb.addForce(Vec3(0.0f, 100.0f, 0.0f), ForceMode::VelocityChange);
    steps(10);
    EXPECT_NEAR(rb.position().y, 1.0f, 1e-6f);
    rb.transform().setPosition(Vec3(3.0f, 1.0f, 0.0f));
    steps(1);
    EXPECT_NEAR(rb.position().x, 3.0f, 1e-6f);
}

TEST_F(RigidbodyTest, SleepingCanBeDisabled) {
    GameObject& ground = object("ground", Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>(Vec3(20.0f, 1.0f, 20.0f));
    // Both boxes start exactly in contact with the ground, so the four seconds below are spent at
    // rest. They differ only in whether sleep is allowed.
    Rigidbody& sleeper = box("sleeper", Vec3(-3.0f, 0.5f, 0.0f));
    Rigidbody& car = box("car", Vec3(3.0f, 0.5f, 0.0f));
    car.setSleepingAllowed(false);
    steps(240);
    EXPECT_TRUE(sleeper.isSleeping());
    EXPECT_FALSE(car.isSleeping());
    sleeper.addForce(Vec3(0.0f, 1.0f, 0.0f), ForceMode::VelocityChange);
    // Checked with no step in between, so addForce() itself has to wake the body.
    EXPECT_FALSE(sleeper.isSleeping());
}

}  // namespace
