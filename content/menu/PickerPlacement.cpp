#include "content/menu/PickerPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"

namespace content {

void PickerPlacement::update() {
    const engine::Rect r = spot->screenRect();  // pixels, bottom-left origin
    game::ColorPicker& p = *picker;
    p.startPos = engine::Vec2(r.x, static_cast<float>(engine::Screen::height()) - r.yMax());
    p.sizeHidden = static_cast<int32_t>(std::lround(std::max(r.width, leastClosedPixels)));
    p.sizeFull = static_cast<int32_t>(std::lround(r.width * openPerClosed));
    // A resting panel follows a change of screen size at once; a sliding one reaches the new
    // size by its own slide.
    if (p.mState == game::ESTATE::Hidden) p.sizeCurr = static_cast<float>(p.sizeHidden);
    if (p.mState == game::ESTATE::Showed) p.sizeCurr = static_cast<float>(p.sizeFull);
}

}  // namespace content
