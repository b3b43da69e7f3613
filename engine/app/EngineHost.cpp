#include "engine/app/EngineHost.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>

#include <chrono>
#include <cstring>

#include "engine/app/HostSubsystems.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/quality/FramePacer.h"

namespace engine {

struct EngineHost::Impl {
    EngineConfig config;
    World world;
    GameLoop loop{world};
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<HostSubsystems> views;  // window, renderer, ui, gui
    FrameStats stats;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point started = lastFrame;
    bool quit = false;
    const Scene* lastScene = nullptr;  // to notice a scene load

    // A headless run that records its sound (SDL's disk driver) runs in real time, so the
    // recording is the game's sound as it is heard, not squeezed into a faster run.
    std::unique_ptr<FramePacer> recordingPacer;

    bool focused = true;
    bool backgrounded = false;

    void pollEvents();
};

std::unique_ptr<EngineHost> EngineHost::create(const EngineConfig& config, std::string* error) {
    // Saved progress first: everything else may read it while scenes build.
    Prefs::setCurrent(
        config.memoryPrefs
            ? Prefs::inMemory()
            : Prefs::openFile(config.dataDir.empty() ? Prefs::defaultDataDir() : config.dataDir));
    Prefs::current().groupWritesByFrame();
    if (config.onProgressOpen) config.onProgressOpen();

    auto impl = std::make_unique<Impl>();
    impl->config = config;
    if (config.processStart == std::chrono::steady_clock::time_point{})
        impl->config.processStart = impl->started;
    std::string why;
    impl->views = HostSubsystems::create(config.headless, config.width, config.height, config.pace,
                                         config.gles, &why, config.windowIconPng);
    if (!impl->views) {
        if (error) *error = why;
        return nullptr;
    }
    if (!config.headless) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    impl->physics = std::make_unique<PhysicsWorld>();
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    const bool recording = driver && std::strcmp(driver, "disk") == 0;
    impl->audio = std::make_unique<AudioSystem>(
        config.headless && !recording ? AudioSystem::Mode::NoDevice : AudioSystem::Mode::Device);
    if (config.headless && recording && impl->audio->hasDevice())
        impl->recordingPacer = std::make_unique<FramePacer>(60.0);
    // Order of registration = order within each phase.
    impl->world.addSubsystem(impl->physics.get());
    impl->views->registerWith(impl->world);
    impl->world.addSubsystem(impl->audio.get());
    impl->world.openUrlHandler = [](const std::string& url) {
        // Handed to the platform as a URL, never to a shell.
        if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
            log::warn("not opening \"" + url + "\": only web addresses are opened");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0)
            log::warn(std::string("could not open ") + url + ": " + SDL_GetError());
    };
    Input::reset();
    return std::unique_ptr<EngineHost>(new EngineHost(std::move(impl)));
}

EngineHost::EngineHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

EngineHost::~EngineHost() {
    // The scene goes before the subsystems its components talk to; progress is flushed last.
    impl_->world.unloadAll();
    for (Subsystem* s : std::vector<Subsystem*>(impl_->world.subsystems()))
        impl_->world.removeSubsystem(s);
    impl_.reset();
    Prefs::current().flush();
}

World& EngineHost::world() { return impl_->world; }
const EngineConfig& EngineHost::config() const { return impl_->config; }
bool EngineHost::quitRequested() const { return impl_->quit || impl_->world.quitRequested; }
const FrameStats& EngineHost::stats() const { return impl_->stats; }

void EngineHost::Impl::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                // The OS may kill a backgrounded app without warning.
                Prefs::current().flush();
                audio->setSuspended(true);
                if (!backgrounded) {
                    backgrounded = true;
                    world.applicationPauseChanged(true);
                }
                break;
            case SDL_APP_TERMINATING:
                // The OS ends the app (it may not return from this event): save, then quit.
                Prefs::current().flush();
                quit = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                audio->setSuspended(false);
                if (backgrounded) {
                    backgrounded = false;
                    world.applicationPauseChanged(false);
                }
                break;
            case SDL_WINDOWEVENT:
                // Focus can go for good (the player switches away and the app is closed later).
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused) {
                    focused = false;
                    Prefs::current().flush();
                    world.applicationFocusChanged(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused) {
                    focused = true;
                    world.applicationFocusChanged(true);
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_F11 ||
                     (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
                    views->toggleFullscreen();
                break;
            default:
                break;
        }
        views->handleEvent(e);
        Input::handleEvent(e);
    }
    if (views->closeRequested()) quit = true;
}

void EngineHost::runFrame() {
    using clock = std::chrono::steady_clock;
    Impl& m = *impl_;
    auto begin = clock::now();
    float dt = 1.0f / 60.0f;
    if (!m.config.fixedTimestep) {
        dt = std::chrono::duration<float>(begin - m.lastFrame).count();
        if (m.stats.frames == 0) dt = 1.0f / 60.0f;
    }
    m.lastFrame = begin;
    Renderer* renderer = Renderer::current();
    // Read every frame, so a choice in Settings shows on the next one.
    if (renderer)
        renderer->quality.setLevel(qualityLevelFromInt(
            Prefs::current().readInt(kQualityPrefsKey, static_cast<int>(QualityLevel::Auto))));
    if (!m.config.headless) m.pollEvents();
    Input::beginFrame();
    m.loop.frame(dt);
    Prefs::current().endFrame();
    if (m.world.activeScene() != m.lastScene) {
        m.lastScene = m.world.activeScene();
        // The old scene's memory is free but the allocator keeps most of it mapped: handed back
        // now, behind the load, the resident set follows what the game holds instead of the
        // largest scene seen so far (a phone reclaims a backgrounded app by its resident size).
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    renderer = Renderer::current();  // the frame may have replaced it (never today)
    if (renderer) {
        m.stats.render.add(renderer->stats());
        m.stats.quality = renderer->quality.level();
    }
    auto workDone = clock::now();
    double slept = m.views->present();
    if (m.recordingPacer) slept += m.recordingPacer->wait();
    auto end = clock::now();
    // Auto's measure: the whole frame as the player waits for it, less the pacer's sleep.
    if (renderer)
        renderer->quality.frameTime(std::chrono::duration<double, std::milli>(end - begin).count() -
                                    slept * 1000.0);
    if (m.stats.frames == 0)
        m.stats.startupSeconds = std::chrono::duration<double>(end - m.config.processStart).count();
    ++m.stats.frames;
    m.stats.gameSeconds += m.world.clock.deltaTime;
    m.stats.pacerSleepSeconds += slept;
    m.stats.frameMs.add(std::chrono::duration<double, std::milli>(workDone - begin).count());
    m.stats.frameWallMs.add(std::chrono::duration<double, std::milli>(end - begin).count() -
                            slept * 1000.0);
    m.stats.wallSeconds = std::chrono::duration<double>(end - m.started).count();
}

void EngineHost::deliverInputNow() {
    const std::vector<PointerEvent> events = Input::deliverNow();
    if (events.empty()) return;
    for (Subsystem* s : std::vector<Subsystem*>(impl_->world.subsystems()))
        s->pointerEventsNow(events);
}

std::string EngineHost::screenshot(const std::string& path) {
    // The picture is of a fully drawn frame (3D, UI and GUI), so one frame is drawn for it.
    std::string error;
    bool finished = false, ok = false;
    if (!impl_->views->requestScreenshot(
            path,
            [&](bool good, const std::string& why) {
                finished = true;
                ok = good;
                error = why;
            },
            &error))
        return error.empty() ? "screenshot failed" : error;
    runFrame();
    if (!finished) return "the screenshot was not taken";
    return ok ? "" : (error.empty() ? "screenshot failed" : error);
}

}  // namespace engine
