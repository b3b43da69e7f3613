#include "touch/ControlStyle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace touch {

engine::Button& ControlStyle::pad(engine::GameObject& parent, const std::string& name,
                                  const std::string& label, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::Button& b =
        engine::UiFactory::button(parent, name, label, anchor, position, size, fontSize);
    b.color = kPad;
    b.pressedTint = kPressedTint;
    b.cornerRadius = 18.0f;
    // A light edge, so the pads keep their shape over a dark road at night.
    engine::UiFactory::outline(b.gameObject(), size, 18.0f);
    if (auto* t = b.gameObject().getComponentInChildren<engine::Text>(true)) t->color = kLabel;
    return b;
}

}  // namespace touch
