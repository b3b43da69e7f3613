/*
 * Turns debug shapes into line segments appended to one shared static list. Rays, boxes and
 * spheres all go through line(), so its enabled check and its cap apply to every segment, and a
 * shape that reaches the cap is left partly drawn.
 */
#include "engine/render/Gizmos.h"

#include <cmath>

namespace engine {

void Gizmos::line(const Vec3& a, const Vec3& b, const Color& color) {
    if (!enabled || lines_.size() >= maxLines) return;
    lines_.push_back({a, b, color});
}

void Gizmos::ray(const Vec3& from, const Vec3& direction, const Color& color) {
    line(from, from + direction, color);
}

// Bits 0, 1 and 2 of a corner number pick the positive side on x, y and z. Drawing only towards a
// set bit yields each edge once: corner 1 joins 3 and 5, corner 7 starts none.
void Gizmos::wireBox(const Vec3& c, const Vec3& size, const Color& color) {
    const Vec3 h = size * 0.5f;
    auto corner = [&](int i) {
        return c + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // Edges join corners that differ in exactly one axis bit.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) line(corner(i), corner(i | bit), color);
}

// Adds three lines per segment, so the default 24 segments cost 72 of maxLines. Fewer than 3 would
// not enclose an area.
void Gizmos::wireSphere(const Vec3& c, float r, const Color& color, int segments) {
    if (segments < 3) segments = 3;
    const float step = 6.28318531f / segments;
    for (int i = 0; i < segments; ++i) {
        float a0 = i * step, a1 = (i + 1) * step;
        Vec2 p0{std::cos(a0) * r, std::sin(a0) * r}, p1{std::cos(a1) * r, std::sin(a1) * r};
        line(c + Vec3(p0.x, p0.y, 0), c + Vec3(p1.x, p1.y, 0), color);
        line(c + Vec3(p0.x, 0, p0.y), c + Vec3(p1.x, 0, p1.y), color);
        line(c + Vec3(0, p0.x, p0.y), c + Vec3(0, p1.x, p1.y), color);
    }
}

}  // namespace engine
