#pragma once
// Where a widget sits: anchors in its parent's rectangle, a pivot, an offset and a size, all in
// canvas units. The rectangle on screen is in pixels with the origin at the bottom-left, like the
// pointer's screen position, so game code can map the pointer straight into a widget (no camera:
// the UI is drawn over the whole screen).
//
// Rotation: the object's Transform rotation about z turns the widget's drawing and its pointer
// mapping about the pivot (a tachometer needle sets it). Children are laid out unturned.
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiComponent.h"

namespace engine {

// A laid-out rectangle: screen pixels (bottom-left origin) and pixels per canvas unit.
struct RectPlacement {
    Rect rect;
    Vec2 pivot{0.0f};  // pivot point on screen
    float scale = 1.0f;
};

class RectTransform : public UiComponent {
  public:
    RectTransform() : UiComponent(UiKind::RectTransform) {}

    Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};          // 0..1 of this rectangle
    Vec2 anchoredPosition{0.0f};     // pivot relative to the anchor point, canvas units
    Vec2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span, canvas units

    // Fills the parent (anchors 0..1, no offset, no extra size).
    void stretch();
    // Anchored at one point of the parent (both anchors there) with the pivot at the same place.
    void place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);

    // The rectangle in canvas units relative to the pivot (x, y = its bottom-left corner).
    Rect rect() const;
    // The rectangle on screen, pixels, bottom-left origin (before rotation).
    Rect screenRect() const;
    RectPlacement placement() const;
    // Degrees about z of the object's world rotation, counter-clockwise positive.
    float rotationZ() const;

    // Maps a screen point (pixels, bottom-left origin) into this rectangle's local coordinates,
    // canvas units measured from the pivot. Returns whether the point lies inside the rectangle
    // (low edges inside, high edges outside); `local` is filled either way.
    bool screenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    // Layout step: this rectangle inside a parent placed at `parent`.
    RectPlacement placeIn(const RectPlacement& parent) const;
    // The same mapping for a placement and rotation already computed.
    static bool mapToLocal(const RectPlacement& p, Vec2 pivot01, float rotationDeg,
                           Vec2 screenPoint, Vec2& local);
};

// Counter-clockwise angle about z, degrees, of a rotation (how the x axis turns in the xy plane).
float zAngleDegrees(const Quat& q);

}  // namespace engine
