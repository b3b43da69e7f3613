#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/ui/UiSounds.h"

namespace engine {

bool Button::pressed() const { return !pointers_.empty() && interactable && isActiveAndEnabled(); }

void Button::click() {
    // Buttons without bindings are held, not clicked (pedals, arrows): they make no click sound.
    if (!onClick.empty() && UiSounds::press) UiSounds::press();
    onClick.invoke(*this);
}

void Button::pointerDown(int pointerId) {
    if (std::find(pointers_.begin(), pointers_.end(), pointerId) == pointers_.end())
        pointers_.push_back(pointerId);
}

void Button::pointerUp(int pointerId) { std::erase(pointers_, pointerId); }

void Button::cancelPresses() { pointers_.clear(); }

}  // namespace engine
