#pragma once
// The 3D view of the frame, as the app sees it: the GL forward renderer in a window, or the null
// renderer under --headless. Both take the same scene objects; the null one draws nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/render/quality/RenderQuality.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class GameObject;

struct RenderStats {
    int meshRenderers = 0;  // active renderers seen this frame
    int culled = 0;         // of those, outside the view
    int drawCalls = 0;
    int triangles = 0;      // submitted by the mesh draws (what the rasterizer sets up)
    int shaderChanges = 0;  // program switches
    int textureBinds = 0;   // texture switches of the mesh draws
    int meshBinds = 0;      // vertex array switches of the mesh draws
    int blobShadows = 0;
    int groundLights = 0;
    int particles = 0;
    int gizmoLines = 0;
    float renderScale = 1.0f;  // of the window's size, the 3D scene was drawn at
};

// How edges are smoothed: not at all, by a pass over the finished picture (cheap enough for a
// software rasterizer), or by drawing multisampled (where a GPU does it in hardware).
enum class AntiAliasing { Off, EdgeSmoothing, Multisample };

// What the renderer may do on this device (and the developer switches allow); the quality level
// then switches effects off and lowers the scale within that.
struct RenderOptions {
    AntiAliasing antiAliasing = AntiAliasing::EdgeSmoothing;  // the renderer picks for its device
    bool softParticles = true;  // smoke fades where it meets the ground and walls
    bool groundLights = true;   // headlight pools on the road
    bool blobShadows = true;
    bool particles = true;
    bool gizmos = true;
    bool frustumCulling = true;
};

struct GroundHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
};

class Renderer : public Subsystem {
  public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer created last and still alive (nullptr when none).
    static Renderer* current();

    virtual bool headless() const = 0;
    // Size of the 3D view in pixels (a virtual 1280×720 under --headless).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Writes the frame drawn so far (call between render and the swap) as a PNG; false with a
    // reason (always under --headless).
    virtual bool screenshot(const std::string& path, std::string* error) = 0;
    // Writes the complete frame (3D view, UI and GUI) as a PNG just before it is presented; `done`
    // gets the outcome then. False at once (with the reason) when no screenshot can be taken.
    using ScreenshotDone = std::function<void(bool ok, const std::string& error)>;
    virtual bool requestScreenshot(const std::string& path, ScreenshotDone done,
                                   std::string* error) = 0;

    // Waits until the GPU has finished every command given so far (benchmarks, screenshots).
    virtual void finish() {}

    const RenderStats& stats() const { return stats_; }
    RenderOptions options;
    // The player's quality level (High until the host sets the stored one).
    RenderQuality quality;

    // Finds the ground straight below `from` for blob shadows (the app wires a physics ray cast
    // that skips the caster's own colliders). Without one a shadow lies at its object's lowest
    // point.
    using GroundProbe = std::function<bool(const GameObject& caster, const Vec3& from,
                                           float maxDistance, GroundHit& hit)>;
    void setGroundProbe(GroundProbe probe) { groundProbe_ = std::move(probe); }
    // A probe for flat ground at the given height (flat tracks, tests).
    static GroundProbe flatGround(float height);

  protected:
    RenderStats stats_;
    GroundProbe groundProbe_;

  private:
    LiveList<Renderer> live_{this};  // live renderers in creation order
};

}  // namespace engine
