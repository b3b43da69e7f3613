// A car's wheel shows that it turns: the tyre fills its size, and each face carries a rim whose
// spokes stand out from the dark behind them, in a pattern that a part turn changes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/car/CarWheelMesh.h"

namespace {

using engine::Vec3;

struct FacePoint {
    float angle;       // about the axle
    float brightness;  // of the triangle's colour
};

// Centres of the triangles on one face (side −1 or +1) between the hub and the rim's edge.
std::vector<FacePoint> spokeRing(const engine::Mesh& m, float side, float rim) {
    std::vector<FacePoint> out;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
        const float r = std::hypot(centre.y, centre.z);
        if (a.normal.x * side < 0.9f || r < 0.4f * rim || r > 0.8f * rim) continue;
        out.push_back({std::atan2(centre.z, centre.y), (a.color.r + a.color.g + a.color.b) / 3.0f});
    }
    return out;
}

TEST(CarWheelMesh, FillsTheTyresSize) {
    const auto m = content::CarWheelMesh::build(0.313f, 0.215f);
    const auto& b = m.bounds();
    EXPECT_NEAR(b.size().x, 0.215f, 1e-3f);
    EXPECT_NEAR(b.size().y, 2.0f * 0.313f, 1e-3f);
    EXPECT_NEAR(b.size().z, 2.0f * 0.313f, 1e-3f);
}

TEST(CarWheelMesh, BothFacesShowSpokesThatATurnMoves) {
    const float radius = 0.313f;
    const auto m = content::CarWheelMesh::build(radius, 0.215f);
    const float rim = radius * content::CarWheelMesh::kRimShare;
    const float halfPitch = 3.14159265f / content::CarWheelMesh::kSpokes;
    for (float side : {-1.0f, 1.0f}) {
        const auto ring = spokeRing(m, side, rim);
        ASSERT_FALSE(ring.empty()) << "side " << side;
        int bright = 0;
        for (const FacePoint& p : ring) {
            if (p.brightness < 0.5f) continue;
            ++bright;
            // Half a spoke's pitch further round, the face is dark: the turn shows.
            const FacePoint* nearest = &ring.front();
            for (const FacePoint& q : ring) {
                const float d = std::remainder(q.angle - p.angle - halfPitch, 6.2831853f);
                const float best = std::remainder(nearest->angle - p.angle - halfPitch, 6.2831853f);
                if (std::abs(d) < std::abs(best)) nearest = &q;
            }
            EXPECT_LT(nearest->brightness, 0.2f) << "side " << side << " at " << p.angle;
        }
        EXPECT_GE(bright, content::CarWheelMesh::kSpokes) << "side " << side;
    }
}

}  // namespace
