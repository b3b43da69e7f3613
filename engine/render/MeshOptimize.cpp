/*
 * Reorders a mesh so that it draws faster, or makes a copy with fewer triangles, using
 * meshoptimizer. Both paths work on one submesh's index range at a time, so triangles never move
 * between materials. They then compact the vertex array that all submeshes share, which has to
 * come last because it renumbers every index.
 */
#include "engine/render/MeshOptimize.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::meshopt {

namespace {
constexpr unsigned kVertexCacheSize = 16;

// Drops the vertices no index uses and orders the rest by first use.
void compactVertices(Mesh& mesh) {
    // Without indices no vertex is in use, so all are dropped.
    if (mesh.vertices.empty() || mesh.indices.empty()) {
        mesh.vertices.clear();
        return;
    }
    std::vector<Vertex> ordered(mesh.vertices.size());
    // This call also rewrites the indices in place to match the new vertex order, and returns how
    // many vertices remain.
    const size_t used =
        meshopt_optimizeVertexFetch(ordered.data(), mesh.indices.data(), mesh.indices.size(),
                                    mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex));
    ordered.resize(used);
    mesh.vertices = std::move(ordered);
}
}  // namespace

void optimizeForDrawing(Mesh& mesh) {
    // Small meshes are left untouched, unused vertices included.
    if (mesh.vertices.size() < kOptimizeFromVertices || mesh.indices.empty()) return;
    const int n = mesh.submeshCount();
    for (int s = 0; s < n; ++s) {
        const SubMesh sub = mesh.submesh(s);
        if (sub.indexCount < 3 || sub.indexStart + sub.indexCount > mesh.indices.size()) continue;
        uint32_t* range = mesh.indices.data() + sub.indexStart;
        // The first-in-first-out variant: a tenth of the full one's time at load for nearly all
        // of its gain, with a cache of the size a software rasterizer's vertex stage keeps.
        meshopt_optimizeVertexCacheFifo(range, range, sub.indexCount, mesh.vertices.size(),
                                        kVertexCacheSize);
    }
    compactVertices(mesh);
    mesh.markDirty();
}

Mesh simplified(const Mesh& mesh, float ratio, float maxError, Borders borders) {
    Mesh out(mesh.name);
    // Simplifying picks among the existing vertices, so the copy starts with all of them and sheds
    // the unused ones at the end.
    out.vertices = mesh.vertices;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    if (mesh.vertices.empty() || mesh.indices.empty()) {
        out.recalculateBounds();
        return out;
    }
    // The simplifier takes the error relative to the mesh's size.
    const float scale =
        meshopt_simplifyScale(&mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex));
    // maxError is in the mesh's own units: 0.5 on a mesh of scale 100 becomes 0.005.
    const float relativeError = scale > 0.0f ? maxError / scale : 0.0f;
    const int n = mesh.submeshCount();
    std::vector<uint32_t> scratch;
    for (int s = 0; s < n; ++s) {
        const SubMesh sub = mesh.submesh(s);
        const size_t start = out.indices.size();
        if (sub.indexCount >= 3 && sub.indexStart + sub.indexCount <= mesh.indices.size()) {
            const uint32_t* src = mesh.indices.data() + sub.indexStart;
            // The target counts whole triangles: 300 indices at ratio 0.25 give 25 triangles, or
            // 75 indices. It is a goal, not a promise, as the error limit or locked borders can
            // stop the simplifier earlier.
            const size_t target =
                static_cast<size_t>(std::lround(static_cast<double>(sub.indexCount / 3) * ratio)) *
                3;
            // The output buffer needs room for the full input, in case nothing can be removed.
            scratch.resize(sub.indexCount);
            const size_t count = meshopt_simplify(
                scratch.data(), src, sub.indexCount, &mesh.vertices[0].position.x,
                mesh.vertices.size(), sizeof(Vertex), std::max<size_t>(target, 3), relativeError,
                borders == Borders::Keep ? unsigned(meshopt_SimplifyLockBorder) : 0u, nullptr);
            out.indices.insert(out.indices.end(), scratch.begin(),
                               scratch.begin() + static_cast<long>(count));
        }
        // An entry is added even for a skipped or emptied range, so submesh numbers still match
        // the source's materials.
        if (!mesh.submeshes.empty())
            out.submeshes.push_back(
                {static_cast<uint32_t>(start), static_cast<uint32_t>(out.indices.size() - start)});
    }
    compactVertices(out);
    out.recalculateBounds();
    return out;
}

}  // namespace engine::meshopt
