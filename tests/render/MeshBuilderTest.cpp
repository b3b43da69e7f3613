// Mesh builders: counts, normals, winding and bounds of every shape the content code uses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

Vec3 faceNormal(const Mesh& m, size_t tri) {
    const Vec3& a = m.vertices[m.indices[tri * 3]].position;
    const Vec3& b = m.vertices[m.indices[tri * 3 + 1]].position;
    const Vec3& c = m.vertices[m.indices[tri * 3 + 2]].position;
    return glm::cross(b - a, c - a);
}

// Every triangle is counter-clockwise around its vertices' normals, every normal has unit length,
// and no triangle is degenerate.
void expectConsistent(const Mesh& m) {
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const Vertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        Vec3 n = faceNormal(m, t);
        ASSERT_GT(glm::length(n), 1e-6f) << "degenerate triangle " << t;
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(n, m.vertices[m.indices[t * 3 + k]].normal), 0.0f)
                << "triangle " << t << " faces against its normals";
    }
}

// For a convex shape centred on the origin, every face points away from the centre.
void expectOutward(const Mesh& m) {
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        Vec3 centroid =
            (m.vertices[m.indices[t * 3]].position + m.vertices[m.indices[t * 3 + 1]].position +
             m.vertices[m.indices[t * 3 + 2]].position) /
            3.0f;
        EXPECT_GT(glm::dot(faceNormal(m, t), centroid), 0.0f)
            << "triangle " << t << " points inward";
    }
}

void expectBounds(const Mesh& m, const Vec3& min, const Vec3& max) {
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(m.bounds().min[a], min[a], 1e-4f) << "axis " << a;
        EXPECT_NEAR(m.bounds().max[a], max[a], 1e-4f) << "axis " << a;
    }
}

}  // namespace

TEST(MeshBuilder, BoxHasFourCornersPerFaceAndFlatOutwardFaces) {
    Mesh m = MeshBuilder::box({2.0f, 1.0f, 4.0f}, {1, 0, 0, 1});
    EXPECT_EQ(m.vertices.size(), 24u);
    EXPECT_EQ(m.indices.size(), 36u);
    expectConsistent(m);
    expectOutward(m);
    expectBounds(m, {-1, -0.5f, -2}, {1, 0.5f, 2});
    // Each face's normal is one of the six axis directions, and each appears on four vertices.
    int perAxis[6] = {};
    for (const Vertex& v : m.vertices) {
        for (int a = 0; a < 3; ++a) {
            if (std::abs(v.normal[a] - 1.0f) < 1e-6f) ++perAxis[a * 2];
            if (std::abs(v.normal[a] + 1.0f) < 1e-6f) ++perAxis[a * 2 + 1];
        }
        EXPECT_EQ(v.color, Vec4(1, 0, 0, 1));
    }
    for (int count : perAxis) EXPECT_EQ(count, 4);
}

TEST(MeshBuilder, CylinderRunsAlongXWithRadialSideNormals) {
    const int seg = 16;
    Mesh m = MeshBuilder::cylinder(0.35f, 0.25f, seg);
    EXPECT_EQ(m.vertices.size(), static_cast<size_t>(2 * (seg + 1) + 2 * (seg + 1)));
    EXPECT_EQ(m.triangleCount(), static_cast<size_t>(2 * seg + 2 * seg));
    expectConsistent(m);
    expectOutward(m);
    expectBounds(m, {-0.125f, -0.35f, -0.35f}, {0.125f, 0.35f, 0.35f});
    for (const Vertex& v : m.vertices) {
        if (std::abs(v.normal.x) > 0.5f) continue;  // caps
        // Side normals point from the axis to the vertex.
        Vec3 radial = glm::normalize(Vec3(0.0f, v.position.y, v.position.z));
        EXPECT_NEAR(glm::dot(radial, v.normal), 1.0f, 1e-4f);
    }
}

TEST(MeshBuilder, PlaneGridFacesUpWithTheRequestedCells) {
    struct Case {
        int cx, cz;
    } cases[] = {{1, 1}, {4, 2}, {8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "x" << c.cz);
        Mesh m = MeshBuilder::plane(10.0f, 6.0f, c.cx, c.cz);
        EXPECT_EQ(m.vertices.size(), static_cast<size_t>((c.cx + 1) * (c.cz + 1)));
        EXPECT_EQ(m.triangleCount(), static_cast<size_t>(2 * c.cx * c.cz));
        expectConsistent(m);
        for (size_t t = 0; t < m.triangleCount(); ++t) EXPECT_GT(faceNormal(m, t).y, 0.0f);
        expectBounds(m, {-5, 0, -3}, {5, 0, 3});
    }
}

TEST(MeshBuilder, StraightStripHasCellsAsLongAsWide) {
    // 8 m wide: two cells of 4 m across; 20 m long: five rows of cells.
    Mesh m = MeshBuilder::strip({{0, 0, 0}, {0, 0, -20}}, 8.0f);
    EXPECT_EQ(m.vertices.size(), 6u * 3u);
    EXPECT_EQ(m.triangleCount(), 5u * 2u * 2u);
    expectConsistent(m);
    for (size_t t = 0; t < m.triangleCount(); ++t) EXPECT_GT(faceNormal(m, t).y, 0.0f);
    expectBounds(m, {-4, 0, -20}, {4, 0, 0});
    // Longest edge of every triangle is a cell diagonal: cells are square.
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        float longest = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const Vec3& a = m.vertices[m.indices[t * 3 + k]].position;
            const Vec3& b = m.vertices[m.indices[t * 3 + (k + 1) % 3]].position;
            longest = std::max(longest, glm::distance(a, b));
        }
        EXPECT_NEAR(longest, 4.0f * std::sqrt(2.0f), 1e-3f);
    }
    // u runs 0 (left) to 1 (right) looking along the line; v counts widths along it.
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x + 4.0f) / 8.0f, 1e-5f);
        EXPECT_NEAR(v.uv.y, -v.position.z / 8.0f, 1e-5f);
    }
}

TEST(MeshBuilder, StripAcrossCellsOptionAndSlopedNormals) {
    StripOptions o;
    o.acrossCells = 1;
    // Climbing 3 m over 4 m: the surface normal tilts back toward the start.
    Mesh m = MeshBuilder::strip({{0, 0, 0}, {0, 3, -4}}, 5.0f, o);
    EXPECT_EQ(m.vertices.size(), 2u * 2u);  // one 5 m cell covers the 5 m slope
    expectConsistent(m);
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(v.normal.y, 0.8f, 1e-5f);
        EXPECT_NEAR(v.normal.z, 0.6f, 1e-5f);
    }
}

TEST(MeshBuilder, StripKeepsItsWidthAroundACorner) {
    // A right-angle turn: north 20 m then east 20 m.
    StripOptions o;
    o.acrossCells = 2;
    Mesh m = MeshBuilder::strip({{0, 0, 0}, {0, 0, -20}, {20, 0, -20}}, 6.0f, o);
    expectConsistent(m);
    for (size_t t = 0; t < m.triangleCount(); ++t) EXPECT_GT(faceNormal(m, t).y, 0.0f);
    // Edge vertices stay 3 m from the leg they belong to; the corner is mitred, so its edge
    // vertices sit 3 m from both legs (the outer one at (-3, -23), the inner one at (3, -17)).
    bool outer = false, inner = false;
    for (const Vertex& v : m.vertices) {
        const Vec3& p = v.position;
        if (v.uv.x == 0.5f) {
            EXPECT_TRUE(std::abs(p.x) < 1e-4f || std::abs(p.z + 20.0f) < 1e-4f)
                << p.x << "," << p.z;
            continue;
        }
        const float offLeg1 = std::abs(std::abs(p.x) - 3.0f);
        const float offLeg2 = std::abs(std::abs(p.z + 20.0f) - 3.0f);
        EXPECT_LT(std::min(offLeg1, offLeg2), 1e-3f) << p.x << "," << p.z;
        outer |= glm::distance(p, Vec3(-3, 0, -23)) < 1e-3f;
        inner |= glm::distance(p, Vec3(3, 0, -17)) < 1e-3f;
    }
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
}

TEST(MeshBuilder, ClosedStripJoinsItsEndsWithoutAGapInV) {
    StripOptions o;
    o.closed = true;
    o.acrossCells = 2;
    std::vector<Vec3> square{{0, 0, 0}, {40, 0, 0}, {40, 0, -40}, {0, 0, -40}};
    Mesh m = MeshBuilder::strip(square, 8.0f, o);
    expectConsistent(m);
    const size_t row = 3;
    ASSERT_GE(m.vertices.size(), 2 * row);
    // The last row lies on the first, with v equal to the loop length in widths.
    for (size_t i = 0; i < row; ++i) {
        const Vertex& first = m.vertices[i];
        const Vertex& last = m.vertices[m.vertices.size() - row + i];
        EXPECT_NEAR(glm::distance(first.position, last.position), 0.0f, 1e-4f);
        EXPECT_NEAR(last.uv.y - first.uv.y, 160.0f / 8.0f, 1e-3f);
    }
}

TEST(MeshBuilder, DegenerateStripInputGivesAnEmptyMesh) {
    EXPECT_TRUE(MeshBuilder::strip({}, 5.0f).vertices.empty());
    EXPECT_TRUE(MeshBuilder::strip({{1, 0, 1}, {1, 0, 1}}, 5.0f).vertices.empty());
    EXPECT_TRUE(MeshBuilder::strip({{0, 0, 0}, {0, 0, -5}}, 0.0f).vertices.empty());
}

TEST(MeshBuilder, MergePlacesPartsAndKeepsSubmeshesWhenAsked) {
    Mesh body = MeshBuilder::box({2, 1, 4});
    Mesh wheel = MeshBuilder::cylinder(0.4f, 0.3f, 12);
    const Mat4 left = glm::translate(Mat4(1.0f), Vec3(-1.2f, -0.5f, 0.0f));
    const Mat4 right = glm::translate(Mat4(1.0f), Vec3(1.2f, -0.5f, 0.0f));
    std::vector<MeshPart> parts{{&body, Mat4(1.0f)}, {&wheel, left}, {&wheel, right}};

    Mesh single = MeshBuilder::merge(parts, false);
    EXPECT_EQ(single.vertices.size(), body.vertices.size() + 2 * wheel.vertices.size());
    EXPECT_EQ(single.indices.size(), body.indices.size() + 2 * wheel.indices.size());
    EXPECT_EQ(single.submeshCount(), 1);
    expectConsistent(single);
    expectBounds(single, {-1.35f, -0.9f, -2.0f}, {1.35f, 0.5f, 2.0f});

    Mesh split = MeshBuilder::merge(parts, true);
    ASSERT_EQ(split.submeshCount(), 3);
    EXPECT_EQ(split.submesh(0).indexStart, 0u);
    EXPECT_EQ(split.submesh(0).indexCount, body.indices.size());
    EXPECT_EQ(split.submesh(1).indexStart, body.indices.size());
    EXPECT_EQ(split.submesh(2).indexCount, wheel.indices.size());
    EXPECT_EQ(split.submesh(3).indexCount, 0u);  // out of range: empty
}

TEST(MeshBuilder, MergeWithMirroringOrScalingKeepsFacesOutward) {
    Mesh box = MeshBuilder::box({1, 1, 1});
    struct Case {
        const char* name;
        Mat4 transform;
    } cases[] = {
        {"mirror x", glm::scale(Mat4(1.0f), Vec3(-1, 1, 1))},
        {"squash", glm::scale(Mat4(1.0f), Vec3(3, 0.2f, 1))},
        {"turn", glm::rotate(Mat4(1.0f), 0.7f, Vec3(0.3f, 1, 0.2f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = MeshBuilder::merge({{&box, c.transform}});
        expectConsistent(m);
        expectOutward(m);
    }
}

TEST(Mesh, RecalculateNormalsSmoothsFromTheTriangles) {
    Mesh m = MeshBuilder::plane(4, 4, 2, 2);
    for (Vertex& v : m.vertices) v.normal = Vec3(1, 0, 0);
    m.recalculateNormals();
    for (const Vertex& v : m.vertices) EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
}

TEST(Mesh, CopyHasTheSameDataAndSubmeshFallsBackToAllIndices) {
    Mesh m = MeshBuilder::box({1, 2, 3});
    Mesh copy = m;
    EXPECT_EQ(copy.vertices.size(), m.vertices.size());
    EXPECT_EQ(copy.bounds().max, m.bounds().max);
    EXPECT_EQ(copy.submeshCount(), 1);
    EXPECT_EQ(copy.submesh(0).indexCount, 36u);
    EXPECT_FALSE(copy.bind());  // no graphics context: nothing to bind, nothing breaks
}
