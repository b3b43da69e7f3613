#pragma once
// Level-of-detail and draw-order work on meshes, done once when a scene is built (never per frame):
// a simplified copy for seeing from afar, and reordering a big mesh's triangles and vertices so
// the rasterizer re-uses transformed vertices and reads the vertex array in order.
#include "engine/render/Mesh.h"

namespace engine {

namespace meshopt {

// Meshes with fewer vertices than this are left as they are: reordering them gains nothing.
inline constexpr size_t kOptimizeFromVertices = 256;

// Reorders each submesh's triangles for the post-transform vertex cache, then the vertices in
// the order they are first used (unused ones dropped). Draws the same picture; keeps submeshes
// and bounds. No-op on a small mesh.
void optimizeForDrawing(Mesh& mesh);

// How a simplified mesh treats the open edges of its surface.
enum class Borders {
    Keep,    // every border vertex stays: the tile meets its neighbours exactly (terrain)
    Follow,  // border vertices may merge along their border within the error (ribbons, which
             // are all border: a straight road loses its rows, a gap stays under the error)
};

// A copy with about `ratio` (0..1) of each submesh's triangles, no vertex moved more than
// `maxError` metres off the surface (the simplifier stops early rather than go further). Same
// submeshes, same vertex attributes; vertices no triangle uses any more are dropped. The result
// has bounds.
Mesh simplified(const Mesh& mesh, float ratio, float maxError, Borders borders = Borders::Keep);

}  // namespace meshopt

}  // namespace engine
