#pragma once
// Triangle mesh data kept on the CPU (positions, normals, texture coordinates, vertex colours and
// indices), sent to the GPU on first draw and again after markDirty(). A mesh has one or more
// submeshes (index ranges); a MeshRenderer gives each submesh its own material, which is how a car
// body and its brake lights share one mesh.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    ~Mesh();
    // A copy or a moved mesh has the CPU arrays only; its GPU side is built on its first draw.
    // Moving matters: track meshes are handed on several times while a scene is built.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles
    // Empty means one submesh covering every index.
    std::vector<SubMesh> submeshes;

    int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh submesh(int i) const;
    size_t triangleCount() const { return indices.size() / 3; }

    // Bounds as of the last recalculateBounds() (the builders call it).
    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    // Smooth normals from the triangles (area weighted), for meshes built without them.
    void recalculateNormals();
    // Grows the bounds (for meshes edited in place that never shrink their box).
    void encapsulateBounds(const Bounds& b) { bounds_.encapsulate(b); }
    // Call after editing the arrays so the GPU copy is refreshed before the next draw.
    void markDirty() {
        ++version_;
        partialOnly_ = false;
    }
    // Only vertices [first, first + count) changed since the last upload, the array sizes did not:
    // the next draw sends just those (a ring buffer of marks writes one segment a frame).
    void markVerticesChanged(size_t first, size_t count);

    // GPU side (no-ops without a graphics context): binds the vertex array, uploading first if
    // needed.
    bool bind();
    // Draws one submesh; bind() first.
    void drawSubmesh(int i) const;

  private:
    void releaseGpu();

    Bounds bounds_;
    uint64_t version_ = 0;
    uint64_t uploadedVersion_ = ~uint64_t(0);
    size_t uploadedVertices_ = 0, uploadedIndices_ = 0;
    bool partialOnly_ = false;  // the change since the upload is the range below
    size_t partialFirst_ = 0, partialEnd_ = 0;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    uint32_t glGeneration_ = 0;
};

}  // namespace engine
