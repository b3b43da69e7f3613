#include "engine/app/HostSubsystems.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/quality/DisplaySettings.h"
#include "engine/scene/World.h"
#include "engine/ui/ImGuiOverlay.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Blob shadows lie on whatever the physics world has below the caster (not the caster itself).
Renderer::GroundProbe physicsGroundProbe() {
    return [](const GameObject& caster, const Vec3& from, float maxDistance, GroundHit& out) {
        // Looked up on each call, because the host creates the views before the physics world
        // exists.
        PhysicsWorld* physics = PhysicsWorld::current();
        if (!physics) return false;
        QueryFilter filter;
        // The caster may be a child part of a larger object, so the climb to the root finds the
        // body to ignore. Without it a car's shadow could land on the car itself.
        GameObject* root = const_cast<GameObject*>(&caster);
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        filter.ignoreBody = root->getComponent<Rigidbody>();
        RaycastHit hit;
        // On a miss `out` is left untouched, so only a true result makes it meaningful.
        if (!physics->raycast(from, Vec3(0, -1, 0), maxDistance, hit, filter)) return false;
        out.point = hit.point;
        out.normal = hit.normal;
        return true;
    };
}

class Views : public HostSubsystems {
  public:
    void registerWith(World& world) override {
        world.addSubsystem(renderer.get());
        world.addSubsystem(&ui);
        world.addSubsystem(&gui);
    }
    void handleEvent(const SDL_Event& e) override {
        if (!window) return;
        window->handleEvent(e);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen::setSize(window->drawableWidth(), window->drawableHeight());
    }
    bool closeRequested() const override { return window && window->closeRequested(); }
    void toggleFullscreen() override {
        // Applied with the next frame, like a choice on the settings page, and remembered.
        DisplaySettings::fullscreenKeyPressed();
    }
    double present() override {
        if (!window) {
            DisplaySettings::clearIdleRequest();
            return 0.0;
        }
        applyDisplaySettings();
        return window->swap();
    }
    // The player's display choices, applied when they differ from what the window has.
    void applyDisplaySettings() {
        if (window->pollDrawableSize())
            Screen::setSize(window->drawableWidth(), window->drawableHeight());
        if (window->fullscreen() != DisplaySettings::fullscreen()) {
            window->setFullscreen(DisplaySettings::fullscreen());
            Screen::setSize(window->drawableWidth(), window->drawableHeight());
        }
        // Compared with what was asked, not what the driver gave: a display that refuses vsync
        // would otherwise be asked again every frame.
        if (pace && vsyncAsked != DisplaySettings::vsync()) {
            vsyncAsked = DisplaySettings::vsync();
            window->setVsync(vsyncAsked);
        }
        double rate = DisplaySettings::frameRate();
        if (DisplaySettings::idleRequested()) {
            const double full = rate > 0.0 ? rate : window->displayRate();
            rate = std::min<double>(full, DisplaySettings::kIdleRate);
        }
        DisplaySettings::clearIdleRequest();
        window->setFrameRate(rate);
    }
    bool requestScreenshot(const std::string& path,
                           std::function<void(bool, const std::string&)> done,
                           std::string* error) override {
        if (!window) {
            *error = "a screenshot needs a window (not --headless)";
            return false;
        }
        return renderer->requestScreenshot(path, std::move(done), error);
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    bool pace = true;
    bool vsyncAsked = true;  // the window opens with vsync when paced
    // The world receives plain pointers to these members, so they must be removed from it before
    // this object is destroyed; the host's destructor does so.
    UiSystem ui;
    GuiSystem gui;
};
// A desktop window has no cut-outs; DRIFT_SAFE_INSETS stands in for a phone's to try layouts,
// in a window or headless (the same layout, so scripts can check it).
void applyInsetsFromEnvironment() {
    const char* insets = std::getenv("DRIFT_SAFE_INSETS");
    if (!insets) return;
    if (auto parsed = Screen::parseInsets(insets))
        Screen::setSafeInsets(*parsed);
    else
        log::warn(std::string("DRIFT_SAFE_INSETS: expected left,top,right,bottom pixels, got \"") +
                  insets + "\"");
}
// The display's density sizes finger targets; DRIFT_DPI stands in for a phone's, to check
// layouts on a desktop window or headless.
void applyDensity(float displayDpi) {
    Screen::setDpi(displayDpi);
    const char* dpi = std::getenv("DRIFT_DPI");
    if (!dpi) return;
    if (auto parsed = Screen::parseDpi(dpi))
        Screen::setDpi(*parsed);
    else
        log::warn(std::string("DRIFT_DPI: expected pixels per inch from 50 to 2000, got \"") + dpi +
                  "\"");
}
}  // namespace

std::unique_ptr<HostSubsystems> HostSubsystems::create(bool headless, int width, int height,
                                                       bool pace, bool gles, std::string* error,
                                                       const std::vector<uint8_t>& iconPng) {
    auto views = std::make_unique<Views>();
    if (headless) {
        ImGuiOverlay::setGraphicsAllowed(false);
        // The virtual screen has the window's size, so a headless script lays out and taps as the
        // same script does in a window of that size (portrait included).
        Screen::setSize(width, height);
        applyInsetsFromEnvironment();
        applyDensity(Screen::kBaselineDpi);
        views->renderer = std::make_unique<NullRenderer>(width, height);
        return views;
    }
    views->pace = pace;
    views->vsyncAsked = pace && DisplaySettings::vsync();
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.pace60 = pace;
    options.vsync = pace && DisplaySettings::vsync();  // uncapped: never wait for a vertical blank
    options.gles = gles;
    std::string why;
    if (!iconPng.empty() &&
        !ImageFile::decodePng(iconPng.data(), iconPng.size(), options.icon, &why))
        log::warn("window icon: " + why);
    views->window = Window::open(options, &why);
    if (!views->window) {
        if (error) *error = Window::unavailableMessage(why);
        return nullptr;
    }
    auto renderer = ForwardRenderer::create(*views->window, &why);
    if (!renderer) {
        if (error) *error = "cannot draw: " + why + "; run with --headless";
        return nullptr;
    }
    renderer->setGroundProbe(physicsGroundProbe());
    views->renderer = std::move(renderer);
    Screen::setSize(views->window->drawableWidth(), views->window->drawableHeight());
    applyInsetsFromEnvironment();
    applyDensity(views->window->displayDpi());
    ImGuiOverlay::setGraphicsAllowed(true);
    return views;
}

}  // namespace engine
