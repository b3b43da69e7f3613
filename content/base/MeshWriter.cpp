/*
 * Builds flat-coloured shapes by appending vertices and indices to a mesh held by reference, which
 * must outlive the writer. The solids are broken down into quads and single triangles, whose
 * points go through the current transform and whose corners are ordered to face a hint. A new
 * transform or detail affects only what is added later. quad() takes its hint in local space but
 * triangle() in world space, so shapes that call triangle() themselves convert it with placeDir()
 * first. finish() comes last, as nothing earlier updates the bounds.
 */
#include "content/base/MeshWriter.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color;
using engine::Vec3;

void MeshWriter::setTransform(const engine::Mat4& m) {
    transform_ = m;
    // The inverse transpose keeps normals perpendicular under uneven scaling: doubling x turns the
    // normal direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible, so no axis may
    // be scaled to 0.
    normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(m)));
}

Vec3 MeshWriter::place(const Vec3& p) const { return Vec3(transform_ * engine::Vec4(p, 1.0f)); }

Vec3 MeshWriter::placeDir(const Vec3& d) const {
    Vec3 n = normalMatrix_ * d;
    float len = glm::length(n);
    // A direction that shrinks to almost nothing becomes up, which avoids dividing by zero.
    return len > 1e-8f ? n / len : engine::kUp;
}

int MeshWriter::segmentsFor(int asked, int fewest) const {
    if (detail_ >= 1.0f) return asked;
    // With a detail of 0.25, 16 segments become 4, while 8 would become 2 and are raised to a
    // `fewest` of 3. The inner min keeps the result from exceeding what was asked.
    return std::max(std::min(asked, fewest), static_cast<int>(std::lround(asked * detail_)));
}

uint32_t MeshWriter::vertex(const Vec3& p, const Color& c, const Vec3& normal) {
    engine::Vertex v;
    v.position = place(p);
    v.normal = placeDir(normal);
    v.color = c.vec4();
    mesh_.vertices.push_back(v);
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshWriter::triangle(uint32_t a, uint32_t b, uint32_t c, const Vec3& hint) {
    const Vec3& pa = mesh_.vertices[a].position;
    const Vec3& pb = mesh_.vertices[b].position;
    const Vec3& pc = mesh_.vertices[c].position;
    // The cross product points to the side from which a, b, c run anticlockwise. If that is away
    // from the hint, swapping two corners turns the triangle over; a hint lying in its plane
    // leaves the order alone.
    if (glm::dot(glm::cross(pb - pa, pc - pa), hint) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshWriter::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                      const Color& color, const Vec3& hint) {
    // The corners are placed here and pushed directly below; sending them through vertex() would
    // apply the transform twice.
    Vec3 pa = place(a), pb = place(b), pc = place(c), pd = place(d);
    Vec3 worldHint = placeDir(hint);
    // Adds the normals of the triangles at corners a and c, so a slightly bent quad gets an
    // average, and one with a collapsed half still gets a direction from the other half.
    Vec3 n = glm::cross(pb - pa, pd - pa) + glm::cross(pd - pc, pb - pc);
    if (glm::dot(n, worldHint) < 0.0f) n = -n;
    float len = glm::length(n);
    // A quad without area has no normal of its own and takes the hint's.
    n = len > 1e-8f ? n / len : worldHint;
    const uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vec3& p : {pa, pb, pc, pd}) {
        engine::Vertex v;
        v.position = p;
        v.normal = n;
        v.color = color.vec4();
        mesh_.vertices.push_back(v);
    }
    // Split along the diagonal from b to d. Both halves use the quad's final normal as their hint,
    // so they face the same way.
    triangle(base, base + 1, base + 3, n);
    triangle(base + 1, base + 2, base + 3, n);
}

void MeshWriter::box(const Vec3& centre, const Vec3& size, const Color& color) {
    const Vec3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return centre + Vec3(sx * h.x, sy * h.y, sz * h.z);
    };
    // +X, -X, +Y, -Y, +Z, -Z
    quad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), color, {1, 0, 0});
    quad(corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, -1, -1), color,
         {-1, 0, 0});
    quad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), color, {0, 1, 0});
    quad(corner(-1, -1, 1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), color,
         {0, -1, 0});
    quad(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), color, {0, 0, 1});
    quad(corner(1, -1, -1), corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), color,
         {0, 0, -1});
}

void MeshWriter::frustum(const Vec3& base, float rBottom, float rTop, float height, int segments,
                         const Color& color, bool capTop) {
    // Three sides are the fewest that enclose a volume.
    segments = segmentsFor(segments, 3);
    const float step = 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float a0 = step * static_cast<float>(i), a1 = a0 + step, am = a0 + step * 0.5f;
        Vec3 d0(std::cos(a0), 0.0f, std::sin(a0)), d1(std::cos(a1), 0.0f, std::sin(a1));
        // The outward direction at the middle of the side, tilted by the slope: radii 2 and 1 over
        // a height of 2 give a rise of 0.5. It only serves as a hint, so it need not have unit
        // length. The max avoids dividing by a zero height.
        Vec3 out(std::cos(am), (rBottom - rTop) / std::max(height, 1e-3f), std::sin(am));
        Vec3 b0 = base + d0 * rBottom, b1 = base + d1 * rBottom;
        Vec3 t0 = base + Vec3(0, height, 0) + d0 * rTop, t1 = base + Vec3(0, height, 0) + d1 * rTop;
        // With the top radius near zero, t0 and t1 meet, so the side becomes one triangle and
        // needs no cap. The underside is left open in both cases.
        if (rTop > 1e-4f) {
            quad(b0, b1, t1, t0, color, out);
            if (capTop) {
                Vec3 c = base + Vec3(0, height, 0);
                // Each segment adds its own slice of the lid, from the centre to the rim; the
                // vertices take the default normal, up.
                uint32_t i0 = vertex(c, color), i1 = vertex(t0, color), i2 = vertex(t1, color);
                triangle(i0, i1, i2, placeDir(engine::kUp));
            }
        } else {
            Vec3 apex = base + Vec3(0, height, 0);
            Vec3 n = glm::normalize(glm::cross(b1 - b0, apex - b0));
            if (glm::dot(n, out) < 0.0f) n = -n;
            uint32_t i0 = vertex(b0, color, n), i1 = vertex(b1, color, n),
                     i2 = vertex(apex, color, n);
            triangle(i0, i1, i2, placeDir(n));
        }
    }
}

void MeshWriter::blob(const Vec3& centre, float radius, float squash, int segments,
                      const Color& color) {
    // A UV sphere with few rings: it reads as a tree crown or a boulder at a distance.
    segments = segmentsFor(segments, 4);
    // Eight segments give four rings. With the minimum of two, there are only the bands that touch
    // the poles.
    const int rings = std::max(2, segments / 2);
    auto pointAt = [&](int ring, int seg) {
        // Ring 0 is the top pole and ring `rings` the bottom one, where all segments share a
        // single point.
        float v = static_cast<float>(M_PI) * static_cast<float>(ring) / static_cast<float>(rings);
        float u = 2.0f * static_cast<float>(M_PI) * static_cast<float>(seg) /
                  static_cast<float>(segments);
        return centre + Vec3(std::sin(v) * std::cos(u) * radius, std::cos(v) * radius * squash,
                             std::sin(v) * std::sin(u) * radius);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Vec3 a = pointAt(r, s), b = pointAt(r, s + 1), c = pointAt(r + 1, s + 1),
                 d = pointAt(r + 1, s);
            Vec3 out = (a + b + c + d) * 0.25f - centre;
            // At the top pole a and b coincide, and in the last band c and d do, so each gets one
            // triangle in place of a quad with a collapsed edge.
            if (r == 0) {
                uint32_t i0 = vertex(a, color), i1 = vertex(c, color), i2 = vertex(d, color);
                Vec3 n = placeDir(out);
                // The normal is already in world space; passing it to vertex() would transform it
                // a second time.
                for (uint32_t i : {i0, i1, i2}) mesh_.vertices[i].normal = n;
                triangle(i0, i1, i2, n);
            } else if (r == rings - 1) {
                uint32_t i0 = vertex(a, color), i1 = vertex(b, color), i2 = vertex(c, color);
                Vec3 n = placeDir(out);
                for (uint32_t i : {i0, i1, i2}) mesh_.vertices[i].normal = n;
                triangle(i0, i1, i2, n);
            } else {
                quad(a, b, c, d, color, out);
            }
        }
    }
}

void MeshWriter::finish() { mesh_.recalculateBounds(); }

}  // namespace content
