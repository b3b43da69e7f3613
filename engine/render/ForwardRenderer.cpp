/*
 * Draws the world as the main camera sees it, with OpenGL, in one forward pass over sorted lists.
 * render() settles the frame's effects, then has renderView() draw either straight into the window
 * or into an offscreen target that present() copies or smooths into the window. Within
 * renderView() the order matters, since later passes test against the depth left by the opaque
 * meshes. The passes share the frame's light and camera fields and one scratch vertex array, and
 * each puts back the GL state it changed. Screenshots are read from the back buffer just before
 * the swap.
 */
#include "engine/render/ForwardRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/GroundLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SunLight.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/RenderShaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
Vec3 rgb(const Color& c, float scale = 1.0f) { return Vec3(c.r, c.g, c.b) * scale; }

void setVec3(int loc, const Vec3& v) { glUniform3f(loc, v.x, v.y, v.z); }

// The six planes of the view volume in world space, with normals pointing inwards: a point is
// inside a plane when dot(normal, point) + w is not negative. Both tests may keep something that
// is just outside near a corner, but they do not reject anything visible.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm stores columns first, so a row has to be gathered across the four columns. A visible
        // point satisfies -w <= x <= w in clip space, and row 3 plus row 0 is the left half of
        // that condition written as a plane; the other five follow the same way.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes[0] = row(3) + row(0);
        planes[1] = row(3) - row(0);
        planes[2] = row(3) + row(1);
        planes[3] = row(3) - row(1);
        planes[4] = row(3) + row(2);
        planes[5] = row(3) - row(2);
        // Scaled to unit normals so the plane equation yields a true distance, which
        // sphereVisible() compares with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    // A centre 3 units outside a plane with radius 5 gives -3, which is not below -5, so the
    // sphere is kept; with radius 2 it is rejected.
    bool sphereVisible(const Vec3& c, float r) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -r) return false;
        return true;
    }
    // Whether any of the box may be inside: its corner furthest along each plane's normal is
    // tested. Tighter than the sphere for the long, flat tiles of a track (a sphere round a road
    // tile reaches far behind the camera).
    bool boxVisible(const Bounds& b) const {
        // For a plane with normal (1, 0, 0) and w = 2, a box from x = -5 to -3 has its furthest
        // corner at -3, giving -1, and is rejected. A box reaching to x = -1 gives 1 and stays.
        for (const Vec4& p : planes) {
            const Vec3 far{p.x >= 0.0f ? b.max.x : b.min.x, p.y >= 0.0f ? b.max.y : b.min.y,
                           p.z >= 0.0f ? b.max.z : b.min.z};
            if (glm::dot(Vec3(p), far) + p.w < 0.0f) return false;
        }
        return true;
    }
};

// From a point to the nearest point of a box (0 inside it).
float distanceToBox(const Bounds& b, const Vec3& p) {
    // On each axis at most one of the two differences is positive, and both are negative between
    // the faces. For a box from 0 to 2 and the point (5, 1, 1) this leaves (3, 0, 0), a distance
    // of 3.
    const Vec3 outside = glm::max(glm::max(b.min - p, p - b.max), Vec3(0.0f));
    return glm::length(outside);
}

// Sun direction used when the scene has no SunLight: high in the afternoon, behind the right
// shoulder of a camera looking along -Z.
const Vec3 kDefaultTowardSun = glm::normalize(Vec3(0.45f, 0.8f, 0.4f));
}  // namespace

// When init() fails the half-built renderer is destroyed on return, so the destructor has to cope
// with resources that were never created.
std::unique_ptr<ForwardRenderer> ForwardRenderer::create(Window& window, std::string* error) {
    std::unique_ptr<ForwardRenderer> r(new ForwardRenderer(window));
    if (!r->init(error)) return nullptr;
    return r;
}

ForwardRenderer::ForwardRenderer(Window& window) : window_(window) {}

// The hook captures this renderer, so it must be gone before the object is. Without an active
// device there is no context left to delete the vertex array in, and the GL call is skipped.
ForwardRenderer::~ForwardRenderer() {
    if (beforeSwapHook_) window_.removeBeforeSwap(beforeSwapHook_);
    if (emptyVao_ && GraphicsDevice::active()) glDeleteVertexArrays(1, &emptyVao_);
}

// Both lit programs come from the same sources and differ only in the defines put in front. The
// locations needed for every submesh are looked up once here; those set once a frame are looked up
// by name in setLitFrameUniforms().
bool ForwardRenderer::buildLit(LitProgram& p, const char* name, const char* defines,
                               std::string* error) {
    if (!p.program.build(name, shaders::kLitVertex, shaders::kLitFragment, error, defines))
        return false;
    const ShaderProgram& s = p.program;
    p.model = s.location("uModel");
    p.viewProj = s.location("uViewProj");
    p.normalMatrix = s.location("uNormalMatrix");
    p.uvScale = s.location("uUvScale");
    p.color = s.location("uColor");
    p.emissive = s.location("uEmissive");
    p.material = s.location("uMaterial");
    p.texture = s.location("uTexture");
    p.hasTexture = s.location("uHasTexture");
    return true;
}

// Switches program only when needed. activeLit_ knows nothing of the sky, shadow or particle
// programs, so it has to be reset to null after one of them was used; otherwise this would return
// early with the wrong program bound.
void ForwardRenderer::useLit(LitProgram& p) {
    if (activeLit_ == &p) return;
    p.program.use();
    activeLit_ = &p;
    ++stats_.shaderChanges;
}

bool ForwardRenderer::init(std::string* error) {
    if (!GraphicsDevice::active()) {
        if (error) *error = "no graphics context";
        return false;
    }
    if (!buildLit(matte_, "lit", "", error) ||
        !buildLit(gloss_, "lit glossy", "#define GLOSSY 1\n", error) ||
        !sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !sun_.build("sun", shaders::kSunVertex, shaders::kSunFragment, error) ||
        !shadow_.build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error) ||
        !particle_.build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error) ||
        !softParticle_.build("soft particle", shaders::kParticleVertex, shaders::kParticleFragment,
                             error, "#define SOFT 1\n") ||
        !groundLight_.build("ground light", shaders::kGroundLightVertex,
                            shaders::kGroundLightFragment, error) ||
        !edgeSmooth_.build("edge smoothing", shaders::kPostVertex, shaders::kEdgeSmoothFragment,
                           error) ||

        !line_.build("line", shaders::kLineVertex, shaders::kLineFragment, error))
        return false;
    const size_t f = sizeof(float);
    // Sky dome: rings of directions, close together around the horizon.
    skyDome_ = std::make_unique<StreamBuffer>(3 * f, std::vector<VertexAttribute>{{0, 3, 0}});
    {
        const float rings[] = {-90, -20, -5, -1.5f, 0, 1.5f, 4, 9, 18, 35, 60, 90};
        const int segments = 24;
        std::vector<float> v;
        auto dir = [](float elevationDeg, int seg, int segs) {
            const float e = glm::radians(elevationDeg), a = 6.28318531f * seg / segs;
            return Vec3(std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a));
        };
        // Each band between two rings becomes 24 quads of four corners. Segment 24 lands on the
        // same angle as segment 0, which closes the ring.
        for (size_t r = 0; r + 1 < std::size(rings); ++r)
            for (int k = 0; k < segments; ++k)
                for (Vec3 d : {dir(rings[r], k, segments), dir(rings[r], k + 1, segments),
                               dir(rings[r + 1], k + 1, segments), dir(rings[r + 1], k, segments)})
                    v.insert(v.end(), {d.x, d.y, d.z});
        // A quad is 4 corners of 3 floats, hence 12. The 12 rings make 11 bands of 24 quads: 264
        // quads, 3168 floats and 1056 vertices.
        skyDomeQuads_ = v.size() / 12;
        skyDome_->upload(v.data(), v.size() / 3);
    }
    sunQuad_ = std::make_unique<StreamBuffer>(
        5 * f, std::vector<VertexAttribute>{{0, 3, 0}, {1, 2, 3 * f}});
    shadowQuads_ = std::make_unique<StreamBuffer>(
        7 * f, std::vector<VertexAttribute>{{0, 3, 0}, {1, 4, 3 * f}});
    // Ten floats a vertex: position at 0, corner at 3, colour at 5, half size at 9.
    // drawParticles() fills its scratch array in exactly this order, so a change here needs the
    // same change there; the other quad buffers are tied to their draw methods in the same way.
    particleQuads_ = std::make_unique<StreamBuffer>(
        10 * f,
        std::vector<VertexAttribute>{{0, 3, 0}, {1, 2, 3 * f}, {2, 4, 5 * f}, {3, 1, 9 * f}});
    groundLightQuads_ = std::make_unique<StreamBuffer>(
        8 * f, std::vector<VertexAttribute>{{0, 3, 0}, {1, 2, 3 * f}, {2, 3, 5 * f}});
    lines_ = std::make_unique<StreamBuffer>(7 * f,
                                            std::vector<VertexAttribute>{{0, 3, 0}, {1, 4, 3 * f}});
    white_.filter = FilterMode::Point;
    white_.apply();
    defaultMaterial_ = std::make_unique<Material>(Color{0.8f, 0.8f, 0.8f, 1.0f}, "Default");
    glGenVertexArrays(1, &emptyVao_);
    // A GPU smooths edges by multisampling; a software rasterizer cannot afford it and smooths
    // the finished picture instead.
    options.antiAliasing = GraphicsDevice::hardwareAccelerated() ? AntiAliasing::Multisample
                                                                 : AntiAliasing::EdgeSmoothing;
    // Overrides the choice made for the device. Any other text matches none of the three and
    // leaves that choice in place.
    if (const char* aa = std::getenv("DRIFT_AA")) {
        if (!std::strcmp(aa, "off")) options.antiAliasing = AntiAliasing::Off;
        if (!std::strcmp(aa, "edge")) options.antiAliasing = AntiAliasing::EdgeSmoothing;
        if (!std::strcmp(aa, "msaa")) options.antiAliasing = AntiAliasing::Multisample;
    }
    if (const char* soft = std::getenv("DRIFT_SOFT_SMOKE")) options.softParticles = soft[0] != '0';
    if (const char* pools = std::getenv("DRIFT_HEADLIGHT_POOLS"))
        options.groundLights = pools[0] != '0';
    if (const char* scale = std::getenv("DRIFT_RENDER_SCALE")) {
        // Text that is not a number yields 0, which falls outside the range and ends in the
        // warning, leaving forcedScale_ as it was.
        const float s = std::strtof(scale, nullptr);
        if (s >= 0.25f && s <= 1.0f)
            forcedScale_ = s;
        else
            log::warn(std::string("DRIFT_RENDER_SCALE: expected 0.25 to 1, got \"") + scale + "\"");
    }
    glBindVertexArray(0);
    // Registered as the last step, so an init() that fails earlier leaves no hook behind.
    beforeSwapHook_ = window_.addBeforeSwap([this] { writeRequestedScreenshots(); });
    return true;
}

void ForwardRenderer::finish() { glFinish(); }

int ForwardRenderer::screenWidth() const { return window_.drawableWidth(); }
int ForwardRenderer::screenHeight() const { return window_.drawableHeight(); }

// Draws one frame into the back buffer; the swap is left to the window. A window without area or a
// world without a camera takes the clearing branch, so the projection is never computed from a
// zero height.
void ForwardRenderer::render() {
    stats_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const int w = window_.drawableWidth(), h = window_.drawableHeight();
    const Camera* camera = Camera::main();
    if (camera && w > 0 && h > 0) {
        chooseFrameEffects();
        const float scale = std::clamp(frame_.renderScale, 0.25f, 1.0f);
        // Rounded to the nearest pixel and kept at 1 or more: a width of 1366 at scale 0.75 is
        // 1024.5 and becomes 1025. Both the target and the projection's aspect use these rounded
        // sizes.
        const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
        const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
        // Straight into the window only when no effect needs the scene as textures and it is
        // drawn at the window's size (or the driver will not give the textures).
        const bool wantTarget = sw != w || sh != h || frame_.antiAliasing != AntiAliasing::Off ||
                                (frame_.softParticles && options.particles && smokeInWorld());
        const int samples = frame_.antiAliasing == AntiAliasing::Multisample ? 4 : 0;
        // prepare() runs only when a target is wanted. If it fails, the frame falls back to the
        // window at full size, without edge smoothing, reduced scale or soft particles.
        useTarget_ = wantTarget && target_.prepare(sw, sh, samples);
        if (useTarget_) {
            target_.bindScene();
            renderView(*camera, sw, sh);
            present(w, h);
            stats_.renderScale = static_cast<float>(sw) / static_cast<float>(w);
        } else {
            renderView(*camera, w, h);
        }
        useTarget_ = false;
    } else {
        // No camera: an empty sky colour rather than last frame's leftovers.
        const Lighting l;
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the scissor test and the write masks, so they are opened up first; a mask
        // left closed would keep old pixels or depth.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(l.skyHorizon.r, l.skyHorizon.g, l.skyHorizon.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Lines last for one frame. They are dropped on the branch without a camera too, or they would
    // pile up until one appears.
    Gizmos::clear();
    // Remembers which swap this picture belongs to, so readFrame() can tell whether the back
    // buffer still holds it.
    renderedAtSwap_ = window_.swapCount();
}

void ForwardRenderer::chooseFrameEffects() {
    // The quality level only takes away from what the device and the developer switches allow.
    const QualityPreset q = quality.preset();
    // The preset's edgeSmoothing switch governs multisampling as well: when it is off, no
    // antialiasing of either kind is used.
    frame_.antiAliasing = q.edgeSmoothing ? options.antiAliasing : AntiAliasing::Off;
    frame_.softParticles = options.softParticles && q.softSmoke;
    frame_.groundLights = options.groundLights && q.headlightPools;
    // A scale forced through the environment wins over the quality level in both directions, up as
    // well as down.
    frame_.renderScale = forcedScale_ > 0.0f ? forcedScale_ : q.renderScale;
    // The lower bound matters because renderView() divides by this value when it picks meshes.
    frame_.farDetail = std::clamp(q.farDetail, 0.1f, 1.0f);
    frame_.shadowDistance = shadowDistance(q.shadows);
}

bool ForwardRenderer::smokeInWorld() const {
    // Drawing into textures costs the software rasterizer a few milliseconds a frame; without
    // AA it is only worth it while there is smoke to fade into the depth.
    if (!World::exists()) return false;
    for (ParticleEmitter* e : ParticleEmitter::enabled())
        if (e->isActiveAndEnabled() && !e->particles().empty()) return true;
    return false;
}

// The program must already be in use, since glUniform calls write to the current one. The third
// fog value is a switch, 1 or 0, so turning fog off needs no separate program.
void ForwardRenderer::setFrameUniforms(const ShaderProgram& p, const Lighting& l,
                                       const Vec3& sunDir, const Vec3& cameraPos) {
    setVec3(p.location("uFogColor"), rgb(l.fogColor));
    glUniform3f(p.location("uFogParams"), l.fogDensity, l.fogStart, l.fog ? 1.0f : 0.0f);
    setVec3(p.location("uSunDir"), sunDir);
    setVec3(p.location("uSunColor"), rgb(l.sunColor, l.sunIntensity));
    setVec3(p.location("uCameraPos"), cameraPos);
}

// Sets what stays the same for a whole frame in one lit program, leaving drawSubmesh() only the
// values that vary by object and material. It has to run for both programs before the opaque loop,
// because uniforms belong to a program and are not shared.
void ForwardRenderer::setLitFrameUniforms(LitProgram& p, const Mat4& viewProj) {
    const Lighting& l = frameLight_;
    useLit(p);
    setFrameUniforms(p.program, l, frameSunDir_, frameCameraPos_);
    setVec3(p.program.location("uAmbientSky"), rgb(l.ambientSky, l.ambientIntensity));
    setVec3(p.program.location("uAmbientGround"), rgb(l.ambientGround, l.ambientIntensity));
    setVec3(p.program.location("uSkyZenith"), rgb(l.skyZenith));
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniform1i(p.texture, 0);
}

void ForwardRenderer::renderView(const Camera& camera, int width, int height) {
    const SunLight* sun = SunLight::main();
    frameLight_ = sun ? sun->lighting() : Lighting{};
    // A light's direction points away from the sun, while the shaders are handed the direction
    // towards it, hence the minus sign.
    frameSunDir_ = sun ? -sun->direction() : kDefaultTowardSun;
    const Lighting& light = frameLight_;

    const Mat4 view = camera.viewMatrix();
    const Mat4 proj =
        camera.projectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    const Mat4 viewProj = proj * view;
    const Vec3 camPos = camera.position();
    frameCameraPos_ = camPos;
    nearClip_ = camera.nearClip;
    farClip_ = camera.farClip;
    const Frustum frustum(viewProj);

    // Gather this frame's visible things.
    opaque_.clear();
    transparent_.clear();
    casters_.clear();
    emitters_.clear();
    groundLights_.clear();
    if (World::exists()) {
        // Only the enabled renderers and emitters: the inactive tracks and cars are never walked.
        for (MeshRenderer* r : MeshRenderer::enabled()) {
            if (!r->mesh || !r->isActiveAndEnabled()) continue;
            ++stats_.meshRenderers;
            // Collected before any culling: an object outside the view can still cast its shadow
            // onto ground that is inside it.
            if (r->castsBlobShadow) casters_.push_back(r);
            const Mat4 model = r->transform().localToWorld();
            const Bounds& b = r->mesh->bounds();
            if (b.empty()) continue;
            const Vec3 centre = Vec3(model * Vec4(b.center(), 1.0f));
            // The largest of the three axis scales, so the sphere still encloses a mesh stretched
            // unevenly. With scales of 1, 2 and 1, a radius of 3 becomes 6.
            const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                          glm::length(Vec3(model[2]))});
            const float radius = glm::length(b.extents()) * scale;
            const Bounds world = b.transformed(model);
            // The sphere test comes first and, when it rejects, saves the box test. The box is in
            // world axes, so it also drops long tiles that the sphere lets through.
            if (options.frustumCulling &&
                (!frustum.sphereVisible(centre, radius) || !frustum.boxVisible(world))) {
                ++stats_.culled;
                continue;
            }
            const float depth = glm::distance(centre, camPos);
            // A drawDistance of 0 means no limit. Otherwise the near side of the sphere counts: at
            // distance 120 with radius 30, a limit of 100 still draws the mesh because 90 is
            // within it.
            if (r->drawDistance > 0.0f && depth - radius > r->drawDistance) {
                ++stats_.culled;
                continue;
            }
            // The stand-ins are chosen by the nearest point of the box (the sphere round a long
            // flat tile reaches far nearer than any of it). Lower levels bring the coarse meshes
            // nearer; the margin keeps a mesh at its switch from flickering between two of them.
            const float nearest = distanceToBox(world, camPos);
            // Dividing by farDetail makes the mesh seem further away: 40 units at a farDetail of
            // 0.5 choose the mesh meant for 80. The sort key stays the distance to the centre,
            // unaffected by this.
            opaque_.push_back({r, r->meshAt(nearest / frame_.farDetail, kLodMargin), model, depth});
        }
        for (GroundLight* g : GroundLight::enabled())
            if (g->isActiveAndEnabled()) groundLights_.push_back(g);
        for (ParticleEmitter* e : ParticleEmitter::enabled())
            if (e->isActiveAndEnabled() && !e->particles().empty()) emitters_.push_back(e);
    }

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    const bool skyBackground = camera.background == Camera::Background::Sky;
    const Color bg = skyBackground ? light.skyHorizon : camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Opaque, nearest first: the software rasterizer then skips shading hidden pixels.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    glActiveTexture(GL_TEXTURE0);
    activeLit_ = nullptr;
    // Both programs get their frame values here, before the first submesh picks one. The null
    // above forces a real program switch, since the last frame ended with other programs in use.
    setLitFrameUniforms(gloss_, viewProj);
    setLitFrameUniforms(matte_, viewProj);
    // A value that stands for no known texture, so the first submesh always binds its own instead
    // of trusting what an earlier pass left bound.
    boundTexture_ = ~0u;
    for (const DrawItem& item : opaque_) {
        MeshRenderer& r = *item.renderer;
        Mesh& mesh = *item.mesh;
        if (!mesh.bind()) continue;
        ++stats_.meshBinds;
        for (int s = 0; s < mesh.submeshCount(); ++s) {
            const Material* m = r.materialForSubmesh(s);
            if (!m) m = defaultMaterial_.get();
            // Transparency is decided for each submesh, so a car body can be drawn now while its
            // windows wait. The list keeps plain pointers to renderer and mesh and is used up
            // within this call.
            if (m->isTransparent()) {
                transparent_.push_back({&r, &mesh, item.model, s, item.depth});
                continue;
            }
            drawSubmesh(mesh, item.model, s, *m);
        }
    }

    // These passes blend onto the finished opaque picture and are tested against its depth, so
    // neither can come earlier. Shadows go first and the light pools add their brightness on top.
    if (options.blobShadows && !casters_.empty()) drawBlobShadows(casters_, viewProj);
    if (frame_.groundLights && !groundLights_.empty()) drawGroundLights(viewProj);
    // After the opaque meshes, to shade only the uncovered pixels, and before the transparent
    // ones: those write no depth, so a sky drawn later would paint over them.
    if (skyBackground) drawSky(viewProj, camPos);

    if (!transparent_.empty()) {
        std::sort(
            transparent_.begin(), transparent_.end(),
            [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
        glEnable(GL_BLEND);
        // Colour blends; the window's alpha stays opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Still tested against the opaque depth but not written, so one transparent surface cannot
        // hide another behind it.
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LESS);
        // The shadow, light and sky passes have used their own programs since the opaque loop, so
        // both caches are stale and must be cleared.
        activeLit_ = nullptr;
        boundTexture_ = ~0u;
        for (const TransparentItem& t : transparent_) {
            if (!t.mesh->bind()) continue;
            ++stats_.meshBinds;
            const Material* m = t.renderer->materialForSubmesh(t.submesh);
            drawSubmesh(*t.mesh, t.model, t.submesh, m ? *m : *defaultMaterial_);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Resolved before the particles, because the soft ones read the scene's depth as an ordinary
    // texture and present() takes its picture from the resolved side. Anything drawn into the
    // multisampled side after this would not reach the window.
    if (useTarget_) target_.resolve();
    if (options.particles && !emitters_.empty())
        drawParticles(emitters_, view, viewProj, camPos, light);
    // Soft particles leave a framebuffer with colour alone bound, so the full resolved one is
    // bound again for the lines.
    if (useTarget_) target_.bindResolved();
    if (options.gizmos && !Gizmos::lines().empty()) drawGizmos(viewProj);

    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Expects the caller to have bound the mesh, chosen texture unit 0 and set the frame uniforms.
// Everything else that varies by object is set here, and culling and winding are back at their
// defaults on return.
void ForwardRenderer::drawSubmesh(Mesh& mesh, const Mat4& model, int submesh, const Material& m) {
    // The costlier glossy program is used only where a highlight can show; an unlit material takes
    // the matte one even with specular above 0.
    LitProgram& p = m.specular > 0.0f && !m.unlit ? gloss_ : matte_;
    useLit(p);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    // Stretching by 2 along x scales the normals' x by 0.5, where the model matrix itself would
    // double it and tilt them the wrong way.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(p.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform2f(p.uvScale, m.textureScale.x, m.textureScale.y);
    const Color& c = m.color();
    // An opaque material writes alpha 1 whatever its colour says.
    glUniform4f(p.color, c.r, c.g, c.b, m.isTransparent() ? c.a : 1.0f);
    setVec3(p.emissive, rgb(m.emissive));
    glUniform3f(p.material, m.specular, std::max(1.0f, m.shininess), m.unlit ? 1.0f : 0.0f);
    const uintptr_t tex = m.texture ? m.texture->nativeHandle() : 0;
    glUniform1i(p.hasTexture, tex != 0 ? 1 : 0);
    // Something valid stays bound either way: some drivers check the sampler even when unused.
    const unsigned texture = static_cast<GLuint>(tex != 0 ? tex : white_.nativeHandle());
    // Neighbouring items often share a texture, and the cached handle spares the repeated bind. It
    // holds only while nothing else binds to unit 0, which is why renderView() resets it before
    // each lit pass.
    if (texture != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture_ = texture;
        ++stats_.textureBinds;
    }
    // A mirrored object has its triangles wound the other way round.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glFrontFace(mirrored ? GL_CW : GL_CCW);
    mesh.drawSubmesh(submesh);
    if (m.doubleSided) glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    ++stats_.drawCalls;
    // Three indices make a triangle, so a box of 36 indices counts as 12.
    stats_.triangles += static_cast<int>(mesh.submesh(submesh).indexCount / 3);
}

// Builds one quad for each caster, lying on the ground below it, and draws them all with a single
// call. A caster may be dropped at several points on the way, so count, not the size of the list,
// says how many quads there are.
void ForwardRenderer::drawBlobShadows(const std::vector<MeshRenderer*>& casters,
                                      const Mat4& viewProj) {
    scratch_.clear();
    int count = 0;
    for (MeshRenderer* r : casters) {
        const Bounds& local = r->mesh->bounds();
        if (local.empty()) continue;
        const Mat4 model = r->transform().localToWorld();
        // Beyond the level's shadow distance not even the ground below is looked for.
        if (frame_.shadowDistance > 0.0f &&
            glm::distance(Vec3(model[3]), frameCameraPos_) > frame_.shadowDistance + 5.0f)
            continue;
        const Bounds world = local.transformed(model);
        const Vec3 centre = Vec3(model * Vec4(local.center(), 1.0f));
        // Footprint along the object's own horizontal axes, so a car's shadow turns with it.
        auto horizontal = [](Vec3 v) {
            v.y = 0.0f;
            float len = glm::length(v);
            return len > 1e-5f ? v / len : Vec3(0.0f);
        };
        Vec3 right = horizontal(Vec3(model[0]));
        Vec3 fwd = horizontal(Vec3(model[2]));
        // An object standing on its nose or lying on its side has an axis that points straight up
        // and vanishes when flattened. The world's own axes then take over, which keeps the quad
        // from collapsing to a line.
        if (right == Vec3(0.0f) || fwd == Vec3(0.0f)) {
            right = kRight;
            fwd = Vec3(0.0f, 0.0f, 1.0f);
        }
        // Half sizes in world units: the mesh's half extent times the length of the matching axis.
        // The floor of 0.05 set next gives even a paper-thin mesh a visible shadow.
        float hx = local.extents().x * glm::length(Vec3(model[0]));
        float hz = local.extents().z * glm::length(Vec3(model[2]));
        hx = std::max(hx, 0.05f) * r->blobShadowSize;
        hz = std::max(hz, 0.05f) * r->blobShadowSize;

        // Without a probe the ground is taken to be level and right at the bottom of the box, so
        // the height below is 0 and the shadow gets its full strength.
        Vec3 ground{centre.x, world.min.y, centre.z};
        Vec3 normal = kUp;
        GroundHit hit;
        if (groundProbe_) {
            // Starts slightly above the lowest point, so an object that rests on the ground or has
            // sunk in a little still finds the surface under it.
            const Vec3 from{centre.x, world.min.y + 0.05f, centre.z};
            if (!groundProbe_(r->gameObject(), from, 20.0f, hit)) continue;  // nothing below
            ground = hit.point;
            normal = glm::length(hit.normal) > 1e-5f ? glm::normalize(hit.normal) : kUp;
        }
        // Fainter and wider the higher the object is above the ground.
        const float height = std::max(0.0f, world.min.y - ground.y);
        // Height takes away a quarter of the strength per unit: 1 unit up leaves 0.75 and widens
        // the disc by 1.15, while at 4 units nothing is left. The fade by distance is multiplied
        // on top.
        const float strength = r->blobShadowStrength *
                               std::clamp(1.0f - height / 4.0f, 0.0f, 1.0f) *
                               shadowFade(glm::distance(centre, frameCameraPos_));
        // Left out before any vertices are written, so a shadow too faint to see costs no
        // blending.
        if (strength <= 0.01f) continue;
        const float spread = 1.0f + height * 0.15f;
        const float edge = std::clamp(r->blobShadowEdge, 0.0f, 0.95f);
        // Lie in the ground's plane.
        Vec3 rx = right - normal * glm::dot(right, normal);
        // Taking away the part along the normal tilts both axes into the slope. An axis parallel
        // to the normal leaves almost nothing, and a fixed one replaces it because normalizing
        // zero would give NaN.
        Vec3 rz = fwd - normal * glm::dot(fwd, normal);
        rx = glm::length(rx) > 1e-5f ? glm::normalize(rx) : kRight;
        rz = glm::length(rz) > 1e-5f ? glm::normalize(rz) : Vec3(0, 0, 1);
        // Lifted a little off the surface; together with the polygon offset below this keeps the
        // disc from flickering against the ground it lies on.
        const Vec3 base = ground + normal * 0.02f;
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& k : corners) {
            Vec3 p = base + rx * (k.x * hx * spread) + rz * (k.y * hz * spread);
            scratch_.insert(scratch_.end(), {p.x, p.y, p.z, k.x, k.y, strength, edge});
        }
        ++count;
    }
    // Nothing has touched the GL state up to here, so leaving early needs no clean-up.
    if (!count) return;
    stats_.blobShadows = count;
    shadow_.use();
    ++stats_.shaderChanges;
    setFrameUniforms(shadow_, frameLight_, frameSunDir_, frameCameraPos_);
    glUniformMatrix4fv(shadow_.location("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glEnable(GL_BLEND);
    // The shader's colour is ignored and the picture is multiplied by 1 - alpha. An alpha of 0.4
    // leaves 60 percent of the brightness, and a second such disc on the same pixel leaves 36.
    glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Negative offsets pull the quad's depth towards the viewer, so it passes GL_LESS against
    // ground in the same plane. Switched off again below, or later polygons would be shifted too.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    // Overlapping discs (four wheels, a car body) would stack darker; each pixel is darkened once
    // per disc, which reads as contact shadow and is cheap.
    shadowQuads_->upload(scratch_.data(), scratch_.size() / 7);
    shadowQuads_->drawQuads(count);
    ++stats_.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Lays one trapezoid on the ground ahead of each lamp, narrow at the lamp and wide at its range,
// and adds them all to the picture with one draw call.
void ForwardRenderer::drawGroundLights(const Mat4& viewProj) {
    scratch_.clear();
    int count = 0;
    for (GroundLight* light : groundLights_) {
        const Transform& t = light->transform();
        const Vec3 from = t.position();
        // Used only without a probe: the ground is then assumed level, half a unit below the lamp.
        Vec3 ground{from.x, from.y - 0.5f, from.z};
        Vec3 normal = kUp;
        GroundHit hit;
        if (groundProbe_) {
            if (!groundProbe_(light->gameObject(), from, 6.0f, hit)) continue;  // airborne
            ground = hit.point;
            normal = glm::length(hit.normal) > 1e-5f ? glm::normalize(hit.normal) : kUp;
        }
        Vec3 fwd = t.forward();
        fwd -= normal * glm::dot(fwd, normal);
        // A lamp pointing straight into the ground has no direction along it; it is skipped before
        // normalizing a vector of almost no length.
        if (glm::length(fwd) < 1e-4f) continue;
        fwd = glm::normalize(fwd);
        const Vec3 right = glm::normalize(glm::cross(fwd, normal));
        const float nearHalf = 0.5f * light->startWidth;
        // The beam widens by tan(spread) on each side for every unit of range: a startWidth of
        // 1.2, a range of 10 and a spread of 15 degrees give 0.6 at the lamp and about 3.28 at the
        // far edge.
        const float farHalf = nearHalf + light->range * std::tan(glm::radians(light->spread));
        const Vec3 base = ground + normal * 0.03f;
        const Vec3 c = rgb(light->color, std::clamp(light->intensity, 0.0f, 1.0f));
        const Vec3 corners[4] = {base - right * nearHalf, base + right * nearHalf,
                                 base + fwd * light->range + right * farHalf,
                                 base + fwd * light->range - right * farHalf};
        // Coordinates within the beam for the shader: x runs from -1 to 1 across it, y from 0 at
        // the lamp to 1 at full range. The order matches the corners above.
        const Vec2 beam[4] = {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i)
            scratch_.insert(scratch_.end(), {corners[i].x, corners[i].y, corners[i].z, beam[i].x,
                                             beam[i].y, c.x, c.y, c.z});
        ++count;
    }
    if (!count) return;
    stats_.groundLights = count;
    groundLight_.use();
    ++stats_.shaderChanges;
    setFrameUniforms(groundLight_, frameLight_, frameSunDir_, frameCameraPos_);
    glUniformMatrix4fv(groundLight_.location("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glEnable(GL_BLEND);
    // Light is added to what is there, so crossing beams grow brighter and no sorting is needed.
    // The alpha already in the picture is kept.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    groundLightQuads_->upload(scratch_.data(), scratch_.size() / 8);
    groundLightQuads_->drawQuads(count);
    ++stats_.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void ForwardRenderer::drawSky(const Mat4& viewProj, const Vec3& cameraPos) {
    const Lighting& l = frameLight_;
    sky_.use();
    ++stats_.shaderChanges;
    setFrameUniforms(sky_, l, frameSunDir_, cameraPos);
    glUniformMatrix4fv(sky_.location("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    setVec3(sky_.location("uSkyZenith"), rgb(l.skyZenith));
    setVec3(sky_.location("uSkyHorizon"), rgb(l.skyHorizon));
    setVec3(sky_.location("uSkyBelow"), rgb(l.skyBelowHorizon));
    // Only where nothing was drawn: the depth buffer still holds the cleared far value there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The dome is seen from the inside, so its quads may face either way and culling would open
    // holes in it.
    glDisable(GL_CULL_FACE);
    skyDome_->bind();
    skyDome_->drawQuads(skyDomeQuads_);
    ++stats_.drawCalls;

    // The sun: a quad a little wider than its halo, added onto the sky.
    const Vec3 d = frameSunDir_;
    // d.y is the sine of the sun's height, so -0.25 is about 14.5 degrees below the horizon. The
    // halo reaches about 11.5 degrees from the centre, so by then all of it has set.
    if (d.y > -0.25f) {
        constexpr float kRadius = 0.2f;  // radians
        Vec3 right = glm::cross(d, kUp);
        // With the sun straight overhead the cross product is almost zero, and any horizontal axis
        // serves as well.
        right = glm::length(right) > 1e-4f ? glm::normalize(right) : kRight;
        const Vec3 up = glm::cross(right, d);
        // The quad stands 10 units along the sun's direction. Half a side is tan(0.2) * 10, about
        // 2.03, which spans 0.2 radians to either side of the centre.
        const float half = std::tan(kRadius) * 10.0f;
        float v[20];
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            Vec3 p = d * 10.0f + (right * corners[i].x + up * corners[i].y) * half;
            float* o = v + i * 5;
            o[0] = p.x, o[1] = p.y, o[2] = p.z, o[3] = corners[i].x, o[4] = corners[i].y;
        }
        sun_.use();
        ++stats_.shaderChanges;
        glUniformMatrix4fv(sun_.location("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
        setVec3(sun_.location("uCameraPos"), cameraPos);
        setVec3(sun_.location("uSunColor"), rgb(l.sunColor, l.sunIntensity));
        glUniform1f(sun_.location("uSunRadius"), kRadius);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        sunQuad_->upload(v, 4);
        sunQuad_->drawQuads(1);
        glDisable(GL_BLEND);
        ++stats_.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Draws the particles of all emitters as one list, because puffs from different emitters overlap
// and only a common sort blends them properly. The list points into the emitters' own storage, so
// it is rebuilt for each call and must not be used after it.
void ForwardRenderer::drawParticles(const std::vector<ParticleEmitter*>& emitters, const Mat4& view,
                                    const Mat4& viewProj, const Vec3& cameraPos,
                                    const Lighting& l) {
    auto& all = sortedParticles_;
    all.clear();
    // A view matrix has the camera's axes in its rows, and the camera looks along its negative z,
    // hence the signs. Depth is measured along this direction, not as a straight distance.
    const Vec3 viewDir{-view[0][2], -view[1][2], -view[2][2]};
    for (const ParticleEmitter* e : emitters)
        for (const Particle& p : e->particles())
            all.push_back({e, &p, glm::dot(p.position - cameraPos, viewDir)});
    // Farthest first so nearer puffs blend over them.
    std::sort(all.begin(), all.end(),
              [](const SortedParticle& a, const SortedParticle& b) { return a.depth > b.depth; });
    // The first two rows are the camera's right and up in world space; quads built on them face
    // the screen squarely whichever way the camera turns.
    const Vec3 right{view[0][0], view[1][0], view[2][0]};
    const Vec3 up{view[0][1], view[1][1], view[2][1]};
    scratch_.clear();
    int count = 0;
    for (const SortedParticle& s : all) {
        if (s.depth < 0.05f) continue;  // behind the camera
        const float half = s.emitter->currentSize(*s.particle) * 0.5f;
        const Color c = s.emitter->currentColor(*s.particle);
        // Less than one step of an 8-bit colour, about 0.0039, so the quad would cost fill time
        // and change nothing.
        if (c.a <= 0.003f) continue;
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& k : corners) {
            Vec3 pos = s.particle->position + (right * k.x + up * k.y) * half;
            scratch_.insert(scratch_.end(),
                            {pos.x, pos.y, pos.z, k.x, k.y, c.r, c.g, c.b, c.a, half});
        }
        ++count;
    }
    stats_.particles = count;
    if (!count) return;
    // Fading needs the scene's depth as a texture, which exists only when the frame goes through
    // the target. Drawn straight into the window, the same quads use the plain program and the
    // ordinary depth test.
    const bool soft = useTarget_ && frame_.softParticles;
    ShaderProgram& program = soft ? softParticle_ : particle_;
    program.use();
    ++stats_.shaderChanges;
    setFrameUniforms(program, l, frameSunDir_, cameraPos);
    glUniformMatrix4fv(program.location("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    // The mean of the light from above and below, as a puff has no surface normal to choose
    // between them: 0.6 and 0.2 at intensity 1 give 0.4.
    const Vec3 ambient = (rgb(l.ambientSky) + rgb(l.ambientGround)) * (0.5f * l.ambientIntensity);
    setVec3(program.location("uAmbient"), ambient);
    setVec3(program.location("uCameraRight"), right);
    setVec3(program.location("uCameraUp"), up);
    // Reading a texture that is also attached to the bound framebuffer is undefined in GL, so the
    // depth is detached from drawing while it is sampled.
    if (soft) {
        // Into the colour alone while the depth is read as a texture; the shader tests depth.
        target_.bindColourOnly();
        glDisable(GL_DEPTH_TEST);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, target_.depthTexture());
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(program.location("uSceneDepth"), 1);
        glUniform2f(program.location("uNearFar"), nearClip_, farClip_);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    particleQuads_->upload(scratch_.data(), scratch_.size() / 10);
    particleQuads_->drawQuads(count);
    ++stats_.drawCalls;
    if (soft) {
        // The depth texture is released from unit 1 before a later frame draws into it again. Unit
        // 0 is then made active once more, because the other passes bind their textures without
        // choosing a unit.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// With a limit of 50 the factor is 1 up to a distance of 40, 0.5 at 45 and 0 from 50 on. A limit
// of 0 or less means that shadows never fade.
float ForwardRenderer::shadowFade(float distance) const {
    const float limit = frame_.shadowDistance;
    if (limit <= 0.0f) return 1.0f;
    // Over the last fifth of the distance the discs fade out instead of vanishing.
    return std::clamp((limit - distance) / (0.2f * limit), 0.0f, 1.0f);
}

// Brings the finished target into the window at the window's size. There are three ways: a plain
// or filtered copy, smoothing straight into the window when the sizes match, or smoothing at the
// small size followed by a filtered copy.
void ForwardRenderer::present(int width, int height) {
    const int tw = target_.width(), th = target_.height();
    const bool upscale = tw != width || th != height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (frame_.antiAliasing != AntiAliasing::EdgeSmoothing) {
        // Multisampled (already resolved) or plain: a copy, filtered when it is upscaled.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        target_.bindResolved();
        // Set after bindResolved(), so that whatever it bound for drawing, the copy lands in the
        // window.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, tw, th, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          upscale ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // At a lower scale the edges are smoothed on the small picture, then it is upscaled with a
    // filtered copy: a quarter of the smoothing's pixels at half scale, where smoothing while
    // upscaling would run it on every pixel of the window (a quarter less CPU a frame at 0.5).
    if (upscale) {
        // The smoothing reads the first colour texture and cannot write to it at the same time, so
        // its result goes to a second one of the same size.
        target_.bindSecondColour();
        glViewport(0, 0, tw, th);
    }
    ShaderProgram& pass = edgeSmooth_;
    pass.use();
    ++stats_.shaderChanges;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.colourTexture());
    glUniform1i(pass.location("uScene"), 0);
    // The size of one source pixel in texture coordinates, taken from the target and not from the
    // window: a width of 960 gives 1/960.
    glUniform2f(pass.location("uTexel"), 1.0f / static_cast<float>(tw),
                1.0f / static_cast<float>(th));
    // The pass has no vertex data, but a core profile refuses to draw without some vertex array
    // bound, so an empty one is used.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glBindVertexArray(0);
    // Unbound so that the target's colour is not still attached to a texture unit when the next
    // frame draws into it.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (upscale) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.secondColourFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, tw, th, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

void ForwardRenderer::drawGizmos(const Mat4& viewProj) {
    scratch_.clear();
    for (const GizmoLine& g : Gizmos::lines()) {
        // Two vertices for each line, 7 floats apiece, with the colour repeated at both ends;
        // drawLines() is therefore given the number of vertices, not of lines.
        scratch_.insert(scratch_.end(),
                        {g.a.x, g.a.y, g.a.z, g.color.r, g.color.g, g.color.b, g.color.a});
        scratch_.insert(scratch_.end(),
                        {g.b.x, g.b.y, g.b.z, g.color.r, g.color.g, g.color.b, g.color.a});
    }
    stats_.gizmoLines = static_cast<int>(Gizmos::lines().size());
    line_.use();
    ++stats_.shaderChanges;
    glUniformMatrix4fv(line_.location("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    // Debug lines show through everything: they are there to be seen.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    lines_->upload(scratch_.data(), scratch_.size() / 7);
    lines_->drawLines(scratch_.size() / 7);
    ++stats_.drawCalls;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Copies the window's back buffer into memory. It works only between drawing and the next swap,
// and callers should ignore the image when it returns false.
bool ForwardRenderer::readFrame(ImageRgba& out, std::string* error) {
    // The back buffer only: after a swap its contents are undefined, and reading the front buffer
    // returns black on several X servers (Xvfb among them). Complete frames come from
    // requestScreenshot(), which reads just before the swap.
    if (renderedAtSwap_ != window_.swapCount()) {
        if (error) *error = "no frame drawn since the last swap (use requestScreenshot)";
        return false;
    }
    const int w = window_.drawableWidth(), h = window_.drawableHeight();
    if (w <= 0 || h <= 0) {
        if (error) *error = "the window has no area";
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }  // earlier, unrelated errors must not fail the screenshot
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    out.width = w;
    out.height = h;
    // The cast comes first so the product is worked out in size_t and not in int. A 1920 by 1080
    // window takes 8294400 bytes.
    out.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    // glReadPixels delivers the bottom row first, and the rows are kept in that order here.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // The window has no meaningful alpha; a PNG viewer would show holes.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "reading the frame failed";
        return false;
    }
    return true;
}

// Reads at once, so it has to be called after render() and before the swap.
bool ForwardRenderer::screenshot(const std::string& path, std::string* error) {
    ImageRgba image;
    if (!readFrame(image, error)) return false;
    return ImageFile::writePng(path, image, error);
}

// Only queues the request; the file is written by the hook before the next swap. False means an
// empty name and nothing queued, while a later failure is passed to the callback, or logged when
// there is none.
bool ForwardRenderer::requestScreenshot(const std::string& path, ScreenshotDone done,
                                        std::string* error) {
    if (path.empty()) {
        if (error) *error = "no screenshot file name given";
        return false;
    }
    requests_.push_back({path, std::move(done)});
    return true;
}

void ForwardRenderer::writeRequestedScreenshots() {
    if (requests_.empty()) return;
    // The queue is emptied before any callback runs, so one that asks for another screenshot adds
    // it for the next swap instead of changing the list being walked.
    auto pending = std::move(requests_);
    requests_.clear();
    ImageRgba image;
    std::string readError;
    // The frame is complete here even when render() did not run this frame (a UI-only frame).
    renderedAtSwap_ = window_.swapCount();
    // One read serves all the requests of this frame, so their files show the same picture.
    const bool haveFrame = readFrame(image, &readError);
    for (ScreenshotRequest& r : pending) {
        // Starts as the read error, which is the right reason when no frame was read; otherwise
        // writePng() is given it to fill in.
        std::string why = readError;
        bool ok = haveFrame && ImageFile::writePng(r.path, image, &why);
        if (ok)
            log::info("screenshot written to " + r.path);
        else if (!r.done)  // whoever asked for the outcome reports it, once
            log::warn("screenshot " + r.path + " failed: " + why);
        if (r.done) r.done(ok, ok ? std::string() : why);
    }
}

}  // namespace engine
