/*
 * Looks up the tagged car and recolours its body material; paint() makes its own check, so callers
 * may pass an empty reference.
 */
#include "game/paint/PaintTarget.h"

#include "engine/scene/World.h"
#include "game/paint/PaintTag.h"

namespace game {

PaintTarget PaintTarget::find() {
    PaintTarget t;
    if (engine::GameObject* o = engine::findWithTag(kCarColorTag)) {
        t.player = engine::Ref<engine::GameObject>(o);
        t.customizations = engine::Ref<CarColor>(o->getComponent<CarColor>());
    }
    return t;
}

bool PaintTarget::canPaint(const engine::Ref<CarColor>& target) {
    CarColor* c = target.get();
    return c && c->materialBodyColor;
}

bool PaintTarget::paint(const engine::Ref<CarColor>& target, const engine::Color& c) {
    // This has to come first, as the next line dereferences both the target and its material.
    if (!canPaint(target)) return false;
    target->materialBodyColor->setColor(c);
    return true;
}

}  // namespace game
