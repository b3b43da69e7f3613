#pragma once
// The lookup every paint tool does before it paints: the active object tagged "CarColor" and its
// paint target, and painting that target when it names a material.
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/paint/CarColor.h"

namespace game {

struct PaintTarget {
    engine::Ref<engine::GameObject> player;
    engine::Ref<CarColor> customizations;

    // The car on show now; both empty when no active object carries the tag.
    static PaintTarget find();
    // Whether there is a target that names a live material.
    static bool canPaint(const engine::Ref<CarColor>& target);
    // Sets the material's colour; false (and nothing changed) without a target or material.
    static bool paint(const engine::Ref<CarColor>& target, const engine::Color& c);
};

}  // namespace game
