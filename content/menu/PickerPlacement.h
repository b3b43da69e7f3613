#pragma once
// Keeps the sliding colour picker on a spot of the paint panel, at the panel's scale. The picker is
// placed and sized in GUI pixels (top-left origin) while the panel is laid out in canvas units
// that scale with the screen, so every frame the corner is taken from the spot's rectangle on
// screen and the open square from the spot's size: on a small or portrait screen the open picker
// then stays inside the paint panel instead of spilling over the texture picker and off the edge.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/paint/ColorPicker.h"

namespace content {

class PickerPlacement : public engine::Component {
  public:
    engine::Ref<game::ColorPicker> picker;
    engine::Ref<engine::RectTransform> spot;  // the closed square, in canvas units
    float openPerClosed = 10.0f;              // the open square's edge over the spot's edge
    float leastClosedPixels = 20.0f;          // the closed square stays big enough to tap

    void update() override;
};

}  // namespace content
