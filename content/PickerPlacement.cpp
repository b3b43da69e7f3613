/*
 * Copies the spot's top-left corner to the picker, flipping y: height 720 and yMax 700 give 20.
 */
#include "content/PickerPlacement.h"

#include "engine/input/Screen.h"

namespace content {

void PickerPlacement::update() {
    const engine::Rect r = spot->screenRect();  // pixels, bottom-left origin
    picker->startPos = engine::Vec2(r.x, static_cast<float>(engine::Screen::height()) - r.yMax());
}

}  // namespace content
