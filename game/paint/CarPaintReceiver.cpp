/*
 * Answers a picker's question by looking up the car on show at that moment, so no car reference is
 * kept between calls.
 */
#include "game/paint/CarPaintReceiver.h"

#include "game/paint/ColorPicker.h"
#include "game/paint/PaintTarget.h"

namespace game {

CarPaintReceiver::CarPaintReceiver() {
    registerMethod("OnGetColor", [this](const engine::MessageArg& a) { OnGetColor(a); });
    registerMethod("OnSetNewColor",
                   [this](const engine::MessageArg& a) { OnSetNewColor(engine::argColor(a)); });
}

void CarPaintReceiver::OnGetColor(const engine::MessageArg& asker) {
    ColorPicker* picker = engine::argObject<ColorPicker>(asker);
    // The argument must carry the asking picker; without one there is nobody to answer.
    if (!picker) return;
    // Without a car on show the panel keeps its own colour.
    PaintTarget t = PaintTarget::find();
    // This check has to come before the next line, which dereferences both the component and its
    // material.
    if (!PaintTarget::canPaint(t.customizations)) return;
    picker->NotifyColor(t.customizations->materialBodyColor->color());
}

void CarPaintReceiver::OnSetNewColor(const engine::Color& c) {
    lastApplied = c;
    // The count tells apart two applications of the same colour, which lastApplied alone cannot.
    ++appliedCount;
}

}  // namespace game
