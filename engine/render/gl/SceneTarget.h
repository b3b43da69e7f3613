#pragma once
// Where the 3D scene is drawn before it reaches the window: a colour texture and a depth texture of
// the window's size. Having the depth as a texture lets smoke fade where it meets the ground and
// walls, and having the colour as a texture lets an edge-smoothing pass run over it on the way to
// the window. On a GPU that offers it the scene is first drawn multisampled and resolved into the
// textures instead.
//
// Frame: bindScene() -> opaque and transparent draws -> resolve() -> bindColourOnly() for the
// particles (which read depthTexture()) -> bindResolved() for anything depth-tested after them ->
// the renderer's final pass reads colourTexture() into the window (when the scene is drawn smaller
// than the window, the edge pass writes the second colour texture, which is then upscaled).
#include <cstdint>

namespace engine {

class SceneTarget {
  public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // (Re)creates the buffers when the size or sample count changed; false when the driver
    // refuses (the renderer then draws straight into the window).
    bool prepare(int width, int height, int samples);
    // The multisampled buffer when there is one, else the textures' buffer.
    void bindScene() const;
    // Copies the multisampled colour and depth into the textures (nothing without multisampling)
    // and leaves the textures' buffer bound.
    void resolve() const;
    void bindColourOnly() const;
    // The textures' buffer (colour and depth), without copying anything.
    void bindResolved() const;

    // A second colour texture of the same size, for a pass that reads colourTexture() and writes
    // the picture again before it is scaled to the window (edge smoothing of a smaller scene).
    void bindSecondColour() const;
    unsigned secondColourFramebuffer() const { return secondFbo_; }

    unsigned colourTexture() const { return colour_; }
    unsigned depthTexture() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

  private:
    void release();

    int width_ = 0, height_ = 0, samples_ = 0;
    unsigned sceneFbo_ = 0, colourOnlyFbo_ = 0, colour_ = 0, depth_ = 0;
    unsigned secondFbo_ = 0, secondColour_ = 0;
    unsigned msaaFbo_ = 0, msaaColour_ = 0, msaaDepth_ = 0;
    uint32_t glGeneration_ = 0;
};

}  // namespace engine
