/*
 * Builds the off-screen framebuffers for the scene and rebinds between them. prepare() owns
 * creation: it either leaves a complete set behind or, through release(), none at all, so
 * sceneFbo_ being non-zero stands for the whole set. The bind methods and resolve() only use the
 * names prepare() stored; before a successful prepare() those are 0, which binds the default
 * framebuffer. GL names mean something only in the context that made them, so the generation
 * stored with them decides whether they may be reused or deleted.
 */
#include "engine/render/gl/SceneTarget.h"

#include <epoxy/gl.h>

#include "engine/render/gl/GraphicsDevice.h"

namespace engine {

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::release() {
    if (GraphicsDevice::active() && glGeneration_ == GraphicsDevice::generation()) {
        // Names not created, such as the multisample ones when samples is 1, are 0 here, and the
        // glDelete calls ignore 0. With no context or a newer one the deletion is skipped, because
        // the same numbers could by then belong to other objects; the fields are cleared either
        // way.
        const GLuint fbos[] = {sceneFbo_, colourOnlyFbo_, msaaFbo_, secondFbo_};
        glDeleteFramebuffers(4, fbos);
        const GLuint textures[] = {colour_, depth_, secondColour_};
        glDeleteTextures(3, textures);
        const GLuint buffers[] = {msaaColour_, msaaDepth_};
        glDeleteRenderbuffers(2, buffers);
    }
    sceneFbo_ = colourOnlyFbo_ = colour_ = depth_ = msaaFbo_ = msaaColour_ = msaaDepth_ = 0;
    secondFbo_ = secondColour_ = 0;
    width_ = height_ = samples_ = 0;
}

namespace {
// The null data pointer allocates storage with undefined contents, so a pass must clear or fully
// overwrite the texture before reading it. Clamping to the edge keeps a pass that samples just
// past the border from picking up the opposite side.
GLuint texture(GLint internalFormat, GLenum format, GLenum type, int w, int h) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, type, nullptr);
    // The edge pass reads neighbouring pixels between texel centres: linear filtering does half of
    // its blending for free.
    const GLint filter = format == GL_DEPTH_COMPONENT ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}
}  // namespace

bool SceneTarget::prepare(int width, int height, int samples) {
    if (!GraphicsDevice::active() || width <= 0 || height <= 0) return false;
    // Cheap path for calling this every frame: nothing is rebuilt while context, size and
    // requested sample count stay the same. A failed attempt leaves sceneFbo_ at 0, so the next
    // call tries again.
    if (glGeneration_ == GraphicsDevice::generation() && sceneFbo_ && width == width_ &&
        height == height_ && samples == samples_)
        return true;
    // Must run before the new generation is stored: release() compares the old one, and would
    // otherwise delete names from a lost context in the current one.
    release();
    glGeneration_ = GraphicsDevice::generation();
    width_ = width, height_ = height, samples_ = samples;
    colour_ = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
    depth_ = texture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, width, height);
    glGenFramebuffers(1, &sceneFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Shares colour_ with sceneFbo_ but has no depth attachment, so a shader can sample depth_
    // while drawing here without reading a texture that is attached to the bound framebuffer.
    glGenFramebuffers(1, &colourOnlyFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, colourOnlyFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    secondColour_ = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
    glGenFramebuffers(1, &secondFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, secondFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, secondColour_, 0);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && samples > 1) {
        glGenRenderbuffers(1, &msaaColour_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        // Same depth format as the depth_ texture, since a depth blit between framebuffers needs
        // matching formats.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  msaaColour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        // Plain assignment loses nothing, as this branch is entered only with ok still true.
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // One incomplete framebuffer discards them all, including the multisample pair, so callers
    // never see a partly built target.
    if (!ok) release();
    return ok;
}

void SceneTarget::bindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : sceneFbo_);
}

// The source and destination rectangles are equal and the filter is GL_NEAREST because a
// multisample resolve cannot scale and a depth blit cannot filter linearly. The blit changes the
// read and draw bindings separately; the last bind sets both to sceneFbo_ again.
void SceneTarget::resolve() const {
    if (msaaFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
}

void SceneTarget::bindResolved() const { glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_); }

void SceneTarget::bindSecondColour() const { glBindFramebuffer(GL_FRAMEBUFFER, secondFbo_); }

void SceneTarget::bindColourOnly() const { glBindFramebuffer(GL_FRAMEBUFFER, colourOnlyFbo_); }

}  // namespace engine
