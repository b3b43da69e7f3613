#pragma once
// Where the keyboard or controller focus goes among a screen's buttons, by geometry alone: the
// first focus and the next one in a direction. Rectangles are screen rectangles (y up); indices
// are into the caller's list.
//
// First focus: the first in reading order, the highest top edge and then the leftmost, the earliest
// on ties.
// A move goes to the button whose centre lies past the current centre in that direction and that
// is closest, counting a sideways gap between the two rectangles twice: a button straight across
// wins over a nearer one off to the side. With nothing in that direction the focus stays.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

enum class FocusMove { Up, Down, Left, Right };

std::optional<size_t> firstFocus(const std::vector<Rect>& buttons);
std::optional<size_t> nextFocus(const std::vector<Rect>& buttons, size_t from, FocusMove move);

}  // namespace engine
