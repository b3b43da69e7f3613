#pragma once
// The running engine: the world, saved progress, every subsystem and the window (or none when
// headless). It polls the platform's events, paces real-time frames and turns the app going to the
// background into a flush of saved progress. Scripted and headless runs step exactly 1/60 s a
// frame.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameLoop.h"
#include "engine/core/DurationHistogram.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine {

struct EngineConfig {
    bool headless = false;
    int width = 1280, height = 720;
    std::string dataDir;         // empty: the per-user preference path
    bool fixedTimestep = false;  // every frame 1/60 s of game time (headless and scripted runs)
    bool memoryPrefs = false;    // saved progress in memory only (a replay must not pay out twice)
    bool pace = true;            // real-time frames paced to 60 per second (false: --uncapped)
    bool gles = false;           // an OpenGL ES 3.0 context, as on a phone (always in such builds)
    // The window's icon as a PNG file's bytes (built into the game); empty: the desktop's default.
    std::vector<uint8_t> windowIconPng;
    // When the process began, for the start-up figure; empty: when the host was created.
    std::chrono::steady_clock::time_point processStart{};
    // Runs once saved progress is open and before the window is made: the game hands over its
    // stored display choices (DisplaySettings) so the window opens as the player left it.
    std::function<void()> onProgressOpen;
};

struct RenderTotals {
    uint64_t drawCalls = 0, triangles = 0, shaderChanges = 0, textureBinds = 0, meshBinds = 0;
    uint64_t meshRenderers = 0, culled = 0;
    uint64_t frames = 0;          // the renderer reported on
    double renderScaleSum = 0.0;  // divided by `frames`: the mean 3D render scale
    float renderScaleMin = 1.0f;
    void add(const RenderStats& s) {
        ++frames;
        renderScaleSum += static_cast<double>(s.renderScale);
        if (s.renderScale < renderScaleMin) renderScaleMin = s.renderScale;
        drawCalls += static_cast<uint64_t>(s.drawCalls);
        triangles += static_cast<uint64_t>(s.triangles);
        shaderChanges += static_cast<uint64_t>(s.shaderChanges);
        textureBinds += static_cast<uint64_t>(s.textureBinds);
        meshBinds += static_cast<uint64_t>(s.meshBinds);
        meshRenderers += static_cast<uint64_t>(s.meshRenderers);
        culled += static_cast<uint64_t>(s.culled);
    }
};

struct FrameStats {
    uint64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double startupSeconds = 0;     // process start to the end of the first frame
    double pacerSleepSeconds = 0;  // total time the 60 fps pacer slept
    DurationHistogram frameMs;     // time of a frame up to presenting it
    // The whole frame including present/swap (a software renderer draws inside the swap), but
    // not the pacer's sleep.
    DurationHistogram frameWallMs;
    // The renderer's counts summed over every frame (divided by `frames` they are per frame).
    RenderTotals render;
    QualityLevel quality = QualityLevel::High;  // the level the last frame was drawn at
};

class EngineHost {
  public:
    // nullptr and a one-line reason when the engine cannot start (no display, ...).
    static std::unique_ptr<EngineHost> create(const EngineConfig& config, std::string* error);
    ~EngineHost();

    World& world();
    const EngineConfig& config() const;

    void runFrame();
    // Hands the input injected since the last frame to the UI and GUI at once, between frames:
    // button clicks and GUI event passes run now and no game time passes (scripts' taps).
    void deliverInputNow();
    bool quitRequested() const;
    // Empty on success, else why not.
    std::string screenshot(const std::string& path);
    const FrameStats& stats() const;

    struct Impl;

  private:
    explicit EngineHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
