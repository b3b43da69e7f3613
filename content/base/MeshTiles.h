#pragma once
// Cuts a mesh that spans a whole track into square tiles seen from above, so the renderer can skip
// the tiles out of view instead of drawing every triangle of the track every frame.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace content {

class MeshTiles {
  public:
    // A tile's place on the grid: (row along z, column along x).
    using Key = std::pair<int, int>;
    // A run of triangles that stays whole in one tile (one prop): it ends before index `indexEnd`
    // and goes to the tile holding `anchor`.
    struct Group {
        uint32_t indexEnd = 0;
        engine::Vec3 anchor{0.0f};
    };

    // Each triangle goes to the tile holding its centre; vertices are copied as needed. Tiles come
    // in a fixed order (by row, then column) and carry the source's name. Submeshes are not kept.
    static std::vector<engine::Mesh> split(const engine::Mesh& mesh, float tileSize);
    // The same, a group's triangles all going to its anchor's tile (triangles after the last group
    // by their centres), and each tile's key put into `keys`: two meshes of the same props at
    // different detail come out as the same tiles.
    static std::vector<engine::Mesh> split(const engine::Mesh& mesh, float tileSize,
                                           const std::vector<Group>& groups,
                                           std::vector<Key>& keys);
};

}  // namespace content
