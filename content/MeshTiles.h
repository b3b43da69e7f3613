#pragma once
// Cuts a mesh that spans a whole track into square tiles seen from above, so the renderer can skip
// the tiles out of view instead of drawing every triangle of the track every frame.
#include <vector>

#include "engine/render/Mesh.h"

namespace content {

class MeshTiles {
  public:
    // Each triangle goes to the tile holding its centre; vertices are copied as needed. Tiles come
    // in a fixed order (by row, then column) and carry the source's name. Submeshes are not kept.
    static std::vector<engine::Mesh> split(const engine::Mesh& mesh, float tileSize);
};

}  // namespace content
