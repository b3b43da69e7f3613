#pragma once
// The game window and its OpenGL context (3.3 core on desktop, ES 3.0 on Android). The app owns
// the event loop: it polls SDL and hands window events to handleEvent(). When no display is
// available open() returns nullptr with the reason; the app then tells the player to use
// --headless.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/quality/FramePacer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Drift Zones";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;  // for off-screen tests and benchmarks
    // Frames paced to 60 per second by sleeping when the swap does not already wait for them.
    bool pace60 = true;
    // Multisampling: -1 = 4 samples on a GPU, none on a software rasterizer; 0 = off.
    int msaa = -1;
    // OpenGL ES 3.0 instead of desktop 3.3 core (always on Android; on desktop for shader checks).
    bool gles = false;
    // The icon a desktop shows for the window (title bar, task switcher); none when empty.
    ImageRgba icon;
};

class Window {
  public:
    // nullptr and the reason in *error when no window or context can be made.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
    // The one line the app prints before exiting with status 2.
    static std::string unavailableMessage(const std::string& reason);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Presents the frame (and paces it, see WindowOptions::pace60); returns the seconds the pacer
    // slept.
    double swap();
    uint64_t swapCount() const { return swapCount_; }
    // Called just before each swap, when the frame is complete (3D view, UI, GUI): the renderer
    // writes requested screenshots there. Returns an id for removeBeforeSwap().
    int addBeforeSwap(std::function<void()> fn);
    void removeBeforeSwap(int id);

    // Resize and close events of this window; true when the event was one of them.
    bool handleEvent(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }
    void clearCloseRequest() { closeRequested_ = false; }

    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void setVsync(bool on);
    bool vsync() const { return vsync_; }
    // Frames a second to pace to (0: the display's own refresh rate). Vsync alone paces when it
    // gives that rate; otherwise the pacer sleeps.
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return frameRate_; }
    // The refresh rate of the display the window is on (60 when it cannot be told).
    double displayRate() const;
    // Pixels per inch of the display the window is on (0 when the system cannot tell).
    float displayDpi() const;
    void setTitle(const std::string& title);
    // An image of no pixels changes nothing.
    void setIcon(const ImageRgba& icon);

    // Reads the framebuffer's size again; true when it changed. A fullscreen switch completes
    // after the call that asks for it, and not every display server reports the resize.
    bool pollDrawableSize();
    // Size of the GL framebuffer in pixels (larger than the window size on high-DPI screens).
    int drawableWidth() const { return drawableW_; }
    int drawableHeight() const { return drawableH_; }
    // Window size in screen coordinates (what mouse events use).
    int width() const;
    int height() const;
    int msaaSamples() const { return msaa_; }

  private:
    Window() = default;
    bool create(const WindowOptions& options, int msaa, std::string* error);
    void destroy();
    void refreshDrawableSize();
    void updatePacing();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsVideo_ = false;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool pace60_ = true;
    bool pacerActive_ = true;
    double frameRate_ = 60.0;
    bool closeRequested_ = false;
    int msaa_ = 0;
    int drawableW_ = 0, drawableH_ = 0;
    uint64_t swapCount_ = 0;
    std::vector<std::pair<int, std::function<void()>>> beforeSwap_;
    int nextHookId_ = 1;
    uint64_t probeStart_ = 0;  // vsync check, see swap()
    int probeFrames_ = 0;
    FramePacer pacer_;
};

}  // namespace engine
