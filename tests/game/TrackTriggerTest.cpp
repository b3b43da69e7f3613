// The finish line, the fall-off volume and the final-lap sign react only to the player car's
// trigger collider entering them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/race/ActivarFinalLap.h"
#include "game/race/FinishWaypoint.h"
#include "game/race/FloorDestroy.h"
#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

// Checks what the three track volumes do by looking at the controller they drive: its stored
// payout, its screens and the clock, plus the sign for the final lap. Most tests skip physics and
// hand a tagged collider straight to onTriggerEnter, onTriggerStay or onTriggerExit, while the
// last one lets a physics world find the overlaps. startTrack has to come first, because it loads
// the scene that the volumes are looked up in. The points to be paid are stored after it.
class TrackTriggers : public RaceTestBase {
  protected:
    // A race with the three volumes wired to its controller, and a final-lap sign that is off.
    void startTrack() {
        // The wiring is done while the scene is being built, so the references are in place before
        // the first frame. Each volume gets the controller's game object, not the component, and
        // needs a GameController on it when it is entered.
        startRace({.tweak = [](engine::Scene& s, game::GameController& c) {
            engine::GameObject& sign = s.createObject("FinalLapSign");
            sign.setActive(false);
            s.createObject("FinalLapVolume").addComponent<game::ActivarFinalLap>().finalLapObject =
                sign;
            s.createObject("FinishVolume").addComponent<game::FinishWaypoint>().gameController =
                c.gameObject();
            s.createObject("FallOffVolume").addComponent<game::FloorDestroy>().gameController =
                c.gameObject();
        }});
    }
    // The tag sits on the game object that carries the collider, and it is all that sets these
    // colliders apart.
    engine::Collider& colliderTagged(const std::string& tag) {
        engine::GameObject& o = app.world.createObject("Collider " + tag);
        o.tag = tag;
        engine::BoxCollider& box = o.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        return box;
    }
    // Dereferences the component without a check, so the name must be a volume made by startTrack
    // and T the type that was added to it.
    template <class T>
    T& volume(const std::string& name) {
        return *find(name).getComponent<T>();
    }
};

TEST_F(TrackTriggers, OnlyTheTagPlayerColliderCounts) {
    // The match must be exact: the list has an empty tag, a shortened one, one in lower case and
    // one with a trailing space.
    const char* ignored[] = {"", "Player", "playercollider", "PlayerCollider ", "CarColor"};
    startTrack();
    // With 25 points waiting, a finish set off by a wrong tag would create the lifetime key that
    // the loop checks for.
    store(keys::kPuntosGanados, 25);
    for (const char* tag : ignored) {
        SCOPED_TRACE(tag);
        engine::Collider& other = colliderTagged(tag);
        volume<game::ActivarFinalLap>("FinalLapVolume").onTriggerEnter(other);
        volume<game::FinishWaypoint>("FinishVolume").onTriggerEnter(other);
        volume<game::FloorDestroy>("FallOffVolume").onTriggerEnter(other);
        EXPECT_FALSE(active("FinalLapSign"));
        EXPECT_FALSE(isStored(keys::kGlobalDriftPoints));
        EXPECT_TRUE(active("GameCanvas"));
        EXPECT_EQ(app.world.clock.timeScale, 1.0f);
    }
    engine::Collider& player = colliderTagged("PlayerCollider");
    volume<game::ActivarFinalLap>("FinalLapVolume").onTriggerEnter(player);
    EXPECT_TRUE(active("FinalLapSign"));
    volume<game::FinishWaypoint>("FinishVolume").onTriggerEnter(player);
    EXPECT_EQ(stored(keys::kGlobalDriftPoints), 25);
    EXPECT_TRUE(active("FinishCanvas"));
}

TEST_F(TrackTriggers, StayingAndLeavingDoNothing) {
    startTrack();
    engine::Collider& player = colliderTagged("PlayerCollider");
    // The three volumes have different types, so they are cast to their common base to share one
    // loop.
    for (engine::Component* c :
         {static_cast<engine::Component*>(&volume<game::ActivarFinalLap>("FinalLapVolume")),
          static_cast<engine::Component*>(&volume<game::FinishWaypoint>("FinishVolume")),
          static_cast<engine::Component*>(&volume<game::FloorDestroy>("FallOffVolume"))}) {
        c->onTriggerStay(player);
        c->onTriggerExit(player);
    }
    EXPECT_FALSE(active("FinalLapSign"));
    EXPECT_FALSE(isStored(keys::kGlobalDriftPoints));
    EXPECT_TRUE(active("GameCanvas"));
    EXPECT_FALSE(active("GameOverCanvas"));
}

TEST_F(TrackTriggers, FallingOffShowsTheGameOverWithoutPayout) {
    startTrack();
    // A finish would turn these 40 points into money and lifetime points, so the two absent keys
    // below show that the fall-off volume takes the game over path.
    store(keys::kPuntosGanados, 40);
    volume<game::FloorDestroy>("FallOffVolume").onTriggerEnter(colliderTagged("PlayerCollider"));
    EXPECT_TRUE(active("GameOverCanvas"));
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_FALSE(isStored(keys::kGlobalDriftPoints));
    EXPECT_FALSE(isStored(keys::kMoneyAmount));
}

TEST_F(TrackTriggers, LeavingTheFinalLapVolumeKeepsTheSignOn) {
    startTrack();
    engine::Collider& player = colliderTagged("PlayerCollider");
    auto& lap = volume<game::ActivarFinalLap>("FinalLapVolume");
    lap.onTriggerEnter(player);
    lap.onTriggerExit(player);
    // A second entry must leave the sign on, so entering sets it and does not toggle it.
    lap.onTriggerEnter(player);
    EXPECT_TRUE(active("FinalLapSign"));
}

// Covers two ways a reference can be missing: an object that has no race controller on it, and no
// object at all. In both cases the reaction fails before it touches the race, and guarded reports
// that as false.
TEST_F(TrackTriggers, AMissingControllerOrSignStopsTheReactionWithoutEffect) {
    startTrack();
    store(keys::kPuntosGanados, 25);
    engine::Collider& player = colliderTagged("PlayerCollider");
    auto& finish = volume<game::FinishWaypoint>("FinishVolume");
    auto& fall = volume<game::FloorDestroy>("FallOffVolume");
    auto& lap = volume<game::ActivarFinalLap>("FinalLapVolume");

    // An object without a race controller on it.
    finish.gameController = find("SmokeEmitter");
    fall.gameController = find("SmokeEmitter");
    EXPECT_FALSE(engine::World::guarded(&finish, "test", [&] { finish.onTriggerEnter(player); }));
    EXPECT_FALSE(engine::World::guarded(&fall, "test", [&] { fall.onTriggerEnter(player); }));
    // No object at all.
    finish.gameController = nullptr;
    fall.gameController = nullptr;
    lap.finalLapObject = nullptr;
    EXPECT_FALSE(engine::World::guarded(&finish, "test", [&] { finish.onTriggerEnter(player); }));
    EXPECT_FALSE(engine::World::guarded(&fall, "test", [&] { fall.onTriggerEnter(player); }));
    EXPECT_FALSE(engine::World::guarded(&lap, "test", [&] { lap.onTriggerEnter(player); }));

    // Points were waiting, so a finish that got through would have saved them. The screens and the
    // clock cover the fall-off volume as well.
    EXPECT_FALSE(isStored(keys::kGlobalDriftPoints));
    EXPECT_TRUE(active("GameCanvas"));
    EXPECT_FALSE(active("GameOverCanvas"));
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
}

// Through the physics world: the car's trigger collider driving into the finish volume.
TEST_F(TrackTriggers, EveryEntryIntoTheFinishVolumePaysOutOnce) {
    startTrack();
    auto physics = std::make_unique<engine::PhysicsWorld>();
    engine::GameObject& line = find("FinishVolume");
    // The volume stays at the origin. The car's box starts 20 units away, well clear of it, and is
    // later placed right inside.
    line.addComponent<engine::BoxCollider>(engine::Vec3(4.0f)).setTrigger(true);

    engine::GameObject& car = app.world.createObject("PlayerTrigger");
    car.tag = "PlayerCollider";
    car.transform().setPosition(engine::Vec3(20.0f, 0.0f, 0.0f));
    car.addComponent<engine::BoxCollider>(engine::Vec3(1.0f)).setTrigger(true);
    // A kinematic body goes where its transform is set and is not pulled by gravity, so the test
    // alone decides when the boxes overlap.
    car.addComponent<engine::Rigidbody>().setKinematic(true);

    store(keys::kPuntosGanados, 10);
    auto step = [&](int n) {
        // The step length is passed in directly, so physics keeps running even though the first
        // payout sets the time scale to 0.
        for (int i = 0; i < n; ++i) physics->physicsStep(1.0f / 60.0f);
    };
    step(2);
    EXPECT_FALSE(isStored(keys::kGlobalDriftPoints));
    car.transform().setPosition(engine::Vec3(0.0f));
    step(5);  // in, and staying
    // Five steps inside give one payout of 10, not 50: the entry counts, not the time spent in the
    // volume.
    EXPECT_EQ(stored(keys::kGlobalDriftPoints), 10);
    car.transform().setPosition(engine::Vec3(20.0f, 0.0f, 0.0f));
    step(2);
    car.transform().setPosition(engine::Vec3(0.0f));
    step(2);
    // Leaving and coming back is a new entry and pays again, 10 + 10 = 20. The stored points are
    // not cleared by a finish, and nothing blocks a second one.
    EXPECT_EQ(stored(keys::kGlobalDriftPoints), 20);
}

}  // namespace
}  // namespace gametest
