/*
 * Keeps a mesh's GPU buffers in step with its CPU arrays by comparing version counters. Code that
 * edits the public arrays then marks the change, which raises version_. When that differs from
 * uploadedVersion_, bind() sends either the marked vertex range or everything, and drawSubmesh()
 * draws from the vertex array that bind() left bound. Copies and moves carry the arrays and bounds
 * but never the buffer names, so two meshes never own the same buffers.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/GraphicsDevice.h"

namespace engine {

Mesh::~Mesh() { releaseGpu(); }

// Copies take the CPU data only; the copy makes its own GPU buffers when first drawn.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      indices(other.indices),
      submeshes(other.submeshes),
      bounds_(other.bounds_) {}

Mesh::Mesh(Mesh&& other) noexcept
    : name(std::move(other.name)),
      vertices(std::move(other.vertices)),
      indices(std::move(other.indices)),
      submeshes(std::move(other.submeshes)),
      bounds_(other.bounds_) {
    // The source keeps its GPU side (released with it) but no longer matches it.
    other.markDirty();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    name = std::move(other.name);
    vertices = std::move(other.vertices);
    indices = std::move(other.indices);
    submeshes = std::move(other.submeshes);
    bounds_ = other.bounds_;
    // The target keeps its own buffers; the raised version makes its next bind() refill them with
    // the new arrays.
    markDirty();
    other.markDirty();
    return *this;
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices = other.vertices;
    indices = other.indices;
    submeshes = other.submeshes;
    bounds_ = other.bounds_;
    markDirty();
    return *this;
}

SubMesh Mesh::submesh(int i) const {
    // With no list, any i gives the whole index range.
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    // An i outside the list gives an empty range, which drawSubmesh() skips.
    if (i < 0 || i >= static_cast<int>(submeshes.size())) return {};
    return submeshes[i];
}

void Mesh::markVerticesChanged(size_t first, size_t count) {
    const size_t end = first + count;
    // The GPU copy is current, so this range is the whole difference and starts a new one. If a
    // partial range is already waiting, the two are joined into one span: [4, 8) and [8, 12)
    // become [4, 12), but [96, 100) and [0, 4) become [0, 100). If a full upload is waiting,
    // neither branch runs and it stays full.
    if (uploadedVersion_ == version_) {
        partialOnly_ = true;
        partialFirst_ = first;
        partialEnd_ = end;
    } else if (partialOnly_) {
        partialFirst_ = std::min(partialFirst_, first);
        partialEnd_ = std::max(partialEnd_, end);
    }
    ++version_;
}

void Mesh::recalculateBounds() {
    // Starting afresh lets the box shrink. Vertices that no triangle uses count too. Bounds are
    // not uploaded, so the version stays as it is.
    bounds_ = {};
    for (const Vertex& v : vertices) bounds_.encapsulate(v.position);
}

void Mesh::recalculateNormals() {
    for (Vertex& v : vertices) v.normal = Vec3(0.0f);
    // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Unnormalised cross product: larger triangles weigh more.
        Vec3 n = glm::cross(vertices[b].position - vertices[a].position,
                            vertices[c].position - vertices[a].position);
        vertices[a].normal += n;
        vertices[b].normal += n;
        vertices[c].normal += n;
    }
    for (Vertex& v : vertices) {
        float len = glm::length(v.normal);
        // A vertex with no triangles, or only degenerate ones, has a zero sum; it gets an up
        // normal instead of a division by zero.
        v.normal = len > 1e-12f ? v.normal / len : Vec3(0.0f, 1.0f, 0.0f);
    }
    markDirty();
}

bool Mesh::bind() {
    if (!GraphicsDevice::active() || indices.empty()) return false;
    if (vao_ != 0 && glGeneration_ != GraphicsDevice::generation()) vao_ = vbo_ = ibo_ = 0;
    if (vao_ == 0) {
        GLuint names[2];
        glGenVertexArrays(1, names);
        vao_ = names[0];
        glGenBuffers(2, names);
        vbo_ = names[0];
        ibo_ = names[1];
        glGeneration_ = GraphicsDevice::generation();
        partialOnly_ = false;  // new buffers need everything
        // The vertex array must be bound first, because it records the element buffer and
        // attribute layout set below. Each attribute pointer also captures the array buffer bound
        // at that moment.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    } else {
        glBindVertexArray(vao_);
    }
    if (uploadedVersion_ != version_) {
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // A partial write fits only a buffer of unchanged size and a range that is not empty and
        // lies inside it; anything else falls back to the full upload.
        if (partialOnly_ && uploadedVertices_ == vertices.size() &&
            uploadedIndices_ == indices.size() && partialEnd_ <= vertices.size() &&
            partialFirst_ < partialEnd_) {
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(partialFirst_ * sizeof(Vertex)),
                            static_cast<GLsizeiptr>((partialEnd_ - partialFirst_) * sizeof(Vertex)),
                            vertices.data() + partialFirst_);
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                         vertices.data(), GL_STATIC_DRAW);
            // The element buffer binding is part of the vertex array, which is bound.
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                         GL_STATIC_DRAW);
        }
        uploadedVersion_ = version_;
        uploadedVertices_ = vertices.size();
        uploadedIndices_ = indices.size();
        partialOnly_ = false;
    }
    return true;
}

void Mesh::drawSubmesh(int i) const {
    SubMesh s = submesh(i);
    if (s.indexCount == 0 || s.indexStart + s.indexCount > indices.size()) return;
    // The last argument is a byte offset into the bound element buffer, not a pointer: indexStart
    // 6 becomes 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<uintptr_t>(s.indexStart) * sizeof(uint32_t)));
}

void Mesh::releaseGpu() {
    // Names are deleted only in the context generation that made them; in a later one the same
    // numbers could belong to other objects.
    if (vao_ != 0 && GraphicsDevice::active() && glGeneration_ == GraphicsDevice::generation()) {
        GLuint va = vao_;
        GLuint bufs[2] = {vbo_, ibo_};
        glDeleteVertexArrays(1, &va);
        glDeleteBuffers(2, bufs);
    }
    vao_ = vbo_ = ibo_ = 0;
}

}  // namespace engine
