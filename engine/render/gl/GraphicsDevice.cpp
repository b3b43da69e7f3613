/*
 * Caches facts about the current GL context in static fields, so later queries make no GL call.
 * contextCreated() fills them and needs the context to be current, because it asks the driver.
 * contextDestroyed() clears just the active and ES flags; the renderer strings and limits stay
 * readable.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string glString(GLenum name) {
    // glGetString() returns null on failure, and building a std::string from null is undefined.
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}
}  // namespace

bool GraphicsDevice::isSoftwareRenderer(const std::string& rendererName) {
    std::string lower = rendererName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

void GraphicsDevice::contextCreated() {
    active_ = true;
    // The count starts at 0, so the first context gets 1 and 0 can stand for no context yet.
    ++generation_;
    gles_ = !epoxy_is_desktop_gl();
    renderer_ = glString(GL_RENDERER);
    version_ = glString(GL_VERSION);
    hardware_ = !isSoftwareRenderer(renderer_);
    // Reset first, so a context without the extension does not inherit the previous context's
    // limit.
    maxAnisotropy_ = 1.0f;
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        GLfloat m = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m);
        maxAnisotropy_ = std::max(1.0f, static_cast<float>(m));
    }
    // A GPU limit of 16 starts at 4 and a limit of 2 at 2; a software rasterizer starts at 1 but
    // keeps its real maximum for setAnisotropy().
    anisotropy_ = hardware_ ? std::min(4.0f, maxAnisotropy_) : 1.0f;
}

void GraphicsDevice::logSummary() {
    log::info("graphics: " + renderer_ + " / " + version_ +
              (hardware_ ? "" : " (software rasterizer: MSAA and anisotropic filtering off)"));
}

void GraphicsDevice::contextDestroyed() {
    active_ = false;
    gles_ = false;
}

void GraphicsDevice::setAnisotropy(float level) {
    // With a maximum of 8, a request for 16 gives 8 and 0 gives 1.
    anisotropy_ = std::clamp(level, 1.0f, std::max(1.0f, maxAnisotropy_));
}

std::string GraphicsDevice::shaderPrelude(bool fragment) { return shaderPrelude(fragment, gles_); }

std::string GraphicsDevice::shaderPrelude(bool fragment, bool gles) {
    if (!gles) return "#version 330 core\n";
    return fragment ? "#version 300 es\nprecision highp float;\nprecision mediump int;\n"
                    : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

}  // namespace engine
