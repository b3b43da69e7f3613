#pragma once
// Keeps a corner- or edge-anchored widget inside the screen's safe area: its offset from the
// anchor grows by the inset on each side it is anchored to (a top-right pause button moves left
// by the right inset and down by the top one). Widgets anchored in the middle of an axis do not
// move along it. Other code may still place the widget; the next frame adds the insets to that.
#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class SafeAreaAnchor : public Component {
  public:
    void update() override;

    // The offset, canvas units, for a widget anchored at `anchor` (0..1 of its parent), with the
    // insets in pixels and `scale` pixels per canvas unit.
    static Vec2 offsetFor(Vec2 anchor, const ScreenInsets& insets, float scale);

  private:
    Vec2 applied_{0.0f};  // the offset added last time
    Vec2 written_{0.0f};  // the position written last time
    bool wrote_ = false;
};

}  // namespace engine
