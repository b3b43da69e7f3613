#pragma once
// A pressable widget. A pointer that goes down on the button and comes up over it again is a click
// (the onClick bindings run); while a pointer that went down on it stays down the button is pressed
// (the touch controls read that as a held pedal or arrow).
//
// Look: without an Image on the same object the button draws a rounded rectangle in `color`; with
// one, the image is the button's picture and the state colours tint it. A button that is not
// interactable is dimmed together with everything below it (its label).
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Button : public UiComponent {
  public:
    Button() : UiComponent(UiKind::Button) {}

    bool interactable = true;
    ClickEvent onClick;

    Color color{0.93f, 0.93f, 0.93f, 1.0f};         // own background (no Image on the object)
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};   // multiplies the picture while pressed
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // multiplies the button and its label when off
    float cornerRadius = 8.0f;                      // canvas units

    // Pressed by at least one pointer that went down on it and is still down (and usable now).
    bool pressed() const;
    // Held by a pointer, whether or not the button is usable now (the layout knows it is active).
    bool held() const { return !pointers_.empty(); }
    // The earliest pointer still pressing it (0 = mouse, fingers from 1); −1 when not pressed.
    int pressingPointer() const { return pointers_.empty() ? -1 : pointers_.front(); }
    // Runs the click bindings, as a click does (also for scripts and tests).
    void click();

    // Called by the UI system's pointer handling.
    void pointerDown(int pointerId);
    void pointerUp(int pointerId);
    void cancelPresses();

  private:
    std::vector<int> pointers_;  // pointers holding it, oldest first
};

}  // namespace engine
