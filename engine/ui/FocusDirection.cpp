/*
 * Picks a button by scanning the rectangles once, with no state kept between calls; both functions
 * return indices into the caller's list, and empty only when there is nothing valid to start from.
 */
#include "engine/ui/FocusDirection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The empty space between [aMin, aMax] and [bMin, bMax]; 0 when they overlap.
float gap(float aMin, float aMax, float bMin, float bMax) {
    return std::max({0.0f, bMin - aMax, aMin - bMax});
}

}  // namespace

std::optional<size_t> firstFocus(const std::vector<Rect>& buttons) {
    std::optional<size_t> best;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!best) {
            best = i;
            continue;
        }
        const Rect& a = buttons[i];
        const Rect& b = buttons[*best];
        const bool higher = a.yMax() > b.yMax() + 0.5f;
        const bool level = std::fabs(a.yMax() - b.yMax()) <= 0.5f;
        // Tops within half a pixel count as one row, so rounding in the layout does not outrank
        // the left-to-right order.
        if (higher || (level && a.x < b.x - 0.5f)) best = i;
    }
    return best;
}

std::optional<size_t> nextFocus(const std::vector<Rect>& buttons, size_t from, FocusMove move) {
    if (from >= buttons.size()) return std::nullopt;
    const Rect& a = buttons[from];
    const Vec2 ac = a.center();
    const bool vertical = move == FocusMove::Up || move == FocusMove::Down;
    const float sign = (move == FocusMove::Up || move == FocusMove::Right) ? 1.0f : -1.0f;
    std::optional<size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i == from) continue;
        const Rect& b = buttons[i];
        const Vec2 bc = b.center();
        const float along = sign * (vertical ? bc.y - ac.y : bc.x - ac.x);
        if (along < 0.5f) continue;  // level with the focus or behind it
        const float across =
            vertical ? gap(a.x, a.xMax(), b.x, b.xMax()) : gap(a.y, a.yMax(), b.y, b.yMax());
        // A button 300 px straight ahead scores 300; one 200 px ahead with a 60 px sideways gap
        // scores 200 + 2 * 60 = 320 and loses.
        const float score = along + 2.0f * across;
        // Strictly less, so on equal scores the earlier button in the list stays.
        if (score < bestScore) best = i, bestScore = score;
    }
    return best ? best : std::optional<size_t>(from);
}

}  // namespace engine
