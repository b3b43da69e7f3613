/*
 * Takes over the mesh arrays by moving them in; a later replacement calls shapeChanged() only
 * after both are set.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
}

}  // namespace engine
