#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PhoneWindowHints.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace engine {

// A player who meets this wants to play: --headless alone would run an invisible game that never
// ends, so it is named only for what it is for.
std::string Window::unavailableMessage(const std::string& reason) {
    return "no display available (" + reason +
           "): play from a desktop session or under xvfb-run; --headless runs a --script without "
           "a window";
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
    std::unique_ptr<Window> w(new Window());
    // With no X11, Wayland or console display SDL quietly falls back to its off-screen or dummy
    // driver: a window nobody sees. That is "no display" unless the user asked for it by name.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const char* x = SDL_getenv("DISPLAY");
    const char* wl = SDL_getenv("WAYLAND_DISPLAY");
    const bool displayNamed = (x && *x) || (wl && *wl);
#ifndef __ANDROID__
    // Probing the drivers with no display named only prints the libraries' own complaints.
    if (!displayNamed && !(asked && *asked)) {
        if (error) *error = "DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
#endif
    for (int attempt = 0;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string current = driver ? driver : "";
        if ((current != "offscreen" && current != "dummy") || (asked && current == asked)) break;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // A busy X server sometimes refuses a connection for a moment; a named display gets
        // two more tries before it counts as absent.
        if (!displayNamed || attempt == 2) {
            if (error) {
                if (x && *x)
                    *error = std::string("cannot open X display \"") + x + "\"";
                else if (wl && *wl)
                    *error = std::string("cannot open Wayland display \"") + wl + "\"";
                else
                    *error = "DISPLAY and WAYLAND_DISPLAY are not set";
            }
            return nullptr;
        }
        SDL_Delay(150);
    }
    w->ownsVideo_ = true;
    w->pace60_ = options.pace60;
    int msaa = options.msaa < 0 ? 4 : options.msaa;
    std::string why;
    bool ok = w->create(options, msaa, &why);
    if (!ok && msaa > 0) ok = w->create(options, msaa = 0, &why);  // no multisampled visual
    if (ok && msaa > 0 && options.msaa < 0 && !GraphicsDevice::hardwareAccelerated()) {
        // Software GL: four samples cost about four times the fill; start again without them.
        w->destroy();
        ok = w->create(options, msaa = 0, &why);
    }
    if (!ok) {
        if (error) *error = why;
        return nullptr;  // the destructor gives the video subsystem back
    }
    GraphicsDevice::logSummary();
    return w;
}

bool Window::create(const WindowOptions& o, int msaa, std::string* error) {
#if defined(__ANDROID__) || defined(DRIFT_GLES)
    const bool gles = true;
#else
    const bool gles = o.gles;
#endif
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 0 ? msaa : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (PhoneWindowHints::apply(PhoneWindowHints::kOnPhone)) flags |= SDL_WINDOW_FULLSCREEN;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width > 0 ? o.width : 1280, o.height > 0 ? o.height : 720, flags);
    if (!window_) {
        if (error) *error = std::string("cannot create a window: ") + SDL_GetError();
        return false;
    }
    if (!o.icon.pixels.empty()) setIcon(o.icon);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error)
            *error = std::string("cannot create an OpenGL ") + (gles ? "ES 3.0" : "3.3") +
                     " context: " + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    GraphicsDevice::contextCreated();
    msaa_ = msaa;
    fullscreen_ = o.fullscreen;
    setVsync(o.vsync);
    refreshDrawableSize();
    if (msaa_ > 0 && !GraphicsDevice::gles()) glEnable(GL_MULTISAMPLE);  // always on in GL ES
    return true;
}

void Window::setIcon(const ImageRgba& icon) {
    const int w = icon.width, h = icon.height;
    if (w <= 0 || h <= 0 || icon.pixels.size() < static_cast<size_t>(w) * h * 4) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // the window still works without its icon
    // ImageRgba keeps the bottom row first; a surface wants the top row first.
    for (int row = 0; row < h; ++row)
        std::memcpy(
            static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
            icon.pixels.data() + static_cast<size_t>(h - 1 - row) * w * 4,
            static_cast<size_t>(w) * 4);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::destroy() {
    if (context_) {
        GraphicsDevice::contextDestroyed();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

Window::~Window() {
    destroy();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::addBeforeSwap(std::function<void()> fn) {
    beforeSwap_.emplace_back(nextHookId_, std::move(fn));
    return nextHookId_++;
}

void Window::removeBeforeSwap(int id) {
    std::erase_if(beforeSwap_, [id](const auto& h) { return h.first == id; });
}

double Window::swap() {
    for (size_t i = 0; i < beforeSwap_.size(); ++i) beforeSwap_[i].second();
    SDL_GL_SwapWindow(window_);
    ++swapCount_;
    if (!pace60_) return 0.0;
    if (pacerActive_) return pacer_.wait();
    // Trusting vsync: check that it really holds frames back (some virtual displays accept the
    // swap interval and then return at once). 30 frames well under 1/60 s each: pace ourselves.
    const uint64_t now = SDL_GetPerformanceCounter();
    if (probeFrames_ == 0) probeStart_ = now;
    if (++probeFrames_ == 31) {
        double seconds = double(now - probeStart_) / double(SDL_GetPerformanceFrequency());
        if (seconds / 30.0 < 0.9 / (frameRate_ > 0.0 ? frameRate_ : displayRate())) {
            pacerActive_ = true;
            pacer_.reset();
        }
    }
    return 0.0;
}

bool Window::handleEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        closeRequested_ = true;
        return true;
    }
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            refreshDrawableSize();
            return true;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            refreshDrawableSize();
            updatePacing();
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            return true;
        default:
            return false;
    }
}

void Window::setFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    refreshDrawableSize();
}

void Window::setVsync(bool on) {
    vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on) SDL_GL_SetSwapInterval(0);
    updatePacing();
}

void Window::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

double Window::displayRate() const {
    SDL_DisplayMode mode{};
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60.0;
}

float Window::displayDpi() const {
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal;
}

void Window::setFrameRate(double framesPerSecond) {
    if (framesPerSecond == frameRate_) return;
    frameRate_ = framesPerSecond;
    updatePacing();
}

void Window::updatePacing() {
    // Vsync at the wanted rate already paces the frames; sleeping on top of it could miss a
    // vertical blank and halve the rate. Everything else (vsync off, a slower cap than the display,
    // Xvfb) needs the pacer.
    const double display = displayRate();
    const double wanted = frameRate_ > 0.0 ? frameRate_ : display;
    pacerActive_ = !(vsync_ && std::fabs(display - wanted) <= 1.0);
    pacer_.setRate(wanted);
    probeFrames_ = 0;
}

bool Window::pollDrawableSize() {
    const int w = drawableW_, h = drawableH_;
    refreshDrawableSize();
    return w != drawableW_ || h != drawableH_;
}

void Window::refreshDrawableSize() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
}

int Window::width() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

}  // namespace engine
