// What stands at the shipped tracks' edges: a barrier on both sides of every drift zone (and a
// stretch before and after it), standing on the shoulder clear of the road and behind every solid
// roadside prop, with its ends bent out to the edge; braking boards before the zones a car reaches
// too fast, and none before a zone that needs no braking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/trackscene/BrakingBoards.h"
#include "content/trackscene/TrackBarriers.h"
#include "tests/content/ContentTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using content::TrackBarriers;
using content::TrackData;
using engine::Vec3;

class TrackEdges : public ::testing::TestWithParam<int> {
  protected:
    const TrackData& track() const {
        return *contenttest::raceContent().tracks.at(static_cast<size_t>(GetParam()));
    }
};

TEST_P(TrackEdges, EveryDriftZoneHasABarrierOnBothSides) {
    const TrackData& t = track();
    ASSERT_TRUE(t.edges.barriers);
    const auto runs = TrackBarriers::runs(t);
    for (const content::DriftZone& z : t.driftZones)
        for (float side : {-1.0f, 1.0f})
            for (float d = z.from - 20.0f; d <= z.to + 20.0f; d += 2.0f) {
                const float at = t.centerLine().normalize(d);
                const auto& p = t.centerLine().points();
                const bool standing = std::any_of(runs.begin(), runs.end(), [&](const auto& r) {
                    return r.side == side &&
                           std::any_of(r.samples.begin(), r.samples.end(), [&](size_t s) {
                               return std::abs(p[s].distance - at) < 2.1f;
                           });
                });
                ASSERT_TRUE(standing) << "no barrier at " << at << " m on side " << side;
            }
}

TEST_P(TrackEdges, WallStandsOnTheShoulderBehindTheProps) {
    const TrackData& t = track();
    const auto walls = TrackBarriers::build(t);
    ASSERT_FALSE(walls.wall.indices.empty());
    const float inset = TrackBarriers::inset(t);
    EXPECT_LE(inset, t.shoulderWidth);
    const auto& line = t.centerLine();
    float nearest = 1e9f;
    for (const Vec3& v : walls.wall.vertices) {
        const auto q = line.project(v);
        const float lateral = std::abs(q.lateral);
        // Never on the road or the kerb, never past the edge where the fall begins.
        ASSERT_GE(lateral, q.point.width * 0.5f + t.kerbWidth + 0.2f) << "at " << q.distance;
        ASSERT_LE(lateral, t.edgeOffset(q.point) + 0.05f) << "at " << q.distance;
        nearest = std::min(nearest, t.edgeOffset(q.point) - lateral);
    }
    EXPECT_NEAR(nearest, TrackBarriers::kFlareOut - TrackBarriers::kSetBack, 0.05f)
        << "the ends bend out to the edge";
    // Nor does any piece of it reach across the road.
    for (size_t i = 0; i + 2 < walls.wall.indices.size(); i += 3) {
        const Vec3 a = walls.wall.vertices[walls.wall.indices[i]];
        const Vec3 b = walls.wall.vertices[walls.wall.indices[i + 1]];
        const Vec3 c = walls.wall.vertices[walls.wall.indices[i + 2]];
        ASSERT_LT(std::max({glm::length(a - b), glm::length(b - c), glm::length(c - a)}), 6.0f)
            << "triangle " << i / 3;
        const auto q = line.project((a + b + c) / 3.0f);
        ASSERT_GE(std::abs(q.lateral), q.point.width * 0.5f + t.kerbWidth) << "at " << q.distance;
    }
    // Every solid roadside prop stands behind the wall's face.
    for (const content::PropRow& row : t.props)
        if (row.solid) {
            EXPECT_LT(row.inset, inset) << row.kind;
        }
}

TEST_P(TrackEdges, WallEndsFlareOutGently) {
    const TrackData& t = track();
    for (const auto& run : TrackBarriers::runs(t)) {
        if (run.loop) continue;
        for (size_t k = 0; k + 1 < run.samples.size(); ++k) {
            const float step = std::abs(TrackBarriers::faceOffset(t, run, k + 1) -
                                        TrackBarriers::faceOffset(t, run, k));
            // At most about 15 degrees off the road's line.
            ASSERT_LT(step, t.centerLine().spacing() * 0.27f) << "sample " << run.samples[k];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackEdges, ::testing::Range(0, 7),
                         testsupport::NumberedFromOne{"Track"});

// A straight run into a tight bend needs the boards; a gentle bend after a twisty stretch does not.
TEST(BrakingBoards, FollowFromTheRoad) {
    const TrackData& harbour = *contenttest::raceContent().tracks.at(0);
    EXPECT_TRUE(content::BrakingBoards::needed(harbour, harbour.driftZones.at(0)))
        << "approach " << content::BrakingBoards::approachSpeed(harbour, harbour.driftZones[0])
        << " m/s, bend " << content::BrakingBoards::bendSpeed(harbour, harbour.driftZones[0]);
    const auto boards = content::BrakingBoards::boards(harbour);
    ASSERT_GE(boards.size(), 2u);
    EXPECT_NEAR(boards[0].distance, harbour.driftZones[0].from - 100.0f, 0.5f);
    EXPECT_EQ(boards[0].metres, 100);
    EXPECT_NEAR(boards[1].distance, harbour.driftZones[0].from - 50.0f, 0.5f);
    EXPECT_EQ(boards[1].metres, 50);
    size_t total = 0, braked = 0;
    for (const auto& t : contenttest::raceContent().tracks) {
        for (const auto& z : t->driftZones) {
            ++total;
            braked += content::BrakingBoards::needed(*t, z) ? 1 : 0;
        }
    }
    // Some zones are entered at the speed the bend before them leaves a car with.
    EXPECT_GT(braked, 0u);
    EXPECT_LT(braked, total);
    // No board stands inside a drift zone, where it would tell of the wrong one.
    for (const auto& t : contenttest::raceContent().tracks)
        for (const auto& b : content::BrakingBoards::boards(*t))
            for (const auto& z : t->driftZones)
                EXPECT_FALSE(b.distance > z.from - 5.0f && b.distance < z.to + 5.0f)
                    << t->id << " board at " << b.distance;
}

}  // namespace
