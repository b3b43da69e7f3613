#pragma once
// An axis-aligned box: the extent of a mesh, used for culling and for placing blob shadows.
#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3(0.0f) : max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    void encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void encapsulate(const Bounds& b) {
        if (b.empty()) return;
        encapsulate(b.min);
        encapsulate(b.max);
    }
    // The box around this box after a transform (all eight corners).
    Bounds transformed(const Mat4& m) const {
        Bounds out;
        if (empty()) return out;
        for (int i = 0; i < 8; ++i) {
            Vec3 c{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
            out.encapsulate(Vec3(m * Vec4(c, 1.0f)));
        }
        return out;
    }
};

}  // namespace engine
