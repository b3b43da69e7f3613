/*
 * Finds a widget's rectangle on screen by climbing to its outermost canvas and then applying one
 * layout step per ancestor on the way back down. The rectangle and point queries repeat that walk
 * on each call and cache nothing, so they follow the current anchors and screen size. Canvas units
 * are multiplied by the canvas scale to get pixels and pixels are divided by it to get back.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float zAngleDegrees(const Quat& q) {
    // An unturned object gives exactly 0, the value mapToLocal tests for before it does any
    // trigonometry.
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) return 0.0f;
    Vec3 x = q * Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(x.y, x.x));
}

void RectTransform::stretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

void RectTransform::place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    anchoredPosition = position;
    sizeDelta = size;
}

// Anchors pick a span in the parent, sizeDelta widens it and the pivot fixes the position. With an
// 800x600 parent at the origin, scale 2, anchors and pivot 0.5, sizeDelta 100x100 and
// anchoredPosition (10, 0), the size is 200x200, the pivot lands at (420, 300) and the corner at
// (320, 200).
RectPlacement RectTransform::placeIn(const RectPlacement& parent) const {
    const float s = parent.scale;
    Vec2 pmin = parent.rect.min();
    Vec2 psize = parent.rect.size();
    Vec2 aMin = pmin + anchorMin * psize;
    Vec2 aMax = pmin + anchorMax * psize;
    Vec2 span = aMax - aMin;
    Vec2 size = span + sizeDelta * s;
    Vec2 pivotPos = aMin + span * pivot + anchoredPosition * s;
    Vec2 min = pivotPos - size * pivot;
    return RectPlacement{Rect(min.x, min.y, size.x, size.y), pivotPos, s};
}

RectPlacement RectTransform::placement() const {
    // The outermost canvas above this object fills the screen; everything below it nests.
    std::vector<const GameObject*> chain;
    const Canvas* rootCanvas = nullptr;
    size_t rootIndex = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        chain.push_back(&go);
        // Each canvas found higher up replaces the last, so the outermost one remains and a nested
        // canvas is laid out like an ordinary child.
        if (const Canvas* c = go.getComponent<Canvas>()) {
            rootCanvas = c;
            rootIndex = chain.size() - 1;
        }
    }
    const float sw = static_cast<float>(Screen::width());
    const float sh = static_cast<float>(Screen::height());
    RectPlacement p{Rect(0.0f, 0.0f, sw, sh), Vec2(sw * 0.5f, sh * 0.5f),
                    rootCanvas ? rootCanvas->scale() : 1.0f};
    size_t start = chain.size();
    if (rootCanvas) {
        start = rootIndex;  // the canvas object itself fills the screen
        if (chain[rootIndex] == &gameObject()) return p;
    }
    // The chain runs from this object upwards, so counting down places parents before children. An
    // object without a RectTransform is passed over, and its children are laid out in the nearest
    // placed rectangle above.
    for (size_t i = start; i-- > 0;) {
        if (const RectTransform* rt = chain[i]->getComponent<RectTransform>()) p = rt->placeIn(p);
    }
    return p;
}

Rect RectTransform::screenRect() const { return placement().rect; }

Rect RectTransform::rect() const {
    RectPlacement p = placement();
    float w = p.rect.width / p.scale;
    float h = p.rect.height / p.scale;
    return Rect(-pivot.x * w, -pivot.y * h, w, h);
}

float RectTransform::rotationZ() const { return zAngleDegrees(transform().rotation()); }

bool RectTransform::mapToLocal(const RectPlacement& p, Vec2 pivot01, float rotationDeg,
                               Vec2 screenPoint, Vec2& local) {
    Vec2 d = screenPoint - p.pivot;
    // Turns the point back by the widget's angle, so the test below can use an unturned rectangle
    // around the pivot.
    if (rotationDeg != 0.0f) {
        float a = glm::radians(-rotationDeg);
        float c = std::cos(a), s = std::sin(a);
        d = Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
    local = d / p.scale;
    float w = p.rect.width / p.scale;
    float h = p.rect.height / p.scale;
    Rect localRect(-pivot01.x * w, -pivot01.y * h, w, h);
    return localRect.contains(local);
}

bool RectTransform::screenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
    return mapToLocal(placement(), pivot, rotationZ(), screenPoint, local);
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    return screenPointToLocalPoint(screenPoint, local);
}

}  // namespace engine
