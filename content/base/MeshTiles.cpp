/*
 * Cuts a mesh in two passes: the first files each triangle under a grid key, the second builds one
 * mesh per key and renumbers the vertices it uses. Both public overloads run the same code, one of
 * them without groups or a key list. A vertex used in several tiles is copied into each, but
 * stored once within a tile.
 */
#include "content/base/MeshTiles.h"

#include <cmath>
#include <limits>
#include <map>

namespace content {

namespace {

MeshTiles::Key keyOf(const engine::Vec3& p, float tileSize) {
    // Rounds down rather than towards zero: with tiles of 10, x = -3 gives column -1. A plain cast
    // would give 0 and merge the tiles on both sides of the axis.
    return {static_cast<int>(std::floor(p.z / tileSize)),
            static_cast<int>(std::floor(p.x / tileSize))};
}

std::vector<engine::Mesh> splitInto(const engine::Mesh& mesh, float tileSize,
                                    const std::vector<MeshTiles::Group>& groups,
                                    std::vector<MeshTiles::Key>* keys) {
    // Which tile each triangle goes to, then one pass per tile copying the vertices it uses.
    std::map<MeshTiles::Key, std::vector<uint32_t>> triangles;
    // This only moves forward, so groups must be in rising order of `indexEnd`. An `indexEnd` of 6
    // covers the triangles starting at 0 and 3.
    size_t group = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        while (group < groups.size() && groups[group].indexEnd <= t) ++group;
        engine::Vec3 at;
        if (group < groups.size()) {
            at = groups[group].anchor;
        } else {
            at = (mesh.vertices[mesh.indices[t]].position +
                  mesh.vertices[mesh.indices[t + 1]].position +
                  mesh.vertices[mesh.indices[t + 2]].position) /
                 3.0f;
        }
        triangles[keyOf(at, tileSize)].push_back(static_cast<uint32_t>(t));
    }
    // Holds the last tile that copied each vertex, starting from a value no tile has. Raising
    // tileNumber makes the old marks stale, so nothing needs clearing between tiles.
    std::vector<uint32_t> seenIn(mesh.vertices.size(), std::numeric_limits<uint32_t>::max());
    std::vector<uint32_t> newIndex(mesh.vertices.size(), 0);
    std::vector<engine::Mesh> out;
    out.reserve(triangles.size());
    if (keys) keys->clear();
    uint32_t tileNumber = 0;
    // The map runs in key order, which fixes the order of the tiles and keeps (*keys)[i] matched
    // to out[i]. Tiles without triangles never appear.
    for (const auto& [key, list] : triangles) {
        engine::Mesh tile(mesh.name);
        tile.indices.reserve(list.size() * 3);
        for (uint32_t t : list)
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = mesh.indices[t + static_cast<uint32_t>(k)];
                if (seenIn[v] != tileNumber) {
                    seenIn[v] = tileNumber;
                    newIndex[v] = static_cast<uint32_t>(tile.vertices.size());
                    tile.vertices.push_back(mesh.vertices[v]);
                }
                tile.indices.push_back(newIndex[v]);
            }
        tile.recalculateBounds();
        out.push_back(std::move(tile));
        if (keys) keys->push_back(key);
        ++tileNumber;
    }
    return out;
}

}  // namespace

std::vector<engine::Mesh> MeshTiles::split(const engine::Mesh& mesh, float tileSize) {
    return splitInto(mesh, tileSize, {}, nullptr);
}

std::vector<engine::Mesh> MeshTiles::split(const engine::Mesh& mesh, float tileSize,
                                           const std::vector<Group>& groups,
                                           std::vector<Key>& keys) {
    return splitInto(mesh, tileSize, groups, &keys);
}

}  // namespace content
