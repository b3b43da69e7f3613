#pragma once
// The OpenGL forward renderer: one pass over the visible meshes lit by the sun, a sky-and-ground
// ambient and exponential fog, then blob shadows, the sky gradient behind everything, transparent
// meshes, particles and gizmo lines. Built to stay cheap on Mesa's software rasterizer: one shader
// per kind of draw, front-to-back opaque order (early depth rejection), no shadow maps, and edges
// smoothed by one pass over the finished picture there instead of multisampling (a GPU gets 4x
// multisampling). The scene is drawn into a SceneTarget so the smoke can read its depth.
//
// Developer switches, read when the renderer starts (for measuring what each effect costs):
// DRIFT_AA=off|edge|msaa, DRIFT_SOFT_SMOKE=0|1, DRIFT_HEADLIGHT_POOLS=0|1 and
// DRIFT_RENDER_SCALE=0.25..1 (the 3D view at that scale whatever the level: what pixels cost, and
// pictures of a level at a given scale).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/gl/SceneTarget.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/StreamBuffer.h"
#include "engine/render/gl/Texture2D.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class GroundLight;
class ParticleEmitter;
struct Particle;
class Window;

class ForwardRenderer : public Renderer {
  public:
    // nullptr and the shader compiler's message when the renderer cannot start. The renderer
    // hooks into the window's swap, so it must be destroyed before its window.
    static std::unique_ptr<ForwardRenderer> create(Window& window, std::string* error);
    ~ForwardRenderer() override;

    // Draws the current world from its main camera into the window's back buffer (no swap).
    void render() override;
    // Draws the current world from `camera` into the bound framebuffer of the given size.
    void renderView(const Camera& camera, int width, int height);

    void finish() override;
    bool headless() const override { return false; }
    int screenWidth() const override;
    int screenHeight() const override;
    bool screenshot(const std::string& path, std::string* error) override;
    bool requestScreenshot(const std::string& path, ScreenshotDone done,
                           std::string* error) override;
    // The back buffer as drawn so far, as an image (bottom row first).
    bool readFrame(ImageRgba& out, std::string* error);

  private:
    explicit ForwardRenderer(Window& window);
    bool init(std::string* error);

    struct DrawItem {
        MeshRenderer* renderer;
        Mesh* mesh;  // the renderer's mesh or the stand-in for this distance
        Mat4 model;
        float depth;  // view distance, for ordering
    };
    struct TransparentItem {
        MeshRenderer* renderer;
        Mesh* mesh;
        Mat4 model;
        int submesh;
        float depth;
    };

    void setFrameUniforms(const ShaderProgram& p, const Lighting& light, const Vec3& sunDir,
                          const Vec3& cameraPos);
    void drawSubmesh(Mesh& mesh, const Mat4& model, int submesh, const Material& m);
    void drawBlobShadows(const std::vector<MeshRenderer*>& casters, const Mat4& viewProj);
    void drawGroundLights(const Mat4& viewProj);
    void drawSky(const Mat4& viewProj, const Vec3& cameraPos);
    void drawParticles(const std::vector<ParticleEmitter*>& emitters, const Mat4& view,
                       const Mat4& viewProj, const Vec3& cameraPos, const Lighting& light);
    void drawGizmos(const Mat4& viewProj);
    // The scene target's colour into the window (of the given size), smoothed or copied, and
    // upscaled when the scene was drawn smaller.
    void present(int width, int height);
    bool smokeInWorld() const;
    // This frame's effects: what the options allow, less what the quality level switches off.
    void chooseFrameEffects();
    // 1 near the camera, falling to 0 at the level's shadow distance.
    float shadowFade(float distance) const;

    // Metres past a switch distance before a mesh changes to the next of its stand-ins.
    static constexpr float kLodMargin = 6.0f;
    struct FrameEffects {
        AntiAliasing antiAliasing = AntiAliasing::EdgeSmoothing;
        bool softParticles = true, groundLights = true;
        float renderScale = 1.0f, farDetail = 1.0f, shadowDistance = 0.0f;
    };
    FrameEffects frame_;
    float forcedScale_ = 0.0f;  // DRIFT_RENDER_SCALE (0: the level's)

    void writeRequestedScreenshots();

    Window& window_;
    int beforeSwapHook_ = 0;
    struct ScreenshotRequest {
        std::string path;
        ScreenshotDone done;
    };
    std::vector<ScreenshotRequest> requests_;
    // The lit shader in two variants: matte (lighting per vertex) and glossy (per-pixel highlight).
    struct LitProgram {
        ShaderProgram program;
        int model = -1, viewProj = -1, normalMatrix = -1, uvScale = -1, color = -1, emissive = -1,
            material = -1, texture = -1, hasTexture = -1;
    };
    bool buildLit(LitProgram& p, const char* name, const char* defines, std::string* error);
    void useLit(LitProgram& p);
    void setLitFrameUniforms(LitProgram& p, const Mat4& viewProj);

    LitProgram matte_, gloss_;
    LitProgram* activeLit_ = nullptr;
    unsigned boundTexture_ = ~0u;  // of the mesh draws, so an unchanged texture is not bound again
    ShaderProgram sky_, sun_, shadow_, particle_, softParticle_, edgeSmooth_, line_;
    ShaderProgram groundLight_;
    std::unique_ptr<StreamBuffer> groundLightQuads_;
    std::vector<GroundLight*> groundLights_;
    SceneTarget target_;
    bool useTarget_ = false;  // this frame draws into target_
    float nearClip_ = 0.1f, farClip_ = 1500.0f;
    unsigned emptyVao_ = 0;
    std::unique_ptr<StreamBuffer> skyDome_, sunQuad_, shadowQuads_, particleQuads_, lines_;
    size_t skyDomeQuads_ = 0;
    Texture2D white_{1, 1};
    std::unique_ptr<Material> defaultMaterial_;
    Lighting frameLight_;
    Vec3 frameSunDir_{0.0f, 1.0f, 0.0f};
    Vec3 frameCameraPos_{0.0f};
    uint64_t renderedAtSwap_ = ~uint64_t(0);
    // Scratch arrays kept between frames so a frame allocates nothing once warmed up.
    std::vector<DrawItem> opaque_;
    std::vector<TransparentItem> transparent_;
    std::vector<MeshRenderer*> casters_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<float> scratch_;
    struct SortedParticle {
        const ParticleEmitter* emitter;
        const Particle* particle;
        float depth;
    };
    std::vector<SortedParticle> sortedParticles_;
};

}  // namespace engine
