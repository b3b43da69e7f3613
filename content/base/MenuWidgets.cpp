/*
 * Makes the menu's labels, buttons, panels and dimmer by calling UiFactory and then setting the
 * few properties that give them their common look. Each function returns a reference to the new
 * widget, so a caller can go on adjusting it.
 */
#include "content/base/MenuWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content::menuui {

using engine::UiFactory;

engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize,
                    const engine::Color& color, engine::TextAnchor align) {
    engine::Text& t = UiFactory::text(parent, name, text, anchor, position, size, fontSize, align);
    t.color = color;
    // Wrapping is turned off, so a caption too long for `size` is not broken into a second line.
    t.wrap = false;
    return t;
}

engine::Button& button(engine::GameObject& parent, const std::string& name,
                       const std::string& caption, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size, const engine::Color& color, float fontSize) {
    engine::Button& b = UiFactory::button(parent, name, caption, anchor, position, size, fontSize);
    // The factory call takes no colour for a button, so it is set afterwards, together with the
    // corner radius that all menu buttons share.
    b.color = color;
    b.cornerRadius = 12.0f;
    return b;
}

engine::Image& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, const engine::Color& color,
                     float cornerRadius) {
    engine::Image& i = UiFactory::image(parent, name, anchor, position, size, color);
    i.cornerRadius = cornerRadius;
    return i;
}

engine::Image& dimmer(engine::GameObject& parent, float alpha) {
    // The cover is black and `alpha` sets its strength: 0 leaves the view as it is, 1 hides it.
    engine::Image& d =
        UiFactory::image(parent, "Dim", kCentre, {0, 0}, {1280, 720}, {0.0f, 0.0f, 0.0f, alpha});
    // Stretched after creation, so the cover does not depend on the 1280 by 720 it is made with.
    UiFactory::rectOf(d.gameObject()).stretch();
    return d;
}

}  // namespace content::menuui
