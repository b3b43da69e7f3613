/*
 * Builds a set of on-screen driving buttons and turns the fingers on them into axis values. Both
 * create functions add the component to a new root and then build the widgets beneath it. Reading
 * works on demand: axes() looks at the buttons and pointers as they are at that moment and stores
 * nothing. A press belongs to the button where the finger went down, so sliding to another button
 * is recognised by comparing the pointer's position with that button's rectangle.
 */
#include "touch/ArrowControls.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "touch/ControlStyle.h"
#include "touch/TouchLayoutApplier.h"

namespace touch {
namespace {

// An empty reference reads as not held, so a missing button gives 0.
float held(const engine::Ref<engine::Button>& b) {
    const engine::Button* button = b.get();
    return button && button->pressed() ? 1.0f : 0.0f;
}

}  // namespace

ArrowControls& ArrowControls::create(engine::Scene& scene, const std::string& name, int sortOrder) {
    engine::Canvas& canvas = engine::UiFactory::canvas(scene, name, sortOrder);
    ArrowControls& set = canvas.gameObject().addComponent<ArrowControls>();
    set.buildWidgets();
    return set;
}

// Puts the same widgets in a group under an existing object instead of on a canvas of their own.
ArrowControls& ArrowControls::create(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& root = engine::UiFactory::group(parent, name).gameObject();
    ArrowControls& set = root.addComponent<ArrowControls>();
    set.buildWidgets();
    return set;
}

void ArrowControls::buildWidgets() {
    using engine::Vec2;
    engine::GameObject& root = gameObject();
    const Vec2 bottomLeft(0.0f, 0.0f);
    left = &ControlStyle::pad(root, "ButtonLeft", "\u25C0", bottomLeft, Vec2(40.0f, 40.0f),
                              Vec2(150.0f, 150.0f), 64.0f);
    // The offset of 210 is 40 + 150 + 20: the left arrow's margin and width, then a gap of 20.
    right = &ControlStyle::pad(root, "ButtonRight", "\u25B6", bottomLeft, Vec2(210.0f, 40.0f),
                               Vec2(150.0f, 150.0f), 64.0f);
    // HAND straight above GAS, where the thumb on GAS slides up to it.
    const ControlStyle::Pedals p = ControlStyle::pedals(
        root, Vec2(-40.0f, 250.0f), Vec2(150.0f, 100.0f), Vec2(-210.0f, 200.0f));
    throttle = p.throttle;
    brake = p.brake;
    handbrake = p.handbrake;
    nitro = p.nitro;
    // The player's layout, opacity and wheel settings replace the places above.
    gameObject().addComponent<TouchLayoutApplier>().steering = false;
}

// Nitro is not part of axes(), so callers ask for it separately.
bool ArrowControls::nitroHeld() const { return held(nitro) > 0.0f; }

// The finger that went down on GAS is now over HAND.
bool ArrowControls::throttleThumbOnHandbrake() const {
    const engine::Button* gas = throttle.get();
    const engine::Button* hand = handbrake.get();
    // GAS must still be pressed, and a hidden or disabled HAND cannot be reached by sliding.
    if (!gas || !hand || !gas->pressed() || !hand->isActiveAndEnabled()) return false;
    auto state = engine::Input::pointer(gas->pressingPointer());
    if (!state || !state->held) return false;
    const auto* rect = hand->gameObject().getComponent<engine::RectTransform>();
    return rect && rect->containsScreenPoint(state->position);
}

// Each finger holding an arrow steers by the arrow it is over now.
float ArrowControls::steering() const {
    const engine::Button* buttons[2] = {left.get(), right.get()};
    // Gives -1 over the left arrow, 1 over the right and 0 elsewhere. The left is tested first, so
    // it wins where the two overlap.
    const auto over = [&buttons](const engine::Vec2& at) {
        for (int i = 0; i < 2; ++i) {
            const engine::Button* b = buttons[i];
            const auto* rect = b ? b->gameObject().getComponent<engine::RectTransform>() : nullptr;
            if (rect && b->isActiveAndEnabled() && rect->containsScreenPoint(at))
                return i == 0 ? -1 : 1;
        }
        return 0;
    };
    float steer = 0.0f;
    for (int i = 0; i < 2; ++i) {
        const engine::Button* b = buttons[i];
        if (!b || !b->pressed()) continue;
        const int downOn = i == 0 ? -1 : 1;
        const auto state = engine::Input::pointer(b->pressingPointer());
        // A lost or lifted pointer counts as over neither arrow. thumbSteer gets both the arrow
        // pressed and the one under the finger now.
        const int now = state && state->held ? over(state->position) : 0;
        steer += static_cast<float>(thumbSteer(downOn, now));
    }
    // Two fingers on opposite arrows cancel out, while two counting for the same side could add up
    // to 2.
    return std::clamp(steer, -1.0f, 1.0f);
}

AxisValues ArrowControls::axes() const {
    AxisValues v;
    v.steer = steering();
    v.throttle = held(throttle);
    v.brake = held(brake);
    // Sliding from GAS to HAND pulls the handbrake while the throttle stays at 1, so one thumb can
    // work both.
    v.handbrake = std::max(held(handbrake), throttleThumbOnHandbrake() ? 1.0f : 0.0f);
    return v;
}

}  // namespace touch
