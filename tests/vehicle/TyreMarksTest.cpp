// Tyre marks in their ring: each new segment lands in place over the oldest, so the mesh always
// holds exactly the newest segments, with the same index pattern, inside its box.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/HeadlessFixture.h"
#include "vehicle/TyreMarks.h"

namespace {

using engine::Vec3;

struct RingCase {
    std::string name;
    int maxSegments;
    int points;  // along one straight ribbon, 1 m apart: points − 1 segments
};

class TyreMarksRing : public testing::TestWithParam<RingCase> {};

TEST_P(TyreMarksRing, HoldsTheNewestSegmentsInPlace) {
    const RingCase& c = GetParam();
    testsupport::HeadlessFixture f;
    f.loadScene("Marks");
    auto& marks = f.world.createObject("Marks").addComponent<vehicle::TyreMarks>();
    marks.maxSegments = c.maxSegments;
    marks.lift = 0.0f;
    for (int i = 0; i < c.points; ++i)
        marks.addPoint(0, Vec3(0, 0, -float(i)), Vec3(0, 1, 0), Vec3(1, 0, 0), 0.2f, 1.0f);

    const int kept = std::min(c.points - 1, c.maxSegments);
    EXPECT_EQ(marks.segmentCount(), kept);
    const engine::Mesh& mesh = *marks.gameObject().getComponent<engine::MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.vertices.size(), size_t(kept) * 4);
    ASSERT_EQ(mesh.indices.size(), size_t(kept) * 6);
    // Slot k of the ring holds segment s ≡ k (mod the ring's size) of the newest ones: its far end
    // is 1 m further along than its near end, and every segment kept is one of the newest.
    const int first = c.points - 1 - kept;  // index of the oldest segment kept
    std::vector<bool> seen(size_t(kept), false);
    for (int k = 0; k < kept; ++k) {
        const Vec3 a = mesh.vertices[size_t(k) * 4].position;
        const Vec3 b = mesh.vertices[size_t(k) * 4 + 2].position;
        EXPECT_FLOAT_EQ(a.z - b.z, 1.0f) << "slot " << k;
        const int segment = int(-a.z + 0.5f);
        ASSERT_GE(segment, first) << "slot " << k << " holds an overwritten segment";
        ASSERT_LT(segment, first + kept);
        seen[size_t(segment - first)] = true;
        for (int i = 0; i < 6; ++i)
            EXPECT_LT(mesh.indices[size_t(k) * 6 + size_t(i)] / 4, uint32_t(kept));
        EXPECT_EQ(mesh.indices[size_t(k) * 6] / 4, uint32_t(k))
            << "a slot's triangles use its own vertices";
    }
    for (bool s : seen) EXPECT_TRUE(s);
    for (const engine::Vertex& v : mesh.vertices) {
        EXPECT_GE(v.position.z, mesh.bounds().min.z);
        EXPECT_LE(v.position.z, mesh.bounds().max.z);
    }

    marks.clearMarks();
    EXPECT_EQ(marks.segmentCount(), 0);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.bounds().empty());
}

INSTANTIATE_TEST_SUITE_P(Vehicle, TyreMarksRing,
                         testing::Values(RingCase{"NotYetFull", 8, 5},
                                         RingCase{"ExactlyFull", 8, 9},
                                         RingCase{"WrappedOnce", 8, 12},
                                         RingCase{"WrappedManyTimes", 5, 53}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
