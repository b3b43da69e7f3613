// Drift zones arm scoring while the player's trigger collider is inside and switch themselves off
// when it leaves; the lift volume pushes every rigid body inside it upwards.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PrefsKeys.h"
#include "game/driving/ActivateDriftPoints.h"
#include "game/driving/PuntosControl.h"
#include "tests/game/GameTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;
constexpr float kDt = 1.0f / 60.0f;
// Outside every zone in these tests, so moving a collider here makes it leave and starting it here
// means no overlap yet.
const engine::Vec3 kAway(100.0f, 0.0f, 0.0f);

// Gravity is zero, so any vertical speed a body gains comes from the lift alone.
class DriftZones : public GameTestBase {
  protected:
    DriftZones() {
        app.loadScene("Race");
        physics = std::make_unique<engine::PhysicsWorld>();
        physics->setGravity(engine::Vec3(0.0f));
        app.world.addSubsystem(physics.get());
    }
    ~DriftZones() override {
        // The world was given a raw pointer, and the base class's app outlives this class's
        // members. Unregistering first keeps the world from holding a pointer to a destroyed
        // physics world.
        app.world.removeSubsystem(physics.get());
        physics.reset();
    }

    // Steps physics directly instead of running frames, so a test can tell the step that reports
    // an entry from the one that reports a stay.
    void steps(int n) {
        for (int i = 0; i < n; ++i) physics->physicsStep(kDt);
    }
    template <class T>
    T& zone(const std::string& name, const engine::Vec3& at, float size = 10.0f) {
        engine::GameObject& o = app.world.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(engine::Vec3(size)).setTrigger(true);
        return o.addComponent<T>();
    }
    // A trigger collider moved by hand, like the one the player car carries.
    engine::GameObject& mover(const std::string& tag, const engine::Vec3& at = kAway) {
        engine::GameObject& o = app.world.createObject("Mover " + tag);
        o.tag = tag;
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(engine::Vec3(1.0f)).setTrigger(true);
        // Kinematic, so forces do not move it and its position is only what the test sets.
        o.addComponent<engine::Rigidbody>().setKinematic(true);
        return o;
    }
    int flag() { return stored(keys::kDriftPointsReady); }

    std::unique_ptr<engine::PhysicsWorld> physics;
};

// The zone writes on stay and on leave, never on entry. The first step inside leaves the key
// absent, the second writes 1, and the step after the move away writes 0 and deactivates the
// zone's object. Coming back then has no effect, because an inactive zone gets no more reports.
TEST_F(DriftZones, InsideArmsEveryStepLeavingDisarmsAndSwitchesTheZoneOff) {
    auto& z = zone<game::PuntosControl>("Zone", engine::Vec3(0.0f));
    engine::GameObject& car = mover("PlayerCollider");
    steps(2);
    EXPECT_FALSE(isStored(keys::kDriftPointsReady));
    car.transform().setPosition(engine::Vec3(0.0f));
    steps(1);  // entering alone does not arm
    EXPECT_FALSE(isStored(keys::kDriftPointsReady));
    steps(1);
    EXPECT_EQ(flag(), 1);
    store(keys::kDriftPointsReady, 0);  // cleared by something else: the next step arms again
    steps(1);
    EXPECT_EQ(flag(), 1);

    car.transform().setPosition(kAway);
    steps(1);
    EXPECT_EQ(flag(), 0);
    EXPECT_FALSE(z.gameObject().activeSelf());

    car.transform().setPosition(engine::Vec3(0.0f));  // the zone is gone for this scene
    steps(3);
    EXPECT_EQ(flag(), 0);
}

// At x = 4 the car is in both zones, at x = 11 only in ZoneB. In the step that leaves ZoneA the
// flag ends at 0 although the car is still in ZoneB, so the disarm has the last word in that step.
// One step later ZoneB's stay writes 1 again, and ZoneA, now off, no longer interferes.
TEST_F(DriftZones, LeavingOneOfTwoOverlappingZonesDisarmsUntilTheNextStepInTheOther) {
    zone<game::PuntosControl>("ZoneA", engine::Vec3(0.0f));
    auto& b = zone<game::PuntosControl>("ZoneB", engine::Vec3(8.0f, 0.0f, 0.0f));
    engine::GameObject& car = mover("PlayerCollider", engine::Vec3(4.0f, 0.0f, 0.0f));  // in both
    steps(2);
    EXPECT_EQ(flag(), 1);
    car.transform().setPosition(engine::Vec3(11.0f, 0.0f, 0.0f));  // only in B now
    steps(1);
    EXPECT_EQ(flag(), 0);
    steps(1);
    EXPECT_EQ(flag(), 1);
    EXPECT_TRUE(b.gameObject().activeSelf());
}

TEST_F(DriftZones, OtherCollidersChangeNothing) {
    // The tag must match exactly: "playercollider" differs from the accepted tag only in case and
    // is still ignored.
    for (const char* tag : {"", "Player", "playercollider", "AdsTag"}) {
        SCOPED_TRACE(tag);
        auto& z = zone<game::PuntosControl>(std::string("Zone ") + tag, engine::Vec3(0.0f));
        // Neither arming (1) nor disarming (0) writes 5, so any write by the zone would show.
        store(keys::kDriftPointsReady, 5);
        engine::GameObject& other = mover(tag);
        steps(1);
        other.transform().setPosition(engine::Vec3(0.0f));
        steps(3);  // enter and stay
        EXPECT_EQ(flag(), 5);
        other.transform().setPosition(kAway);
        steps(2);  // leave
        EXPECT_EQ(flag(), 5);
        EXPECT_TRUE(z.gameObject().activeSelf());
        app.world.destroy(z.gameObject());
        app.world.destroy(other);
        // Lets the world drop both destroyed objects, so the next tag does not start with this
        // pass's zone still in place.
        app.frames(1);
    }
}

TEST_F(DriftZones, TheLiftPushesEveryBodyInsideWithTenNewtons) {
    zone<game::ActivateDriftPoints>("Lift", engine::Vec3(0.0f), 20.0f);
    // Solid, non-kinematic bodies, unlike the ones from mover(), so a force can accelerate them.
    // At x = -3 and x = 3 the two inside the lift do not touch each other.
    auto body = [this](const std::string& name, const std::string& tag, float mass,
                       float x) -> engine::Rigidbody& {
        engine::GameObject& o = app.world.createObject(name);
        o.tag = tag;
        o.transform().setPosition(engine::Vec3(x, 0.0f, 0.0f));
        o.addComponent<engine::BoxCollider>(engine::Vec3(1.0f));
        return o.addComponent<engine::Rigidbody>(mass);
    };
    engine::Rigidbody& player = body("Player car", "PlayerCollider", 2.0f, -3.0f);
    engine::Rigidbody& crate = body("Crate", "", 8.0f, 3.0f);
    engine::Rigidbody& outside = body("Outside", "", 2.0f, 60.0f);
    steps(3);  // the overlap is reported, the push starts
    // Measuring the gain from here on keeps the result independent of the step in which the push
    // began.
    const float playerBefore = player.velocity().y;
    const float crateBefore = crate.velocity().y;
    steps(6);
    // Gain is steps * force / mass * dt: 6 * 10 / 2 / 60 = 0.5 m/s for the player and 6 * 10 / 8 /
    // 60 = 0.125 m/s for the crate. A push that ignored mass would give both the same gain.
    EXPECT_NEAR(player.velocity().y - playerBefore, 6.0f * 10.0f / 2.0f * kDt, 1e-4f);
    EXPECT_NEAR(crate.velocity().y - crateBefore, 6.0f * 10.0f / 8.0f * kDt, 1e-4f);
    EXPECT_GT(playerBefore, 0.0f);
    EXPECT_EQ(outside.velocity().y, 0.0f);
}

TEST_F(DriftZones, TheLiftIgnoresACollidersWithoutABody) {
    auto& lift = zone<game::ActivateDriftPoints>("Lift", engine::Vec3(0.0f));
    engine::GameObject& wall = app.world.createObject("Wall");
    auto& box = wall.addComponent<engine::BoxCollider>(engine::Vec3(1.0f));
    // Calls the handler directly, without a physics step. The wall has a collider but no
    // Rigidbody, and the handler must return normally instead of stopping on the missing body.
    EXPECT_TRUE(engine::World::guarded(&lift, "test", [&] { lift.onTriggerStay(box); }));
}

}  // namespace
}  // namespace gametest
