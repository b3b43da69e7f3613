#pragma once
// The look shared by the on-screen driving controls: translucent dark pads that light up when held.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace touch {

class ControlStyle {
  public:
    static constexpr engine::Color kPad{0.08f, 0.09f, 0.11f, 0.45f};
    static constexpr engine::Color kPressedTint{1.0f, 1.0f, 1.0f, 1.7f};  // more opaque when held
    static constexpr engine::Color kLabel{1.0f, 1.0f, 1.0f, 0.9f};

    // A control pad: a button with a centred label, anchored at `anchor` (= its pivot).
    static engine::Button& pad(engine::GameObject& parent, const std::string& name,
                               const std::string& label, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 size, float fontSize);

    // The pedals both control sets have at the bottom right: GAS and BRAKE where every set has
    // them, HAND (with its size) and NITRO where the set puts them.
    struct Pedals {
        engine::Button* throttle;
        engine::Button* brake;
        engine::Button* handbrake;
        engine::Button* nitro;
    };
    static Pedals pedals(engine::GameObject& parent, engine::Vec2 handbrakeAt,
                         engine::Vec2 handbrakeSize, engine::Vec2 nitroAt);
};

}  // namespace touch
