/*
 * Splits one mesh into a grid of smaller ones in two stages: each triangle is filed under the tile
 * its centre falls in, then each tile's triangles are copied out with their vertices renumbered
 * from zero. A tile that no triangle falls in yields no mesh. tileSize must be above zero.
 */
#include "content/MeshTiles.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace content {

std::vector<engine::Mesh> MeshTiles::split(const engine::Mesh& mesh, float tileSize) {
    // Which tile each triangle goes to, then one pass per tile copying the vertices it uses.
    std::map<std::pair<int, int>, std::vector<uint32_t>> triangles;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const engine::Vec3 c =
            (mesh.vertices[mesh.indices[t]].position + mesh.vertices[mesh.indices[t + 1]].position +
             mesh.vertices[mesh.indices[t + 2]].position) /
            3.0f;
        // floor keeps the grid even across zero: with tileSize 50, x = -10 gives -1, where a bare
        // cast would give 0 and merge it with x = 10.
        triangles[{static_cast<int>(std::floor(c.z / tileSize)),
                   static_cast<int>(std::floor(c.x / tileSize))}]
            .push_back(static_cast<uint32_t>(t));
    }
    std::vector<uint32_t> seenIn(mesh.vertices.size(), std::numeric_limits<uint32_t>::max());
    std::vector<uint32_t> newIndex(mesh.vertices.size(), 0);
    std::vector<engine::Mesh> out;
    out.reserve(triangles.size());
    uint32_t tileNumber = 0;
    for (const auto& [key, list] : triangles) {
        engine::Mesh tile(mesh.name);
        tile.indices.reserve(list.size() * 3);
        for (uint32_t t : list)
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = mesh.indices[t + static_cast<uint32_t>(k)];
                // seenIn holds the last tile that copied v, so newIndex needs no clearing between
                // tiles; the starting maximum stands for "no tile yet".
                if (seenIn[v] != tileNumber) {
                    seenIn[v] = tileNumber;
                    newIndex[v] = static_cast<uint32_t>(tile.vertices.size());
                    tile.vertices.push_back(mesh.vertices[v]);
                }
                tile.indices.push_back(newIndex[v]);
            }
        tile.recalculateBounds();
        out.push_back(std::move(tile));
        ++tileNumber;
    }
    return out;
}

}  // namespace content
