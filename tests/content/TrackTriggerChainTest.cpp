// The shipped tracks' trigger volumes in a running race: the finish only becomes live after the
// half-way checkpoint and the final-lap point, driving off the edge ends the run, drift zones arm
// scoring while the car is inside them.
#include <gtest/gtest.h>

#include "content/race/RaceScene.h"
#include "content/trackscene/TrackBuilder.h"
#include "content/trackscene/TrackVolumes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "tests/content/ContentTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using engine::Vec3;

class TriggerChain : public contenttest::ContentTestWorld,
                     public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        store("levelActual", GetParam());
        store("CocheActivar", 0);
        const auto& content = contenttest::raceContent();
        int index = app.world.addScene(
            "Race", [&content](engine::Scene& s) { content::buildRaceScene(s, content); });
        app.world.loadSceneNow(index);
        frames(2);
        // A stand-in for the player car's sensor that the test can put anywhere.
        engine::GameObject& probe = app.world.createObject("Probe");
        probe.tag = "PlayerCollider";
        probe.transform().localPosition = Vec3(0.0f, 300.0f, 0.0f);  // high above every volume
        auto& body = probe.addComponent<engine::Rigidbody>(100.0f);
        body.setKinematic(true);
        probe.addComponent<engine::BoxCollider>(Vec3(1.8f, 1.1f, 4.2f)).setTrigger(true);
        probe_ = &probe;
        frames(2);
    }
    const content::TrackData& track() const {
        return *contenttest::raceContent().tracks[static_cast<size_t>(GetParam())];
    }
    // The probe on the road at a distance along the route (0.8 m up, as a car's sensor would be).
    void driveTo(float distance, float lateral = 0.0f, float up = 0.8f) {
        const auto p = track().centerLine().at(distance);
        probe_->transform().localRotation = engine::yawRotation(p.heading);
        put(p.position + p.right * lateral + Vec3(0.0f, up, 0.0f));
    }
    void put(const Vec3& where) {
        probe_->transform().localPosition = where;
        frames(3);
    }
    bool active(const std::string& name) { return app.world.findActive(name) != nullptr; }

    engine::GameObject* probe_ = nullptr;
};

TEST_P(TriggerChain, FinishIsLiveOnlyAfterTheCheckpointAndTheFinalLapPoint) {
    const auto& t = track();
    driveTo(t.finish);
    EXPECT_FALSE(active("FinishCanvas")) << "finish reached without a run";
    driveTo(t.finalLap);
    EXPECT_FALSE(active("FinalLapSign")) << "final-lap point live before the checkpoint";
    driveTo(t.start + 40.0f);
    driveTo(t.checkpoint);
    EXPECT_FALSE(active("FinalLapSign"));
    driveTo(t.checkpoint + 20.0f);
    driveTo(t.finalLap);
    EXPECT_TRUE(active("FinalLapSign"));
    EXPECT_FALSE(active("FinishCanvas"));
    driveTo(t.finalLap + 20.0f);
    EXPECT_TRUE(active("FinalLapSign")) << "the sign stays once shown";
    driveTo(t.finish);
    EXPECT_TRUE(active("FinishCanvas"));
    EXPECT_FALSE(active("GameOverCanvas"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_P(TriggerChain, StayingOnTheShoulderIsSafeGoingOverTheEdgeIsNot) {
    const auto& t = track();
    const float at = t.start + 0.3f * t.runLength();
    const auto p = t.centerLine().at(at);
    const float edge = t.edgeOffset(p);
    for (float side : {-1.0f, 1.0f}) {
        driveTo(at, side * (edge - 1.2f));
        EXPECT_FALSE(active("GameOverCanvas")) << "on the shoulder, side " << side;
    }
    // Half over the edge and tipping down.
    driveTo(at, edge + 0.5f, -0.6f);
    EXPECT_TRUE(active("GameOverCanvas"));
    EXPECT_FALSE(active("FinishCanvas"));
}

TEST_P(TriggerChain, ReversingOffTheStartOfASprintEndsTheRun) {
    const auto& t = track();
    if (t.closed) GTEST_SKIP() << "a circuit has no end to fall off";
    // Nose-up off the road's first metre, backwards, the tail dipping below the road.
    driveTo(0.0f, 0.0f, 0.8f);
    EXPECT_FALSE(active("GameOverCanvas"));
    const auto p = t.centerLine().at(0.0f);
    probe_->transform().localRotation = engine::yawRotation(p.heading);
    put(p.position - glm::normalize(Vec3(p.forward.x, 0.0f, p.forward.z)) * 1.0f +
        Vec3(0.0f, -0.5f, 0.0f));
    EXPECT_TRUE(active("GameOverCanvas"));
}

TEST_P(TriggerChain, FallingFromTheMiddleOfAStraightEndsTheRun) {
    const auto& t = track();
    const float at = t.start + 0.6f * t.runLength();
    const auto p = t.centerLine().at(at);
    // Flown well clear of the edge (past the curtain) and falling: the sheet under the road.
    for (float y = 0.5f;
         y > -(content::TrackVolumes::kFallOffClearance + 3.0f) && !active("GameOverCanvas");
         y -= 0.3f)
        driveTo(at, t.edgeOffset(p) + 12.0f, y);
    EXPECT_TRUE(active("GameOverCanvas"));
    EXPECT_LT(probe_->transform().position().y,
              p.position.y - content::TrackVolumes::kFallOffClearance + 1.5f)
        << "caught before it fell";
}

TEST_P(TriggerChain, DriftZoneArmsScoringWhileInsideAndSwitchesOffAfter) {
    const auto& t = track();
    const auto& zone = t.driftZones.front();
    EXPECT_EQ(stored("driftPointsReady"), 0);
    for (float d = zone.from + 1.0f; d < zone.to - 1.0f; d += 3.0f) {
        driveTo(d);
        ASSERT_EQ(stored("driftPointsReady"), 1)
            << "at " << d << " of a zone " << zone.from << ".." << zone.to;
    }
    driveTo(zone.to + 8.0f);
    EXPECT_EQ(stored("driftPointsReady"), 0);
    // The zone is spent: driving back through it arms nothing.
    driveTo(zone.from + 0.5f * zone.length());
    EXPECT_EQ(stored("driftPointsReady"), 0);
    // Between zones nothing arms scoring.
    driveTo(zone.to + 9.0f);
    EXPECT_EQ(stored("driftPointsReady"), 0);
}

INSTANTIATE_TEST_SUITE_P(Tracks, TriggerChain, ::testing::Values(0, 1, 3, 5, 6),
                         testsupport::NumberedFromOne{"Track"});

}  // namespace
