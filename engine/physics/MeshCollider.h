#pragma once
// A static triangle mesh (roads, terrain, walls), in the object's own coordinates. It collides only
// as a static shape: under a Rigidbody it is left out with a warning. As a trigger it reports only
// shapes touching its surface, not ones fully inside.
//
// Ray casts against long thin triangles cost several times more than against square ones: build
// road meshes from cells about as long as they are wide.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    // Three indices per triangle. Indices outside `vertices` and degenerate triangles are dropped
    // with a warning when the shape is built.
    void setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }

  private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
