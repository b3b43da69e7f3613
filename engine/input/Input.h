#pragma once
// Keyboard, pointer (mouse and fingers) and game controller state, frame by frame.
//
// The app hands every polled SDL event to handleEvent() and then calls beginFrame(); scripts and
// tests use the inject functions instead. Everything handed in is queued and applied in order by
// the next beginFrame(), so a press and a release that arrive between two frames still show as
// "went down this frame" and produce both pointer events, and nothing injected between frames is
// lost.
//
// The mouse is pointer 0 and acts as the first finger; real fingers are pointers 1, 2, ... . The
// primary pointer (what pointerPosition() follows and what immediate-mode GUI events come from) is
// the mouse, or the finger that went down while no other finger was down.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace engine {

class Input {
  public:
    // --- feeding ---------------------------------------------------------------------------
    // Keyboard, mouse, finger, controller add/remove/axis/button and focus-loss events.
    static void handleEvent(const SDL_Event& event);
    // Applies what was handed in since the last call; clears the "this frame" edges first.
    static void beginFrame();
    // Forgets all state and queued events (tests; a fresh start).
    static void reset();
    // Applies what was handed in since the last frame at once, between two frames (a script's tap
    // must take effect before its next line). Returns the pointer events this made, for the caller
    // to hand to the UI straight away; they do not appear again in the next frame's list. Key, pad
    // and pointer edges made here still read as "this frame" during the next frame, so update()
    // code that polls keyDown() misses nothing.
    static std::vector<PointerEvent> deliverNow();

    static void injectKey(Key key, bool down);
    // Moves the mouse to (x, y) (top-left pixels), then presses or releases its primary button if
    // that differs from `down`.
    static void injectPointer(float x, float y, bool down);
    static void injectPointerMove(float x, float y);
    static void injectPointerButton(bool down);  // where the mouse is
    // A finger by the caller's id (any number); position in top-left pixels.
    static void injectFingerDown(int64_t finger, float x, float y);
    static void injectFingerMove(int64_t finger, float x, float y);
    static void injectFingerUp(int64_t finger, float x, float y);
    static void injectGamepadAxis(GamepadAxis axis, float value);
    static void injectGamepadButton(GamepadButton button, bool down);
    // Lets go of every key, button and finger (the window lost focus; the app went to the back).
    static void injectReleaseAll();

    // --- keys -------------------------------------------------------------------------------
    static bool keyDown(Key key);  // went down this frame
    static bool keyHeld(Key key);  // down now
    static bool keyUp(Key key);    // went up this frame
    static bool anyKeyDown();

    // --- an overlay that takes the keys ------------------------------------------------------
    // While captured (an interstitial covers the game), the key and game-controller queries of
    // this class answer as if nothing were pressed; the overlay reads through the overlay ones.
    // Pointers are not captured: an overlay covers the screen, so hit testing keeps them its own.
    static void setKeysCaptured(bool captured);
    static bool keysCaptured();
    static bool overlayKeyDown(Key key);
    static bool overlayGamepadButtonDown(GamepadButton button);

    // --- primary pointer --------------------------------------------------------------------
    static Vec2 pointerPosition();         // bottom-left origin; where it last was when lifted
    static Vec2 pointerPositionTopLeft();  // the same point, top-left origin
    // The primary mouse button is down, or a finger is on the screen.
    static bool pointerHeld();
    static bool pointerPressed();   // the primary pointer went down this frame
    static bool pointerReleased();  // the primary pointer went up this frame

    // --- all pointers -----------------------------------------------------------------------
    // This frame's pointer events, in the order they happened.
    static const std::vector<PointerEvent>& pointerEvents();
    // A pointer by id (0 = mouse, always known); empty for a finger that is not on the screen.
    static std::optional<PointerState> pointer(int pointerId);
    // Real fingers only (down, or lifted this frame).
    static std::vector<Touch> touches();

    // --- game controller ---------------------------------------------------------------------
    static bool gamepadConnected();
    // Sticks −1..1 (right and down positive, as SDL reports them), triggers 0..1.
    static float gamepadAxis(GamepadAxis axis);
    static bool gamepadButtonHeld(GamepadButton button);
    static bool gamepadButtonDown(GamepadButton button);  // went down this frame
    static float gamepadLeftStickX() { return gamepadAxis(GamepadAxis::LeftX); }
    static float gamepadLeftTrigger() { return gamepadAxis(GamepadAxis::LeftTrigger); }
    static float gamepadRightTrigger() { return gamepadAxis(GamepadAxis::RightTrigger); }

    // Number of beginFrame() calls so far; lets consumers process a frame's events once.
    static uint64_t frame();
};

}  // namespace engine
