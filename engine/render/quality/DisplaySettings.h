#pragma once
// What the player chose for the display: the frame rate, vsync and fullscreen (the picture quality
// has its own level, see QualityLevel).
// The game sets them (at start-up from its store, then from its settings page); the host applies
// a change before the next frame is presented. A screen with nothing moving on it asks for the
// idle rate for the frame, and that frame is held to at most 30 a second. Main thread only.
#include <functional>

namespace engine {

class DisplaySettings {
  public:
    static constexpr int kDisplayRate = 0;  // frameRate: as fast as the display refreshes
    static constexpr int kIdleRate = 30;

    static int frameRate() { return state().frameRate; }
    static void setFrameRate(int framesPerSecond) { state().frameRate = framesPerSecond; }
    static bool vsync() { return state().vsync; }
    static void setVsync(bool on) { state().vsync = on; }
    static bool fullscreen() { return state().fullscreen; }
    static void setFullscreen(bool on) { state().fullscreen = on; }

    // This frame may be drawn at the idle rate (cleared when the frame is presented).
    static void requestIdleRate() { state().idleThisFrame = true; }
    static bool idleRequested() { return state().idleThisFrame; }
    static void clearIdleRequest() { state().idleThisFrame = false; }

    // Called when the player switches fullscreen with a key (F11, Alt+Enter), so the game can
    // remember it.
    static void onFullscreenKey(std::function<void(bool)> handler) {
        state().fullscreenKey = std::move(handler);
    }
    static void fullscreenKeyPressed() {
        state().fullscreen = !state().fullscreen;
        if (state().fullscreenKey) state().fullscreenKey(state().fullscreen);
    }

    // Back to the defaults (tests).
    static void reset() { state() = State{}; }

  private:
    struct State {
        int frameRate = 60;
        bool vsync = true;
        bool fullscreen = false;
        bool idleThisFrame = false;
        std::function<void(bool)> fullscreenKey;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
