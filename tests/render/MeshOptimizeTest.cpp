// The load-time mesh work: reordering keeps every triangle, simplifying keeps the surface within
// its error, its borders when asked and every submesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshOptimize.h"

using namespace engine;

namespace {

// Each triangle as its three corner positions, starting at the smallest: the same set of
// triangles compares equal however indices and vertices are ordered.
std::vector<std::array<float, 9>> triangles(const Mesh& m, int submesh) {
    std::vector<std::array<float, 9>> out;
    const SubMesh s = m.submesh(submesh);
    for (uint32_t i = s.indexStart; i + 2 < s.indexStart + s.indexCount; i += 3) {
        std::array<Vec3, 3> c = {m.vertices[m.indices[i]].position,
                                 m.vertices[m.indices[i + 1]].position,
                                 m.vertices[m.indices[i + 2]].position};
        auto less = [](const Vec3& a, const Vec3& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        };
        const int first = static_cast<int>(std::min_element(c.begin(), c.end(), less) - c.begin());
        std::array<float, 9> t{};
        for (int k = 0; k < 3; ++k) {
            const Vec3& p = c[static_cast<size_t>((first + k) % 3)];
            t[static_cast<size_t>(k * 3)] = p.x;
            t[static_cast<size_t>(k * 3 + 1)] = p.y;
            t[static_cast<size_t>(k * 3 + 2)] = p.z;
        }
        out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A wavy grid: two submeshes (its two halves), and some vertices nothing uses.
Mesh wavyGrid(int cells, float amplitude) {
    Mesh m = MeshBuilder::plane(100.0f, 100.0f, cells, cells);
    for (Vertex& v : m.vertices)
        v.position.y = amplitude * std::sin(v.position.x * 0.2f) * std::cos(v.position.z * 0.15f);
    const uint32_t half = static_cast<uint32_t>(m.indices.size() / 6) * 3;
    m.submeshes = {{0, half}, {half, static_cast<uint32_t>(m.indices.size()) - half}};
    m.vertices.insert(m.vertices.end(), 50, Vertex{});  // unused
    m.recalculateBounds();
    return m;
}

TEST(MeshOptimize, ReorderingKeepsEveryTriangleOfEverySubmesh) {
    const Mesh source = wavyGrid(40, 2.0f);
    Mesh m = source;
    meshopt::optimizeForDrawing(m);
    ASSERT_EQ(m.submeshCount(), 2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(m.submesh(s).indexCount, source.submesh(s).indexCount);
        EXPECT_EQ(triangles(m, s), triangles(source, s)) << "submesh " << s;
    }
    EXPECT_EQ(m.vertices.size(), source.vertices.size() - 50);  // the unused ones are gone
    // Vertices come in the order they are first used.
    uint32_t highest = 0;
    for (uint32_t i : m.indices) {
        ASSERT_LE(i, highest + 1);
        highest = std::max(highest, i);
    }
    // A small mesh is left as it is.
    Mesh box = MeshBuilder::box({1, 1, 1});
    const std::vector<uint32_t> before = box.indices;
    meshopt::optimizeForDrawing(box);
    EXPECT_EQ(box.indices, before);
}

TEST(MeshOptimize, AFlatGridSimplifiesToAFewTrianglesOnTheSamePlane) {
    Mesh flat = wavyGrid(40, 0.0f);
    const Mesh far = meshopt::simplified(flat, 0.05f, 0.01f);
    ASSERT_EQ(far.submeshCount(), 2);
    EXPECT_LE(far.triangleCount(), flat.triangleCount() / 10);
    EXPECT_GT(far.triangleCount(), 0u);
    for (const Vertex& v : far.vertices) EXPECT_NEAR(v.position.y, 0.0f, 1e-5f);
    // The borders were kept: the outline, and so the bounds, are the same.
    EXPECT_NEAR(far.bounds().min.x, -50.0f, 1e-4f);
    EXPECT_NEAR(far.bounds().max.z, 50.0f, 1e-4f);
}

TEST(MeshOptimize, TheErrorBoundStopsTheSimplifier) {
    const Mesh wavy = wavyGrid(40, 2.0f);
    // No error allowed keeps a curved surface nearly whole; a generous one lets it go.
    const Mesh tight = meshopt::simplified(wavy, 0.05f, 0.0001f);
    const Mesh loose = meshopt::simplified(wavy, 0.05f, 5.0f);
    EXPECT_GT(tight.triangleCount(), wavy.triangleCount() * 8 / 10);
    EXPECT_LE(loose.triangleCount(), wavy.triangleCount() / 10);
    // Every simplified vertex is one of the source's (no new points are made).
    for (const Vertex& v : loose.vertices) {
        const bool found = std::any_of(wavy.vertices.begin(), wavy.vertices.end(),
                                       [&](const Vertex& w) { return w.position == v.position; });
        ASSERT_TRUE(found);
    }
}

TEST(MeshOptimize, ARibbonSimplifiesOnlyWhenItsBordersMayFollow) {
    // A straight road ribbon, 51 rows long.
    std::vector<Vec3> line;
    for (int i = 0; i <= 50; ++i) line.push_back({0.0f, 0.0f, -2.0f * static_cast<float>(i)});
    const Mesh ribbon = MeshBuilder::strip(line, 8.0f);
    const Mesh kept = meshopt::simplified(ribbon, 0.1f, 0.05f, meshopt::Borders::Keep);
    const Mesh followed = meshopt::simplified(ribbon, 0.1f, 0.05f, meshopt::Borders::Follow);
    // Its edges are its border: kept, every point along them stays, so a neighbour meets it.
    auto edgePoints = [](const Mesh& m) {
        std::vector<float> z;
        for (const Vertex& v : m.vertices)
            if (std::abs(std::abs(v.position.x) - 4.0f) < 1e-4f) z.push_back(v.position.z);
        std::sort(z.begin(), z.end());
        z.erase(std::unique(z.begin(), z.end()), z.end());
        return z.size();
    };
    EXPECT_EQ(edgePoints(kept), 51u);
    EXPECT_LT(edgePoints(followed), 51u / 2);  // most go along the straight edges
    EXPECT_LE(followed.triangleCount(), ribbon.triangleCount() / 5);
    // Straight edges merge without moving: the ribbon covers the same strip.
    EXPECT_NEAR(followed.bounds().min.z, ribbon.bounds().min.z, 1e-4f);
    EXPECT_NEAR(followed.bounds().max.x, ribbon.bounds().max.x, 1e-4f);
}

TEST(MeshOptimize, AnEmptyMeshStaysEmpty) {
    const Mesh none = meshopt::simplified(Mesh("none"), 0.5f, 1.0f);
    EXPECT_TRUE(none.indices.empty());
    EXPECT_TRUE(none.vertices.empty());
    Mesh also;
    meshopt::optimizeForDrawing(also);
    EXPECT_TRUE(also.vertices.empty());
}

}  // namespace
