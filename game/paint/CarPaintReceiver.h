#pragma once
// A colour picker's receiver for the garage: answers the panel's ask ("OnGetColor") with the paint
// of the car on show, so the panel opens showing that car's colour, and keeps the last colour the
// panel applied ("OnSetNewColor"). The panel paints the car itself; this only answers.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class CarPaintReceiver : public engine::Component {
  public:
    CarPaintReceiver();

    engine::Color lastApplied{0.0f, 0.0f, 0.0f, 0.0f};
    int appliedCount = 0;

    void OnGetColor(const engine::MessageArg& asker);
    void OnSetNewColor(const engine::Color& c);
};

}  // namespace game
