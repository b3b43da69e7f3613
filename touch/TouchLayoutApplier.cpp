/*
 * Fits the store's current layout to the screen and writes it onto the child objects that carry
 * the controls' names, as anchors and alpha. update() runs per frame but returns early unless the
 * screen size, the safe insets or the store's revision differ from those kept by the last apply().
 * The kept size and revision start at -1, so the first update() applies. A change of steering
 * alone is not noticed and needs a call to apply().
 */
#include "touch/TouchLayoutApplier.h"

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "touch/SteeringWheelControls.h"
#include "touch/TouchLayoutStore.h"

namespace touch {

void TouchLayoutApplier::update() {
    // The insets count on their own: turning a phone end for end moves the notch while width and
    // height stay the same.
    if (engine::Screen::width() == width_ && engine::Screen::height() == height_ &&
        engine::Screen::safeInsets() == insets_ && TouchLayoutStore::revision() == revision_)
        return;
    apply();
}

void TouchLayoutApplier::apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    insets_ = engine::Screen::safeInsets();
    revision_ = TouchLayoutStore::revision();
    const TouchLayoutSettings& settings = TouchLayoutStore::current();
    const ScreenSize screen{static_cast<float>(width_), static_cast<float>(height_)};
    const TouchLayout layout = settings.layoutFor(steering, screen, insets_);
    for (const PlacedControl& c : layout.controls) {
        engine::Transform* t = gameObject().transform().find(c.name);
        if (!t) continue;
        engine::GameObject& go = t->gameObject();
        // Anchored to the rect itself, so it is that share of the screen at any canvas scale.
        if (auto* rt = go.getComponent<engine::RectTransform>()) {
            rt->anchorMin = {c.rect.x, c.rect.y};
            rt->anchorMax = {c.rect.x + c.rect.w, c.rect.y + c.rect.h};
            rt->anchoredPosition = engine::Vec2(0.0f);
            rt->sizeDelta = engine::Vec2(0.0f);
        }
        // An object with an Image has only that faded; its Button, if any, keeps its colour. The
        // default opacity 0.45 gives an Image alpha of 0.9, and 0.6 would give 1.2, held at 1.
        if (auto* img = go.getComponent<engine::Image>())
            img->color.a = std::min(1.0f, layout.opacity * 2.0f);  // the wheel's picture is thin
        else if (auto* b = go.getComponent<engine::Button>())
            b->color.a = layout.opacity;
    }
    if (auto* wheel = gameObject().getComponent<SteeringWheelControls>()) {
        wheel->maxWheelAngle = settings.wheelDegrees;
        wheel->grabRadius = settings.wheelDeadZone;
    }
}

}  // namespace touch
