/*
 * Flattens the object hierarchy into a list of widgets and answers point queries on it. build()
 * sorts the root canvases and visit() walks each one depth first, parent before children, handing
 * down placement, rotation, tint and nearest button. Later nodes therefore lie on top, and
 * hitTest() reads the list backwards to meet them first. Nodes hold raw pointers, so they must not
 * be used once their objects are destroyed.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Starts at the parent, so a canvas on the object itself does not count. The enabled flag of a
// canvas found above is not consulted.
bool hasCanvasAbove(const GameObject& go) {
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return true;
    return false;
}

Color mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void UiTree::build() {
    nodes_.clear();
    roots_.clear();
    for (Canvas* c : Canvas::all()) {
        if (!c->enabled()) continue;
        const GameObject& go = c->gameObject();
        // A nested canvas is reached by visit() from its root; taking it as a root too would list
        // its widgets twice.
        if (!go.activeInHierarchy() || hasCanvasAbove(go)) continue;
        roots_.push_back(c);
    }
    // Ascending order puts higher canvases later in nodes_; equal sort orders fall back to
    // creation order.
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->creationSerial() < b->creationSerial();
    });
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    for (Canvas* c : roots_) {
        RectPlacement screen{Rect(0.0f, 0.0f, w, h), Vec2(w * 0.5f, h * 0.5f), c->scaleFor(w, h)};
        GameObject& go = c->gameObject();
        Quat rot = go.transform().rotation();
        visit(go, c, screen, rot, rot != kIdentity, Color(1.0f, 1.0f, 1.0f, 1.0f), nullptr);
    }
}

const UiTree::Parts& UiTree::partsOf(GameObject& go) {
    const ObjectId id = go.objectId();
    // The spare 64 entries save a resize for each new object: index 100 in an empty table makes
    // 164 entries.
    if (id.index >= parts_.size()) parts_.resize(id.index + 64);
    Parts& p = parts_[id.index];
    if (p.generation == id.generation && p.componentCount == go.components().size()) return p;
    p = Parts{};
    p.generation = id.generation;
    p.componentCount = go.components().size();
    for (const auto& c : go.components()) {
        auto* u = dynamic_cast<UiComponent*>(c.get());
        if (!u) continue;
        switch (u->uiKind()) {
            case UiKind::RectTransform:
                if (!p.rect) p.rect = static_cast<RectTransform*>(u);
                break;
            case UiKind::Image:
                if (!p.image) p.image = static_cast<Image*>(u);
                break;
            case UiKind::Text:
                if (!p.text) p.text = static_cast<Text*>(u);
                break;
            case UiKind::RichText:
                if (!p.richText) p.richText = static_cast<RichText*>(u);
                break;
            case UiKind::Button:
                if (!p.button) p.button = static_cast<Button*>(u);
                break;
            case UiKind::Canvas:
                break;
        }
    }
    return p;
}

template <class T>
static T* ifEnabled(T* c) {
    // Tested on every build rather than cached, because switching a component on or off leaves the
    // component count unchanged.
    return c && c->enabled() ? c : nullptr;
}

void UiTree::visit(GameObject& go, Canvas* canvas, const RectPlacement& parent,
                   const Quat& parentRotation, bool rotated, Color tint, Button* owner) {
    UiNode node;
    node.object = &go;
    node.canvas = canvas;
    node.place = parent;
    // This reference must be used up before the recursion below, where partsOf() may resize parts_
    // and move its entries.
    const Parts& parts = partsOf(go);
    RectTransform* rt = ifEnabled(parts.rect);
    node.image = ifEnabled(parts.image);
    node.text = ifEnabled(parts.text);
    node.richText = ifEnabled(parts.richText);
    node.button = ifEnabled(parts.button);
    // The root canvas fills the screen whatever its own rectangle says.
    bool isRoot = &go == &canvas->gameObject();
    if (rt && !isRoot) {
        node.place = rt->placeIn(parent);
        node.pivot01 = rt->pivot;
    }
    Quat rotation = parentRotation;
    // Once set, the flag holds for the whole subtree, so a child without a turn of its own still
    // gets its parent's angle.
    if (!isRoot && go.transform().localRotation != kIdentity) {
        rotation = parentRotation * go.transform().localRotation;
        rotated = true;
    }
    if (rotated) node.angle = zAngleDegrees(rotation);
    if (node.button) {
        owner = node.button;
        // Tints multiply down the tree: two nested disabled buttons with alpha 0.5 leave 0.25.
        if (!node.button->interactable) tint = mul(tint, node.button->disabledTint);
    }
    node.owner = owner;
    node.tint = tint;
    // An object without widgets gets no node, yet its rectangle still places its children.
    if (node.image || node.text || node.richText || node.button) nodes_.push_back(node);
    const RectPlacement here = node.place;
    for (Transform* child : go.transform().children()) {
        GameObject& cg = child->gameObject();
        // Checking the child's own flag is enough, since the root was active in the hierarchy and
        // inactive branches are never entered.
        if (cg.activeSelf()) visit(cg, canvas, here, rotation, rotated, tint, owner);
    }
}

bool UiTree::contains(const UiNode& node, Vec2 p) {
    Vec2 local;
    return RectTransform::mapToLocal(node.place, node.pivot01, node.angle, p, local);
}

Button* UiTree::hitTest(Vec2 p) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const UiNode& n = *it;
        // Text alone is no target. A raycast image under a button counts for that button, even
        // where it reaches beyond the button's rectangle.
        bool target = n.button || (n.image && n.image->raycastTarget);
        if (!target || !contains(n, p)) continue;
        if (n.owner) {
            if (n.owner->interactable) return n.owner;
            continue;  // a disabled button does not catch the pointer
        }
        return nullptr;  // a picture over everything below
    }
    return nullptr;
}

}  // namespace engine
