#pragma once
// Keeps the sliding colour picker's corner on a spot of the paint panel. The picker is placed in
// GUI pixels (top-left origin) while the panel is laid out in canvas units that scale with the
// screen, so the corner is taken from the spot's rectangle on screen every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/paint/ColorPicker.h"

namespace content {

class PickerPlacement : public engine::Component {
  public:
    engine::Ref<game::ColorPicker> picker;
    engine::Ref<engine::RectTransform> spot;

    void update() override;
};

}  // namespace content
