/*
 * Keeps an RGBA8 image in memory and mirrors it into a GL texture on demand. Edits touch pixels_
 * only; apply() raises version_, and upload() records which version the GPU holds. nativeHandle()
 * compares the two, so pixels applied while no context existed, or held by a lost context, are
 * sent when the texture is next asked for.
 */
#include "engine/render/gl/Texture2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/ImageFile.h"

namespace engine {

namespace {
// Clamping first keeps the cast in range; rounding sends 0.5 to 128, where truncation would give
// 127.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// The size members are initialised before pixels_, which relies on their declaration order in the
// class. Widening to size_t first keeps the product from overflowing int.
Texture2D::Texture2D(int width, int height, bool mipmaps)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      mipmaps_(mipmaps),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 255) {}

Texture2D::~Texture2D() { release(); }

std::shared_ptr<Texture2D> Texture2D::loadPng(const std::string& path, std::string* error,
                                              bool mipmaps) {
    ImageRgba image;
    if (!ImageFile::readPng(path, image, error)) return nullptr;
    auto tex = std::make_shared<Texture2D>(image.width, image.height, mipmaps);
    tex->pixels_ = std::move(image.pixels);
    tex->apply();
    return tex;
}

bool Texture2D::savePng(const std::string& path, std::string* error) const {
    ImageRgba image{width_, height_, pixels_};
    return ImageFile::writePng(path, image, error);
}

Color Texture2D::getPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Four bytes per pixel, rows one after another: in a texture 4 wide, column 1 of row 2 starts
    // at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::setPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

void Texture2D::fill(const Color& c) {
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
}

void Texture2D::apply() {
    ++version_;
    if (GraphicsDevice::active()) upload();
}

uintptr_t Texture2D::nativeHandle() {
    if (!GraphicsDevice::active()) return 0;
    // uploadedVersion_ starts at the largest value and version_ at 0, so a new texture uploads
    // here even without apply(). Later pixel edits, or changes to filter and wrap, go unnoticed
    // until apply() raises the version.
    if (glName_ == 0 || glGeneration_ != GraphicsDevice::generation() ||
        uploadedVersion_ != version_)
        upload();
    return glName_;
}

void Texture2D::upload() {
    if (glName_ != 0 && glGeneration_ != GraphicsDevice::generation()) glName_ = 0;  // context gone
    if (glName_ == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glName_ = name;
        glGeneration_ = GraphicsDevice::generation();
    }
    // An upload can happen in the middle of other drawing, so the caller's texture binding is
    // saved and put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    const bool point = filter == FilterMode::Point;
    GLint minFilter = point ? GL_NEAREST : GL_LINEAR;
    if (mipmaps_) {
        // Has to follow glTexImage2D, because the smaller levels are computed from level 0.
        // Without mipmaps the minification filter must be one that reads level 0 alone, or GL
        // treats the texture as incomplete.
        glGenerateMipmap(GL_TEXTURE_2D);
        minFilter = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrapMode = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    if (mipmaps_ && GraphicsDevice::maxAnisotropy() > 1.0f)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, GraphicsDevice::anisotropy());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    uploadedVersion_ = version_;
}

void Texture2D::release() {
    if (glName_ != 0 && GraphicsDevice::active() && glGeneration_ == GraphicsDevice::generation()) {
        GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
    // A zero name is what makes nativeHandle() and upload() create a new texture, so it is cleared
    // even when nothing could be deleted.
    glName_ = 0;
}

}  // namespace engine
