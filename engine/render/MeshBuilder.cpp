/*
 * Builds simple solids, grids and road ribbons as vertex and index arrays, and merges placed
 * meshes into one. The shapes add their vertices through addVertex() and then join them by index
 * through addTriangle() and addQuad(), which fix the winding from the first vertex's normal.
 * Normals must therefore be set and point outward before any triangle is added. merge() copies
 * existing triangles instead, and corrects the winding itself for mirrored parts. Bounds are
 * computed last, once all the vertices are in place.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

uint32_t addVertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv, const Color& c) {
    m.vertices.push_back({p, n, uv, c.vec4()});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound counter-clockwise around the first vertex's normal, whatever order the
// caller listed the corners in; this keeps every builder's faces pointing outward.
void addTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = m.vertices[a].position;
    Vec3 face = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
    // A triangle without area has a zero cross product and keeps the caller's order.
    if (glm::dot(face, m.vertices[a].normal) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// The corners must run around the edge of the quad, in either direction, since it is split along a
// to c. Both triangles start at a, so its normal decides the winding of both.
void addQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    addTriangle(m, a, b, c);
    addTriangle(m, a, c, d);
}

// The result is at right angles to kUp, so it stays level on a slope. A tangent parallel to kUp
// has no sideways direction and falls back to kRight.
Vec3 horizontalRight(const Vec3& tangent) {
    Vec3 r = glm::cross(tangent, kUp);
    float len = glm::length(r);
    return len > 1e-6f ? r / len : kRight;
}
}  // namespace

Mesh MeshBuilder::box(const Vec3& size, const Color& color) {
    Mesh m("Box");
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        uint32_t idx[4];
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            // The face normal and its two edge directions add up to a corner of a cube reaching
            // from -1 to 1, which the half size then scales. For size (2, 4, 6), the first corner
            // of the first face is (1, -1, 1) * (1, 2, 3) = (1, -2, 3). Each face has its own four
            // vertices, so the edges stay sharp.
            Vec3 p = (f.n + f.u * corners[i].x + f.v * corners[i].y) * h;
            idx[i] = addVertex(m, p, f.n, (corners[i] + 1.0f) * 0.5f, color);
        }
        addQuad(m, idx[0], idx[1], idx[2], idx[3]);
    }
    m.recalculateBounds();
    return m;
}

Mesh MeshBuilder::cylinder(float radius, float width, int segments, const Color& color) {
    Mesh m("Cylinder");
    // Fewer than three segments would enclose no volume.
    segments = std::max(3, segments);
    const float hx = width * 0.5f;
    // Side: a ring at each end; the seam vertices are doubled so u can run 0..1.
    const uint32_t side = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float a = t * 2.0f * kPi;
        Vec3 n{0.0f, std::cos(a), std::sin(a)};
        addVertex(m, Vec3(-hx, 0, 0) + n * radius, n, {t, 0.0f}, color);
        addVertex(m, Vec3(hx, 0, 0) + n * radius, n, {t, 1.0f}, color);
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices lie in pairs, one per end, so a + 2 and a + 3 are the next pair around. The
        // doubled seam pair means the last segment needs no wrap.
        uint32_t a = side + 2 * i;
        addQuad(m, a, a + 1, a + 3, a + 2);
    }
    // End caps.
    for (float sx : {-1.0f, 1.0f}) {
        // The caps need their own rings because their normals point along the axis. With 24
        // segments the side has 50 vertices and each cap 25, 100 in all.
        Vec3 n{sx, 0.0f, 0.0f};
        uint32_t centre = addVertex(m, Vec3(sx * hx, 0, 0), n, {0.5f, 0.5f}, color);
        uint32_t ring = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i < segments; ++i) {
            float a = static_cast<float>(i) / segments * 2.0f * kPi;
            Vec3 p{sx * hx, std::cos(a) * radius, std::sin(a) * radius};
            addVertex(m, p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, color);
        }
        // The cap ring has no doubled vertex, so the modulo joins the last triangle to the first.
        for (int i = 0; i < segments; ++i)
            addTriangle(m, centre, ring + i, ring + (i + 1) % segments);
    }
    m.recalculateBounds();
    return m;
}

Mesh MeshBuilder::plane(float width, float depth, int cellsX, int cellsZ, float uvTile,
                        const Color& color) {
    Mesh m("Plane");
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            float fx = static_cast<float>(x) / cellsX, fz = static_cast<float>(z) / cellsZ;
            Vec3 p{(fx - 0.5f) * width, 0.0f, (fz - 0.5f) * depth};
            // With a tile length the coordinates follow position from the centre: a 40 m width
            // with uvTile 10 runs from -2 to 2. Otherwise they span 0 to 1, with v falling as z
            // grows.
            Vec2 uv = uvTile > 0.0f ? Vec2(p.x, -p.z) / uvTile : Vec2(fx, 1.0f - fz);
            addVertex(m, p, kUp, uv, color);
        }
    }
    const uint32_t row = static_cast<uint32_t>(cellsX + 1);
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // Vertices are stored row by row. With cellsX = 2 a row has 3, so the cell at x = 1, z
            // = 1 starts at 4 and uses 4, 5, 8 and 7.
            uint32_t a = z * row + x;
            addQuad(m, a, a + 1, a + row + 1, a + row);
        }
    m.recalculateBounds();
    return m;
}

Mesh MeshBuilder::strip(const std::vector<Vec3>& line, float width, const StripOptions& options) {
    Mesh m("Strip");
    // Drop repeated points: they have no direction.
    std::vector<Vec3> pts;
    for (const Vec3& p : line)
        if (pts.empty() || glm::distance(pts.back(), p) > 1e-4f) pts.push_back(p);
    // Two distinct points cannot form a loop, so the strip stays open. If a loop's last point
    // repeats its first, it is removed, because the closing segment already leads back there.
    bool closed = options.closed && pts.size() >= 3;
    if (closed && glm::distance(pts.front(), pts.back()) <= 1e-4f) pts.pop_back();
    // With no direction or no width the result is an empty mesh, not an error.
    if (pts.size() < 2 || width <= 0.0f) return m;

    // A width of 8 gives two cells of 4 m, 10 rounds up to three, and a narrow strip still gets
    // one.
    const int across = options.acrossCells > 0
                           ? options.acrossCells
                           : std::max(1, static_cast<int>(std::lround(width / 4.0f)));
    const float cellLength = width / across;
    const float uvLength = options.uvLength > 0.0f ? options.uvLength : width;
    const size_t n = pts.size();
    const size_t segmentCount = closed ? n : n - 1;

    auto segDir = [&](size_t i) {  // direction of segment i (from point i to the next)
        return glm::normalize(pts[(i + 1) % n] - pts[i]);
    };

    // One row of vertices across the strip. distance is the length travelled along the centre line
    // and becomes v; halfWidth grows at corners.
    struct Section {
        Vec3 centre, tangent, right;
        float halfWidth, distance;
    };
    // How far the mitred inner edge reaches along the segments at each corner: rows closer to a
    // corner than this would cross the corner's row and fold the strip over.
    auto cornerReach = [&](size_t i) {
        // The ends of an open strip have no turn to mitre.
        if (!closed && (i == 0 || i == n - 1)) return 0.0f;
        Vec3 in = segDir((i + n - 1) % n), out = segDir(i % n);
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
        // give NaN.
        float c = std::clamp(glm::dot(horizontalRight(in), horizontalRight(out)), -1.0f, 1.0f);
        float half = std::acos(c) * 0.5f;
        return width * 0.5f * std::tan(std::min(half, 1.05f));  // the mitre is capped at 2× width
    };

    std::vector<Section> sections;
    float distance = 0.0f;
    for (size_t s = 0; s < segmentCount; ++s) {
        const Vec3 a = pts[s], b = pts[(s + 1) % n];
        const float len = glm::distance(a, b);
        const Vec3 dir = segDir(s);
        const int pieces = std::max(1, static_cast<int>(std::lround(len / cellLength)));
        // Say width 8 with 4 m cells, and a 20 m segment between two level right-angle turns. The
        // candidate rows lie at 0, 4, 8, 12 and 16, and each corner reaches 4 * tan(45°) = 4 m.
        // Adding a quarter cell gives limits of 5 and 15, so the rows at 4 and 16 are dropped.
        const float keepFrom = cornerReach(s) + cellLength * 0.25f;
        const float keepTo = len - cornerReach((s + 1) % n) - cellLength * 0.25f;
        // The row at k = 0 is always kept, as it is the corner itself. The segment's end gets no
        // row here: the next segment's first row, or the last row added after the loop, stands
        // there.
        for (int k = 0; k < pieces; ++k) {
            const float along = len * k / pieces;
            if (k > 0 && (along < keepFrom || along > keepTo)) continue;
            Section sec;
            sec.centre = a + (b - a) * (static_cast<float>(k) / pieces);
            sec.distance = distance + along;
            sec.tangent = dir;
            sec.right = horizontalRight(dir);
            sec.halfWidth = width * 0.5f;
            if (k == 0 && (closed || s > 0)) {
                // A corner: bisect the turn and widen so the edges stay parallel to both segments.
                Vec3 prev = segDir((s + n - 1) % n);
                Vec3 t = prev + dir;
                // In a full reversal the two directions cancel out and have no bisector, so the
                // row keeps the plain direction and width.
                if (glm::length(t) > 1e-5f) {
                    sec.tangent = glm::normalize(t);
                    sec.right = horizontalRight(sec.tangent);
                    // c is the cosine of half the turn. A level right-angle turn gives about
                    // 0.707, so a half width of 4 becomes about 5.66; the floor of 0.5 stops
                    // sharper turns at twice the width.
                    float c = glm::dot(sec.right, horizontalRight(dir));
                    sec.halfWidth /= std::max(c, 0.5f);
                }
            }
            sections.push_back(sec);
        }
        distance += len;
    }
    // The last row: the end point of an open strip, or the first row again (with the full distance
    // as v, so the texture runs on across the seam).
    Section last = closed ? sections.front()
                          : Section{pts.back(), segDir(n - 2), horizontalRight(segDir(n - 2)),
                                    width * 0.5f, 0};
    last.distance = distance;
    sections.push_back(last);

    const uint32_t rowSize = static_cast<uint32_t>(across + 1);
    for (const Section& sec : sections) {
        // On a slope the normal leans back with the tangent, while the level right vector keeps
        // the strip from banking.
        Vec3 normal = glm::cross(sec.right, sec.tangent);
        normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : kUp;
        for (int i = 0; i <= across; ++i) {
            float u = static_cast<float>(i) / across;
            Vec3 p = sec.centre + sec.right * ((u - 0.5f) * 2.0f * sec.halfWidth);
            addVertex(m, p, normal, {u, sec.distance / uvLength}, options.color);
        }
    }
    // Joins each row to the next. A closed strip already ends with a copy of its first row, so
    // nothing wraps here.
    for (uint32_t r = 0; r + 1 < sections.size(); ++r)
        for (uint32_t i = 0; i < static_cast<uint32_t>(across); ++i) {
            uint32_t a = r * rowSize + i;
            addQuad(m, a, a + 1, a + rowSize + 1, a + rowSize);
        }
    m.recalculateBounds();
    return m;
}

Mesh MeshBuilder::merge(const std::vector<MeshPart>& parts, bool keepSubmeshes) {
    Mesh out("Merged");
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        const Mesh& src = *part.mesh;
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
        // with scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before it is
        // normalised.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        // A mirroring transform turns the triangles inside out; swap two corners to undo it.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        for (Vertex v : src.vertices) {
            v.position = Vec3(part.transform * Vec4(v.position, 1.0f));
            Vec3 nn = normalMatrix * v.normal;
            v.normal = glm::length(nn) > 1e-12f ? glm::normalize(nn) : kUp;
            out.vertices.push_back(v);
        }
        for (int s = 0; s < src.submeshCount(); ++s) {
            SubMesh sm = src.submesh(s);
            // When submeshes are kept, each source one gets an entry even if it adds no triangles,
            // so the entries follow part order and then submesh order. Otherwise a single entry is
            // opened and its count grows with every range.
            if (keepSubmeshes || out.submeshes.empty())
                out.submeshes.push_back({static_cast<uint32_t>(out.indices.size()), 0});
            // The sum is made in size_t so it cannot wrap at 32 bits, and is cut to the index
            // array. A trailing incomplete triangle is dropped.
            const size_t end =
                std::min<size_t>(size_t(sm.indexStart) + sm.indexCount, src.indices.size());
            for (size_t i = sm.indexStart; i + 3 <= end; i += 3) {
                uint32_t a = src.indices[i], b = src.indices[i + 1], c = src.indices[i + 2];
                if (mirrored) std::swap(b, c);
                out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
            }
            out.submeshes.back().indexCount =
                static_cast<uint32_t>(out.indices.size()) - out.submeshes.back().indexStart;
        }
    }
    // The single entry was only for counting; an empty list already means one submesh over every
    // index.
    if (!keepSubmeshes) out.submeshes.clear();
    out.recalculateBounds();
    return out;
}

}  // namespace engine
