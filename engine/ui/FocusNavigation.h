#pragma once
// Keyboard and controller focus on the UI's buttons, for players without a pointer.
//
// The first key (a direction: arrow keys, D-pad, left stick; or Enter, Space, the pad's A) only
// shows the focus on the topmost canvas's first button (see FocusDirection); then directions move
// it by screen geometry and Enter, Space or A press the focused button with its ordinary click.
// Only buttons a tap at their centre would reach count (active, interactable, not covered), and of
// those only the ones on the topmost canvas that has any, so a dialog or a frozen screen keeps the
// focus to itself. When the focused button goes away (its screen closed, a scene loaded) the focus
// moves to the first button of what is now on top, as soon as there is one. Any pointer or finger
// hides the focus until the next key.
//
// Whose keys: the arrows and Space also drive the car and turn the replay camera. The focus acts
// unless something claimed the keys for play in this or the last frame, or always while an overlay
// holds the keys (it reads them through the overlay queries). A component that plays with the keys
// calls claimKeysForPlay() every frame it does: a driven car while time runs (so the pause, finish
// and game-over screens, which stop time, get the keys), the replay viewer while it is not covered,
// a page waiting for a key to bind. While the focus does not act it is hidden, and it comes back
// once it does again (a keyboard player who pauses finds it on the pause menu).
#include <cstdint>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"

struct ImDrawList;

namespace engine {

class Button;
class UiTree;

class FocusNavigation {
  public:
    // This frame's keys belong to play (see above).
    static void claimKeysForPlay();
    // The focus pressed a button in the current input frame (a page that starts listening for a
    // key from that click must not take the Enter that pressed it).
    static bool pressedThisFrame();

    // The input phase: pointer events hide the focus; keys and the pad move and press it. Returns
    // whether a button was pressed (the caller's layout is stale then).
    bool handle(UiTree& tree, const std::vector<PointerEvent>& events);
    // Pointer events delivered outside the input phase (a script's tap).
    void hide() { visible_ = false; }
    // After each layout: a focus whose button went away moves to the first button now on top.
    void follow(const UiTree& tree);
    // Draws the outline round the focused button.
    void paint(const UiTree& tree, ImDrawList& list, float screenHeight) const;

    // The button showing the focus, or nullptr when hidden.
    Button* focused() const;

  private:
    bool acting() const;

    Ref<Button> focus_;
    bool visible_ = false;         // the player is using keys or a pad, not a pointer
    int stickX_ = 0, stickY_ = 0;  // the left stick's direction last frame, −1/0/1
};

}  // namespace engine
