#pragma once
// Appends triangles to a mesh by hand, for the shapes MeshBuilder does not make (road
// cross-sections, cliffs, terrain, props). Faces are given with the side they should face ("hint");
// the writer orders each triangle so it faces that way, so a shape cannot come out inside-out by a
// slip in the vertex order. Everything is placed through the current transform.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace content {

class MeshWriter {
  public:
    explicit MeshWriter(engine::Mesh& mesh) : mesh_(mesh) {}

    engine::Mesh& mesh() { return mesh_; }
    // Placement of everything added from now on (points and normals).
    void setTransform(const engine::Mat4& m);
    const engine::Mat4& transform() const { return transform_; }
    // Round shapes (frustums, blobs) get this share of the segments they ask for, never fewer
    // than a closed shape needs: a far stand-in of a prop is the same prop with a coarser outline.
    void setDetail(float detail) { detail_ = detail; }

    // A vertex (placed by the transform); returns its index.
    uint32_t vertex(const engine::Vec3& p, const engine::Color& c,
                    const engine::Vec3& normal = engine::kUp);
    // A triangle of existing vertices, turned to face `hint` (in world space).
    void triangle(uint32_t a, uint32_t b, uint32_t c, const engine::Vec3& hint);
    // A flat quad with its own four vertices (sharp edges, one colour); a, b, c, d go round it.
    void quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
              const engine::Vec3& d, const engine::Color& color, const engine::Vec3& hint);

    // Solids in local units, flat-shaded, centred on `centre`.
    void box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Color& color);
    // A (truncated) cone standing on `base`, upright; rTop 0 makes a point.
    void frustum(const engine::Vec3& base, float rBottom, float rTop, float height, int segments,
                 const engine::Color& color, bool capTop = true);
    // A rough ball, flat-shaded (foliage, rocks); `squash` scales its height.
    void blob(const engine::Vec3& centre, float radius, float squash, int segments,
              const engine::Color& color);

    // Call once when done: bounds (and nothing else) are recomputed.
    void finish();

  private:
    engine::Vec3 place(const engine::Vec3& p) const;
    engine::Vec3 placeDir(const engine::Vec3& d) const;
    int segmentsFor(int asked, int fewest) const;

    engine::Mesh& mesh_;
    engine::Mat4 transform_{1.0f};
    glm::mat3 normalMatrix_{1.0f};
    float detail_ = 1.0f;
};

}  // namespace content
