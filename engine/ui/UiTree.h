#pragma once
// One frame's layout of every active canvas: the widgets in draw order with their rectangles on
// screen. Drawing, hit testing and the script queries all read the same list, so what is drawn is
// what a tap hits.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RichText;
class Text;

struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    RectPlacement place;
    Vec2 pivot01{0.5f};
    float angle = 0.0f;                  // degrees, counter-clockwise
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // inherited dimming of a disabled button's subtree
    Image* image = nullptr;
    Text* text = nullptr;
    RichText* richText = nullptr;
    Button* button = nullptr;  // a button on this very object
    Button* owner = nullptr;   // the nearest button on this object or above it
};

class UiTree {
  public:
    // Lays out every active, enabled root canvas for the current screen.
    void build();
    const std::vector<UiNode>& nodes() const { return nodes_; }

    // The topmost active interactable button under a screen point (pixels, bottom-left origin).
    // A non-interactable button lets the pointer through to what lies below; an image that catches
    // the pointer and belongs to no button stops it.
    Button* hitTest(Vec2 screenPoint) const;
    // Whether the node's rectangle (turned by its angle) contains the point.
    static bool contains(const UiNode& node, Vec2 screenPoint);

  private:
    void visit(GameObject& object, Canvas* canvas, const RectPlacement& parent,
               const Quat& parentRotation, bool rotated, Color tint, Button* owner);

    // The UI components of an object, found once: objects only ever gain components, so the list
    // stays right while the object (same id and generation) has the same number of them.
    struct Parts {
        uint32_t generation = 0;
        size_t componentCount = 0;
        RectTransform* rect = nullptr;
        Image* image = nullptr;
        Text* text = nullptr;
        RichText* richText = nullptr;
        Button* button = nullptr;
    };
    const Parts& partsOf(GameObject& object);

    std::vector<UiNode> nodes_;
    std::vector<Canvas*> roots_;
    std::vector<Parts> parts_;  // by object slot index
};

}  // namespace engine
