#pragma once
// Short-hands for building UI in code, as scene builders do: each makes a child object with a
// RectTransform and the widget, placed by one anchor point (anchor = pivot) in canvas units.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Scene;
class Text;

class UiFactory {
  public:
    // A root object with a Canvas (and a RectTransform filling the screen).
    static Canvas& canvas(Scene& scene, const std::string& name, int sortOrder = 0);
    // A plain child object with a RectTransform that fills `parent`.
    static RectTransform& group(GameObject& parent, const std::string& name);
    static Image& image(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size, const Color& color = Color(1.0f, 1.0f, 1.0f, 1.0f));
    static Text& text(GameObject& parent, const std::string& name, const std::string& content,
                      Vec2 anchor, Vec2 position, Vec2 size, float fontSize = 24.0f,
                      TextAnchor alignment = TextAnchor::MiddleCenter);
    static RichText& richText(GameObject& parent, const std::string& name,
                              const std::string& content, Vec2 anchor, Vec2 position, Vec2 size,
                              float fontSize = 24.0f);
    // A button with a label child named "Text" that fills it (no label when `label` is empty).
    static Button& button(GameObject& parent, const std::string& name, const std::string& label,
                          Vec2 anchor, Vec2 position, Vec2 size, float fontSize = 26.0f);

    // A thin light edge along the four sides of a `size` panel, drawn over it, leaving out
    // `cornerRadius` at each corner: dark panels keep their shape on a dark (night) background.
    static void outline(GameObject& panel, Vec2 size, float cornerRadius,
                        const Color& color = Color(1.0f, 1.0f, 1.0f, 0.3f), float thickness = 2.0f);

    // The object's RectTransform, added when missing.
    static RectTransform& rectOf(GameObject& object);
};

}  // namespace engine
