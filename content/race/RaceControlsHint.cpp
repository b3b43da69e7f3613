/*
 * Builds a canvas holding one strip with two labels laid over each other, the bound keys and the
 * names of the on-screen buttons. A game::ControlsHint component on the canvas is handed the strip
 * and both labels. The labels fill the same rectangle, so they can be read only while one of them
 * is hidden.
 */
#include "content/race/RaceControlsHint.h"

#include "content/base/MenuWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/race/ControlsHint.h"
#include "touch/input/ControlBindings.h"

namespace content {

using namespace menuui;

engine::GameObject& buildControlsHint(engine::Scene& scene) {
    engine::GameObject& root =
        engine::UiFactory::canvas(scene, "ControlsHintCanvas", 15).gameObject();
    engine::Image& strip = panel(root, "ControlsHint", kTop, {0, -140}, {630, 120});
    // The hint only informs: taps go through to the controls below it.
    strip.raycastTarget = false;
    engine::GameObject& hint = strip.gameObject();
    // The keys as the player has them bound (the defaults read "Up/W throttle ...").
    const touch::ControlBindings& b = touch::ControlBindings::current();
    using touch::Action;
    // Composed once, when the scene is built: a key bound differently afterwards does not change
    // this text.
    const std::string keysLine =
        b.keysText(Action::Throttle) + " throttle   " + b.keysText(Action::Brake) + " brake   " +
        b.keysText(Action::SteerLeft) + "/" + b.keysText(Action::SteerRight) + " steer\n" +
        b.keysText(Action::Handbrake) + " handbrake   " + b.keysText(Action::Nitro) + " nitro   " +
        b.keysText(Action::Pause) + " pause   " + b.keysText(Action::Camera) + " camera";
    engine::Text& keys =
        label(hint, "ControlsHintKeys", keysLine, kCentre, {0, 0}, {610, 100}, 24.0f);
    keys.lineSpacing = 1.2f;
    engine::Text& touch = label(hint, "ControlsHintTouch",
                                "GAS and BRAKE on the right, steer on the left\n"
                                "HAND handbrake   NITRO nitro   II pause",
                                kCentre, {0, 0}, {610, 100}, 24.0f);
    touch.lineSpacing = 1.2f;
    // The component sits on the canvas, outside the strip it points to, so switching the strip off
    // leaves the component's own object active.
    auto& c = root.addComponent<game::ControlsHint>();
    c.hint = &hint;
    c.keysText = &keys.gameObject();
    c.touchText = &touch.gameObject();
#if defined(__ANDROID__)
    // Decided when compiling; other builds keep the component's own default.
    c.touchDevice = true;
#endif
    return hint;
}

}  // namespace content
