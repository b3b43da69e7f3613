/*
 * Streams vertices to the GPU and draws them as quads, lines or triangles. GL objects are made
 * lazily by upload() or bind(), and made again when the context generation has changed, so an
 * instance can be constructed before a context exists. The draw methods bind nothing themselves:
 * upload() or bind() must come first, with no other vertex array bound in between.
 */
#include "engine/render/gl/StreamBuffer.h"

#include <epoxy/gl.h>

#include "engine/render/gl/GraphicsDevice.h"

namespace engine {

StreamBuffer::StreamBuffer(size_t stride, std::vector<VertexAttribute> attributes)
    : stride_(stride), attributes_(std::move(attributes)) {}

StreamBuffer::~StreamBuffer() {
    if (vao_ && GraphicsDevice::active() && glGeneration_ == GraphicsDevice::generation()) {
        GLuint va = vao_;
        GLuint bufs[2] = {vbo_, ibo_};
        glDeleteVertexArrays(1, &va);
        glDeleteBuffers(2, bufs);
    }
}

// Names from an earlier context are overwritten, not deleted, since they died with it. Both
// capacities return to 0 because the new buffers have no storage yet; a stale quadIndexCapacity_
// would make drawQuads() skip filling the index buffer.
void StreamBuffer::create() {
    GLuint names[2];
    glGenVertexArrays(1, names);
    vao_ = names[0];
    glGenBuffers(2, names);
    vbo_ = names[0];
    ibo_ = names[1];
    glGeneration_ = GraphicsDevice::generation();
    capacityBytes_ = 0;
    quadIndexCapacity_ = 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array must already be bound, as it records this index buffer binding. The
    // attribute pointers below likewise capture whichever GL_ARRAY_BUFFER is bound when they are
    // set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (const VertexAttribute& a : attributes_) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride_), reinterpret_cast<void*>(a.offset));
    }
}

void StreamBuffer::upload(const void* vertices, size_t count) {
    if (!vao_ || glGeneration_ != GraphicsDevice::generation()) create();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = count * stride_;
    // Growing to twice the need leaves room for later frames: 2000 bytes set the capacity to 4000,
    // so a following upload of 3600 keeps that size. It never shrinks while the buffers live.
    if (bytes > capacityBytes_) capacityBytes_ = bytes * 2;
    // Fresh storage every time (orphaning), so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

void StreamBuffer::drawQuads(size_t quads) {
    if (!quads) return;
    // The indices do not depend on vertex data, so they are rebuilt only when more quads are asked
    // for than before. Capacity doubles from 64: 100 quads give 128, or 768 indices.
    if (quads > quadIndexCapacity_) {
        size_t cap = quadIndexCapacity_ ? quadIndexCapacity_ : 64;
        while (cap < quads) cap *= 2;
        std::vector<uint32_t> idx;
        idx.reserve(cap * 6);
        for (uint32_t q = 0; q < cap; ++q) {
            // Quad 1 starts at vertex 4 and yields 4, 5, 6 and 4, 6, 7, so the four vertices must
            // be given in order around the outline.
            uint32_t b = q * 4;
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                     GL_STATIC_DRAW);
        quadIndexCapacity_ = cap;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

// Takes a vertex count, not a line count: two vertices make one line, and the index buffer is not
// used.
void StreamBuffer::drawLines(size_t vertices) {
    if (vertices) glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices));
}

}  // namespace engine

namespace engine {
void StreamBuffer::drawTriangles(size_t vertices) {
    if (vertices) glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices));
}
}  // namespace engine

namespace engine {
void StreamBuffer::bind() {
    if (!vao_ || glGeneration_ != GraphicsDevice::generation()) create();
    glBindVertexArray(vao_);
}
}  // namespace engine
