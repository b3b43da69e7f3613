/*
 * Builds widgets as child objects: the object is created under its parent, gets a placed or
 * stretched RectTransform, then the widget component, whose fields are filled from the arguments.
 * The widget builders return the new component, so callers can set what the arguments leave out.
 */
#include "engine/ui/UiFactory.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

GameObject& child(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size) {
    GameObject& go = parent.scene().createObject(name, &parent);
    go.addComponent<RectTransform>().place(anchor, position, size);
    return go;
}

}  // namespace

// Repeated calls on one object return the same RectTransform, so its placement is kept.
RectTransform& UiFactory::rectOf(GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return object.addComponent<RectTransform>();
}

Canvas& UiFactory::canvas(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& go = scene.createObject(name);
    go.addComponent<RectTransform>().stretch();
    Canvas& c = go.addComponent<Canvas>();
    c.sortOrder = sortOrder;
    return c;
}

RectTransform& UiFactory::group(GameObject& parent, const std::string& name) {
    GameObject& go = parent.scene().createObject(name, &parent);
    RectTransform& rt = go.addComponent<RectTransform>();
    rt.stretch();
    return rt;
}

Image& UiFactory::image(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size, const Color& color) {
    Image& img = child(parent, name, anchor, position, size).addComponent<Image>();
    img.color = color;
    return img;
}

void UiFactory::outline(GameObject& panel, Vec2 size, float cornerRadius, const Color& color,
                        float thickness) {
    // A 300 x 120 panel with radius 16 gets top and bottom edges 268 wide and side edges 88 high.
    // A radius above half a side would make the length negative, hence the clamp to zero.
    const float w = std::max(size.x - 2.0f * cornerRadius, 0.0f);
    const float h = std::max(size.y - 2.0f * cornerRadius, 0.0f);
    struct Edge {
        Vec2 anchor, size;
    };
    // Top, bottom, left, right. As the anchor is also the pivot, a zero position keeps each strip
    // inside the panel, flush with its side.
    const Edge edges[4] = {{{0.5f, 1.0f}, {w, thickness}},
                           {{0.5f, 0.0f}, {w, thickness}},
                           {{0.0f, 0.5f}, {thickness, h}},
                           {{1.0f, 0.5f}, {thickness, h}}};
    for (const Edge& e : edges) {
        Image& line = image(panel, "Outline", e.anchor, {0.0f, 0.0f}, e.size, color);
        // The strips lie over the panel. Left as pointer targets, they could stop a tap meant for
        // something beneath them.
        line.raycastTarget = false;
    }
}

Text& UiFactory::text(GameObject& parent, const std::string& name, const std::string& content,
                      Vec2 anchor, Vec2 position, Vec2 size, float fontSize, TextAnchor alignment) {
    Text& t = child(parent, name, anchor, position, size).addComponent<Text>();
    t.text = content;
    t.fontSize = fontSize;
    t.alignment = alignment;
    return t;
}

// Takes no alignment, so the label keeps RichText's own UpperLeft, while text() centres unless
// told otherwise.
RichText& UiFactory::richText(GameObject& parent, const std::string& name,
                              const std::string& content, Vec2 anchor, Vec2 position, Vec2 size,
                              float fontSize) {
    RichText& t = child(parent, name, anchor, position, size).addComponent<RichText>();
    t.text = content;
    t.fontSize = fontSize;
    return t;
}

Button& UiFactory::button(GameObject& parent, const std::string& name, const std::string& label,
                          Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
    GameObject& go = child(parent, name, anchor, position, size);
    // No Image is added, so the painter fills the rectangle with the button's own colour and
    // corner radius until the caller adds one.
    Button& b = go.addComponent<Button>();
    if (!label.empty()) {
        GameObject& lg = go.scene().createObject("Text", &go);
        // The label's rectangle is the button's, so centring the text in it centres it on the
        // button, and long labels wrap at the button's width.
        lg.addComponent<RectTransform>().stretch();
        Text& t = lg.addComponent<Text>();
        t.text = label;
        t.fontSize = fontSize;
        t.alignment = TextAnchor::MiddleCenter;
    }
    return b;
}

}  // namespace engine
