#pragma once
// An axis-aligned rectangle: a corner (x, y) and a size. Which corner depends on the space: screen
// rectangles of the UI have y up from the bottom-left, GUI rectangles have y down from the
// top-left.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: the low edges belong to the rectangle, the high edges to its neighbour, so two
    // rectangles that share an edge never both contain a point.
    bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Whether the two share any area (touching edges do not count).
    bool overlaps(const Rect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
