#pragma once
// The paint panel's controls (inside `PaintPanel`): the ten palette buttons, the texture colour
// picker image `ColorPickImage` (its read-out `ColorPickReadout` goes onto the developer overlay),
// and one sliding colour-picker panel whose
// receiver answers its ask and set messages. All of them paint the car on show, the active
// showroom car tagged "CarColor".
namespace engine {
class GameObject;
}

namespace content {

void buildPaintControls(engine::GameObject& paintPanel, engine::GameObject& developerOverlay);

}  // namespace content
