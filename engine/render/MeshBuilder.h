#pragma once
// Builders for the meshes the content code assembles tracks and cars from. Every builder returns a
// mesh with outward-facing, counter-clockwise triangles, unit normals and computed bounds.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct StripOptions {
    // Cells across the strip; 0 picks about one cell per 4 m of width. Along the strip the cells
    // are as long as they are wide: a ray cast against long thin triangles costs about four times
    // more.
    int acrossCells = 0;
    bool closed = false;  // joins the last point back to the first (a circuit)
    // Texture repeat length along the strip in metres; 0 = the strip's width (square texels).
    float uvLength = 0.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct MeshPart {
    const Mesh* mesh = nullptr;
    Mat4 transform{1.0f};
};

class MeshBuilder {
  public:
    // A box of the given size centred on the origin, with a flat normal per face.
    static Mesh box(const Vec3& size, const Color& color = {});
    // A cylinder along the X axis (a wheel: rolls about the car's right axis), centred on the
    // origin.
    static Mesh cylinder(float radius, float width, int segments = 24, const Color& color = {});
    // A flat grid in the XZ plane facing up, centred on the origin. uvTile: texture repeat length
    // in metres (0 = the texture spans the whole plane once).
    static Mesh plane(float width, float depth, int cellsX = 1, int cellsZ = 1, float uvTile = 0.0f,
                      const Color& color = {});
    // A ribbon of the given width along a polyline (a road), facing up; u runs across (0 left,
    // 1 right, looking along the line), v along in repeats of options.uvLength.
    static Mesh strip(const std::vector<Vec3>& centreLine, float width,
                      const StripOptions& options = {});
    // One mesh from several, each placed by its transform. keepSubmeshes keeps every source submesh
    // as its own submesh (own material); otherwise the result has a single submesh.
    static Mesh merge(const std::vector<MeshPart>& parts, bool keepSubmeshes = false);
};

}  // namespace engine
