#pragma once
// What the engine knows about the current OpenGL context: whether one exists (it does not under
// --headless), whether it is OpenGL ES, whether it is a software rasterizer, and the GLSL version
// line. GPU-side objects (textures, meshes) ask it before touching GL, so the same game code runs
// with and without a context. Main thread only.
#include <cstdint>
#include <string>

namespace engine {

class GraphicsDevice {
  public:
    // Called by the window once its context is current (and before it is destroyed).
    static void contextCreated();
    static void contextDestroyed();
    // One log line naming the GL renderer and version.
    static void logSummary();

    static bool active() { return active_; }
    // Changes with every context, so objects can tell a name from an old context from a live one.
    static uint32_t generation() { return generation_; }
    static bool gles() { return gles_; }
    // False for Mesa's llvmpipe / softpipe and other software rasterizers.
    static bool hardwareAccelerated() { return hardware_; }
    static const std::string& rendererName() { return renderer_; }
    static const std::string& versionString() { return version_; }

    // The first lines of every shader: "#version 330 core" on desktop GL, "#version 300 es" plus
    // default precisions on GL ES. The shader bodies are shared.
    static std::string shaderPrelude(bool fragment);
    static std::string shaderPrelude(bool fragment, bool gles);
    // Just the version line, for code that adds its own precisions (the ImGui GL3 backend).
    static const char* glslVersionLine() { return gles_ ? "#version 300 es" : "#version 330 core"; }

    // Anisotropic filtering level used for mipmapped textures (1 = off). Defaults to off on
    // software rasterizers: llvmpipe can stall for minutes with it. Capped to what the driver
    // offers.
    static float anisotropy() { return anisotropy_; }
    static void setAnisotropy(float level);
    static float maxAnisotropy() { return maxAnisotropy_; }

    // Pure classification of a GL_RENDERER string (exposed for tests).
    static bool isSoftwareRenderer(const std::string& rendererName);

  private:
    static inline bool active_ = false;
    static inline uint32_t generation_ = 0;
    static inline bool gles_ = false;
    static inline bool hardware_ = false;
    static inline std::string renderer_;
    static inline std::string version_;
    static inline float anisotropy_ = 1.0f;
    static inline float maxAnisotropy_ = 1.0f;
};

}  // namespace engine
