/*
 * Hands a colour, from a direct call or the named method, to the body material.
 */
#include "game/paint/CarColor.h"

namespace game {

CarColor::CarColor() {
    registerMethod("setColor",
                   [this](const engine::MessageArg& a) { setColor(engine::argColor(a)); });
}

void CarColor::setColor(engine::Color c) { materialBodyColor->setColor(c); }

}  // namespace game
