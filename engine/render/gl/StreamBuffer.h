#pragma once
// A vertex buffer refilled every frame (blob shadows, particles, gizmo lines) with its vertex
// array. Quads share one index buffer of two triangles per quad.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct VertexAttribute {
    unsigned location;
    int components;  // floats
    size_t offset;   // bytes
};

class StreamBuffer {
  public:
    StreamBuffer(size_t stride, std::vector<VertexAttribute> attributes);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Uploads `count` vertices and binds the vertex array.
    void upload(const void* vertices, size_t count);
    // Binds the vertex array to draw the last upload again.
    void bind();
    // Draws `quads` quads (4 vertices each) from the last upload.
    void drawQuads(size_t quads);
    void drawLines(size_t vertices);
    void drawTriangles(size_t vertices);

  private:
    void create();

    size_t stride_;
    std::vector<VertexAttribute> attributes_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t capacityBytes_ = 0;
    size_t quadIndexCapacity_ = 0;  // quads covered by the index buffer
    uint32_t glGeneration_ = 0;
};

}  // namespace engine
