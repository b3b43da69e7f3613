// What the shipped tracks are built into: road colliders with square-ish upward cells, low ground
// well under the road, fall-off volumes that never reach up to a road, drift-zone volumes that
// cover their marked stretch and nothing else, props that keep off the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/trackscene/RoadMeshes.h"
#include "content/trackscene/TrackProps.h"
#include "content/trackscene/TrackTerrain.h"
#include "content/trackscene/TrackVolumes.h"
#include "tests/content/ContentTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using content::TrackData;
using engine::Vec3;

class TrackGeometry : public ::testing::TestWithParam<int> {
  protected:
    const TrackData& track() const {
        return *contenttest::raceContent().tracks.at(static_cast<size_t>(GetParam()));
    }
};

TEST_P(TrackGeometry, RoadColliderCellsFaceUpAndAreNearlySquare) {
    const content::TrackTerrain terrain(track());
    const auto road = content::RoadMeshes::build(track(), terrain);
    const auto& m = road.roadCollider;
    ASSERT_GT(m.triangleCount(), 1000u);
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]],
                   c = m.vertices[m.indices[t + 2]];
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        ASSERT_GT(n.y, 0.97f) << "triangle " << t / 3;
        // The two legs of the right-angled cell halves: neither more than twice the other.
        float e[3] = {glm::length(b - a), glm::length(c - b), glm::length(a - c)};
        std::sort(e, e + 3);
        ASSERT_LT(e[1] / e[0], 2.6f) << "triangle " << t / 3;
    }
}

TEST_P(TrackGeometry, LowGroundLiesWellUnderTheRoadBesideIt) {
    const TrackData& t = track();
    const content::TrackTerrain terrain(t);
    const auto& line = t.centerLine();
    for (float d = 0.0f; d < line.length(); d += 10.0f) {
        const auto p = line.at(d);
        for (float out : {0.5f, 3.0f, 8.0f})
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 q = p.position + p.right * (side * (t.edgeOffset(p) + out));
                ASSERT_LT(terrain.heightAt(q.x, q.z), p.position.y - t.drop + 1.0f) << "at " << d;
            }
    }
}

TEST_P(TrackGeometry, DropSheetsStayClearOfEveryRoad) {
    const TrackData& t = track();
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    content::TrackVolumes::dropSheets(t, v, idx);
    ASSERT_FALSE(idx.empty());
    const auto& line = t.centerLine();
    // Every sheet point is under its own stretch of road and far from every other stretch, so no
    // car on a road ever touches a sheet. The sheets list two points (inner, outer) per sample and
    // side.
    const auto& p = line.points();
    ASSERT_EQ(v.size(), 4 * p.size());
    for (size_t k = 0; k < v.size(); k += 3) {
        const auto& own = p[(k % (2 * p.size())) / 2];
        ASSERT_NEAR(v[k].y, own.position.y - content::TrackVolumes::kFallOffClearance, 0.01f);
        for (const auto& q : p) {
            float apart = std::abs(q.distance - own.distance);
            if (line.closed()) apart = std::min(apart, t.length() - apart);
            if (apart < 60.0f) continue;
            const Vec3 gap = q.position - v[k];
            ASSERT_GE(std::hypot(gap.x, gap.z), t.edgeOffset(q) + 1.0f)
                << "sheet under the road at " << q.distance;
        }
    }
}

TEST_P(TrackGeometry, DropSheetsReachOutWhereNothingElseIs) {
    const TrackData& t = track();
    const auto& p = t.centerLine().points();
    int wide = 0, total = 0;
    for (float side : {-1.0f, 1.0f}) {
        const auto reach = content::TrackVolumes::dropReach(t, side);
        ASSERT_EQ(reach.size(), p.size());
        for (float r : reach) {
            ++total;
            wide += r >= content::TrackVolumes::kDropReach - 0.01f;
        }
    }
    // Cut short only where another stretch of the road passes close by.
    EXPECT_GT(wide, total * 7 / 10);
}

TEST_P(TrackGeometry, DriftZoneVolumesCoverTheirStretchOnly) {
    const TrackData& t = track();
    const auto& line = t.centerLine();
    std::vector<content::VolumeBox> all;
    for (const auto& zone : t.driftZones) {
        const auto boxes = content::TrackVolumes::driftZone(t, zone);
        for (float d = zone.from; d <= zone.to; d += 1.0f) {
            const auto p = line.at(d);
            for (float lateral : {-0.5f * p.width, 0.0f, 0.5f * p.width}) {
                const Vec3 q = p.position + p.right * lateral + Vec3(0.0f, 0.8f, 0.0f);
                bool inside = std::any_of(boxes.begin(), boxes.end(),
                                          [&](const auto& b) { return b.contains(q); });
                ASSERT_TRUE(inside)
                    << "zone " << zone.from << ".." << zone.to << " uncovered at " << d;
            }
        }
        all.insert(all.end(), boxes.begin(), boxes.end());
    }
    // Away from every zone the road arms nothing.
    for (float d = 0.0f; d < line.length(); d += 2.0f) {
        bool nearZone = false;
        for (const auto& z : t.driftZones)
            nearZone |= line.routeDistance(z.from - 5.0f, d) >= 0.0f &&
                        line.routeDistance(z.from - 5.0f, d) <= z.length() + 10.0f;
        if (nearZone) continue;
        const Vec3 q = line.at(d).position + Vec3(0.0f, 0.8f, 0.0f);
        ASSERT_FALSE(
            std::any_of(all.begin(), all.end(), [&](const auto& b) { return b.contains(q); }))
            << "armed at " << d;
    }
}

TEST_P(TrackGeometry, SolidPropsKeepOffTheRoad) {
    const TrackData& t = track();
    content::PropMeshSet props;
    content::TrackProps::roadside(t, props);
    EXPECT_GT(props.count, 10);
    for (const Vec3& v : props.solids.vertices) {
        const auto where = t.centerLine().project(v);
        ASSERT_GE(std::abs(where.lateral), 0.5f * where.point.width + t.kerbWidth - 0.05f)
            << "a prop stands on the road at " << where.distance;
    }
}

// The coarse ground drawn from afar: the same area as the fine tile, nothing facing down, every
// point of the tile's outline kept (a finer neighbour meets it without a crack), far fewer
// triangles.
TEST_P(TrackGeometry, CoarseGroundTilesCoverTheFineOnesWithoutCracks) {
    const TrackData& t = track();
    const content::TrackTerrain terrain(t);
    const auto fine = terrain.meshes(t.look);
    auto area = [](const engine::Mesh& m) {
        double sum = 0.0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vec3 a = m.vertices[m.indices[i]].position,
                       b = m.vertices[m.indices[i + 1]].position,
                       c = m.vertices[m.indices[i + 2]].position;
            const Vec3 n = glm::cross(b - a, c - a);
            EXPECT_GT(n.y, 0.0f) << m.name << " triangle " << i / 3 << " faces down";
            sum += 0.5 * double(n.y);
        }
        return sum;
    };
    for (int step : {2, 4}) {
        const auto coarse = terrain.coarseMeshes(t.look, step);
        ASSERT_EQ(coarse.size(), fine.size()) << "step " << step;
        size_t fineTriangles = 0, coarseTriangles = 0;
        for (size_t i = 0; i + 1 < fine.size(); ++i) {  // the last is the far ground
            const engine::Mesh &f = fine[i], &c = coarse[i];
            ASSERT_NEAR(area(c), area(f), 1e-3 * area(f)) << "tile " << i << " step " << step;
            const engine::Bounds& b = f.bounds();
            for (const engine::Vertex& v : f.vertices) {
                const Vec3 p = v.position;
                const bool onOutline =
                    std::abs(p.x - b.min.x) < 1e-3f || std::abs(p.x - b.max.x) < 1e-3f ||
                    std::abs(p.z - b.min.z) < 1e-3f || std::abs(p.z - b.max.z) < 1e-3f;
                if (!onOutline) continue;
                ASSERT_TRUE(std::any_of(
                    c.vertices.begin(), c.vertices.end(),
                    [&](const engine::Vertex& w) { return glm::length(w.position - p) < 1e-4f; }))
                    << "tile " << i << " step " << step << " lost an outline point";
            }
            fineTriangles += f.triangleCount();
            coarseTriangles += c.triangleCount();
        }
        EXPECT_LT(coarseTriangles * 10, fineTriangles * (step == 2 ? 6 : 3)) << "step " << step;
    }
}

// The props' far stand-ins: one per prop, never more triangles than the prop itself, cut into the
// very same tiles (a tile drawn from afar swaps in its own stand-in, nothing goes missing or
// doubles), and each tile's stand-in where the props it stands in for are.
TEST_P(TrackGeometry, FarPropsAreTheSamePropsInTheSameTiles) {
    const TrackData& t = track();
    const content::TrackTerrain terrain(t);
    content::PropMeshSet props;
    content::TrackProps::roadside(t, props);
    content::TrackProps::scenery(t, terrain, props);
    ASSERT_EQ(props.litGroups.size(), props.farGroups.size());
    for (size_t i = 0; i < props.litGroups.size(); ++i) {
        const auto& fine = props.litGroups[i];
        const auto& far = props.farGroups[i];
        const uint32_t fineBegin = i ? props.litGroups[i - 1].indexEnd : 0;
        const uint32_t farBegin = i ? props.farGroups[i - 1].indexEnd : 0;
        ASSERT_EQ(fine.anchor, far.anchor) << "prop " << i;
        ASSERT_GT(far.indexEnd, farBegin) << "prop " << i << " has no stand-in";
        ASSERT_LE(far.indexEnd - farBegin, fine.indexEnd - fineBegin) << "prop " << i;
    }
    if (!props.lit.indices.empty()) {
        EXPECT_LT(props.litFar.indices.size(), props.lit.indices.size());
    }

    std::vector<content::MeshTiles::Key> keys, farKeys;
    const auto tiles = content::MeshTiles::split(props.lit, 150.0f, props.litGroups, keys);
    const auto farTiles = content::MeshTiles::split(props.litFar, 150.0f, props.farGroups, farKeys);
    ASSERT_EQ(keys, farKeys);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const engine::Bounds& b = tiles[i].bounds();
        for (const engine::Vertex& v : farTiles[i].vertices) {
            const Vec3 outside = glm::max(b.min - v.position, v.position - b.max);
            // A coarser outline of a big round shape (a mesa tens of metres across) reaches a
            // little past the fine one; a stand-in in the wrong place would be far out.
            ASSERT_LE(std::max({outside.x, outside.y, outside.z}), 3.0f) << "tile " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackGeometry, ::testing::Range(0, 7),
                         testsupport::NumberedFromOne{"Track"});

}  // namespace
