/*
 * Builds the pads of the on-screen controls: pedals() places four of them through pad(), which
 * dresses a factory-made button in the shared colours, rounding and outline.
 */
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
    // The outline below is given the same radius, so change both together or the edge no longer
    // follows the corners.
    b.cornerRadius = 18.0f;
    // A light edge, so the pads keep their shape over a dark road at night.
    engine::UiFactory::outline(b.gameObject(), size, 18.0f);
    if (auto* t = b.gameObject().getComponentInChildren<engine::Text>(true)) t->color = kLabel;
    return b;
}

ControlStyle::Pedals ControlStyle::pedals(engine::GameObject& parent, engine::Vec2 handbrakeAt,
                                          engine::Vec2 handbrakeSize, engine::Vec2 nitroAt) {
    using engine::Vec2;
    // The anchor is also the pivot, so offsets place each pad's bottom right corner: GAS spans x
    // -190 to -40 and BRAKE -360 to -210, a gap of 20.
    const Vec2 bottomRight(1.0f, 0.0f);
    Pedals p{};
    p.throttle = &pad(parent, "ButtonThrottle", "GAS", bottomRight, Vec2(-40.0f, 40.0f),
                      Vec2(150.0f, 200.0f), 34.0f);
    p.brake = &pad(parent, "ButtonBrake", "BRAKE", bottomRight, Vec2(-210.0f, 40.0f),
                   Vec2(150.0f, 150.0f), 30.0f);
    p.handbrake =
        &pad(parent, "ButtonHandbrake", "HAND", bottomRight, handbrakeAt, handbrakeSize, 28.0f);
    p.nitro =
        &pad(parent, "ButtonNitro", "NITRO", bottomRight, nitroAt, Vec2(150.0f, 90.0f), 26.0f);
    return p;
}

}  // namespace touch
